/*
 * Finds the real date by asking web servers, and runs delayed calls. Awake records a local
 * estimate of the start time and starts DetectDateTime, which starts one RequestDate task per
 * address and repeats until a date is known. The first usable answer replaces the start time and
 * ends the loop. All tasks share the NetTime state, and Instance finds or creates the component
 * that runs them.
 */
#include "publisher/tool/WTToolTimeManager.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/net/HttpDate.h"
#include "engine/net/WebClient.h"
#include "engine/time/Time.h"
#include "publisher/tool/CallActivity.h"

namespace KVTOOL {
namespace {

using Clock = std::chrono::system_clock;

// The service's class-wide state: a piece of the engine's services object.
struct NetTime {
    bool detected = false;       // a trusted date is known
    bool detectedKnown = false;  // `detected` has been given its start value
    Clock::time_point start = Clock::now();
    std::vector<std::string> urls;  // none until the host names them
    int inFlight = 0;
    engine::Handle<WTToolTimeManager> service;
};
NetTime& State() {
    return engine::Services::Get().Game<NetTime>();
}

// Returns the first service found in the scenes; several are reported as an error, but none is
// removed.
WTToolTimeManager* FindInScenes() {
    auto* scenes = engine::SceneManager::Instance();
    if (!scenes) return nullptr;
    std::vector<WTToolTimeManager*> found;
    scenes->VisitAll(
        [&found](engine::GameObject& o) {
            if (auto* s = o.GetComponent<WTToolTimeManager>(); s && !o.IsDestroyed()) found.push_back(s);
        },
        false);
    if (found.size() > 1) engine::Log::Error("不应该存在多个单例！");
    return found.empty() ? nullptr : found.front();
}

}  // namespace

WTToolTimeManager* WTToolTimeManager::Instance() {
    NetTime& state = State();
    // The remembered handle is tried first, then the scenes are searched, and only then is a new
    // service created in the persistent scene. Without an engine the result is null, which callers
    // must check.
    if (WTToolTimeManager* known = state.service.Get()) return known;
    WTToolTimeManager* service = FindInScenes();
    if (!service) {
        auto* engine = engine::Engine::Instance();
        if (!engine) return nullptr;
        engine::GameObject* holder =
            engine->Scenes().PersistentScene().CreateObject("(singleton)WTToolTimeManager");
        service = holder->AddComponent<WTToolTimeManager>();
    }
    state.service = engine::Handle<WTToolTimeManager>(service);
    return service;
}

void WTToolTimeManager::CallBackTimeOne(float num, std::function<void()> action) {
    WTToolTimeManager* service = Instance();
    // The action is moved into the task, which owns it while waiting. If there is no service or
    // the task does not start, the action is never run.
    if (!service || !service->StartCoroutine(service->ICallBackTimeOne(num, std::move(action))))
        engine::Log::Warning("WTToolTimeManager: no running service, a delayed call is dropped");
}

engine::Task WTToolTimeManager::ICallBackTimeOne(float num, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(num);
    if (action) action();
}

bool WTToolTimeManager::hasDetectDateTime() {
    NetTime& state = State();
    // The first call fixes the start value. With the debug menu allowed, the date counts as known
    // at once, so DetectDateTime sends no requests and the local start time stays.
    if (!state.detectedKnown) {
        state.detected = CallActivity::DebugMenu();
        state.detectedKnown = true;
    }
    return state.detected;
}

Clock::time_point WTToolTimeManager::datetimeStart() {
    return State().start;
}

const std::vector<std::string>& WTToolTimeManager::dateUrls() {
    return State().urls;
}

void WTToolTimeManager::SetDateUrls(std::vector<std::string> urls) {
    State().urls = std::move(urls);
}

int WTToolTimeManager::RequestsInFlight() {
    return State().inFlight;
}

void WTToolTimeManager::Awake() {
    GetDateTimeFromNet();
}

// Game time already elapsed is subtracted from the local clock: at 12:00:30 with 30 s elapsed, the
// start is 12:00:00.
void WTToolTimeManager::GetDateTimeFromNet() {
    // The local time at which the game started.
    State().start = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(engine::Time::GameTime()));
    StartCoroutine(DetectDateTime());
}

engine::Task WTToolTimeManager::DetectDateTime() {
    engine::Log::Info("开始查时间");
    // The loop does not wait for the answers, only for the retry delay. An empty list sends
    // nothing but keeps the loop turning, so addresses set later are picked up on the next pass.
    while (!hasDetectDateTime()) {
        // A copy: the list may be set anew while the requests run.
        const std::vector<std::string> urls = dateUrls();
        for (const std::string& url : urls) StartCoroutine(RequestDate(url));
        // Game time: while a window has stopped the game clock, no new pass starts.
        co_await engine::WaitForSeconds(kRetrySeconds);
    }
}

// The address is taken by value because the task outlives the caller's list, which is destroyed at
// the end of each pass.
engine::Task WTToolTimeManager::RequestDate(std::string url) {
    engine::WebClient* client = engine::WebClient::Current();
    if (!client) {
        engine::Log::Warning("WTToolTimeManager: no web client, " + url + " is not asked");
        co_return;
    }
    // The request lives in this task: it is released when the task ends, and cancelled if the service goes.
    engine::WebRequest request = client->Get(url, std::chrono::seconds(DATE_DETECT_TIMEOUT));
    // Counting through a local object lowers the count on every way out, including the early
    // returns and a task destroyed while waiting.
    struct InFlight {
        InFlight() { ++State().inFlight; }
        ~InFlight() { --State().inFlight; }
    } counted;
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    const engine::WebResult& result = request.Result();
    if (!result.Ok()) {
        engine::Log::Warning("WTToolTimeManager: " + url + ": " + result.error);
        co_return;
    }
    // Another endpoint answered first.
    if (hasDetectDateTime()) co_return;
    const std::string date = result.headers.Get("Date");
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::now());
    const auto instant = engine::ParseHttpDate(date, now);
    if (!instant) {
        engine::Log::Info("WTToolTimeManager: " + url + " answered no usable date (\"" + date + "\")");
        co_return;
    }
    // Nothing is awaited between the check above and these writes, so a later answer finds the
    // date known and leaves it alone. That check has also settled detectedKnown, so the start
    // value cannot overwrite this result.
    NetTime& state = State();
    state.start = *instant;
    state.detected = true;
    engine::Log::Info("真实时间：" + engine::FormatUtc(*instant));
}

}  // namespace KVTOOL
