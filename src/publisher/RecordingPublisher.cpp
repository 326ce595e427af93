/*
 * Stands in for a publisher library by appending each operation to calls_ and answering from
 * values set beforehand. Recording comes before any callback runs, so calls made inside a callback
 * appear after the one that triggered it. With hold_ on, ad completions and permission requests
 * wait in two separate queues until CompleteHeldAds or AnswerHeldPermissionRequests empties them.
 * Names and Count only read the record.
 */
#include "publisher/RecordingPublisher.h"

#include <algorithm>

namespace Kv {
namespace {

std::string Describe(const ScreenRect& rect) {
    auto number = [](float v) {
        std::string text = std::to_string(v);
        // std::to_string leaves six decimals, so the trim turns "12.500000" into "12.5" and
        // "100.000000" into "100."; the point stops it from eating the zeros of 100, and the next
        // line removes that point.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return number(rect.x) + "," + number(rect.y) + "," + number(rect.width) + "," + number(rect.height);
}

}  // namespace

void RecordingPublisher::Record(std::string name, std::vector<std::string> args, bool hasCallback) {
    calls_.push_back({std::move(name), std::move(args), hasCallback});
}

size_t RecordingPublisher::CompleteHeldAds(bool completed) {
    std::vector<AdCallback> held;
    // The queue is emptied before any callback runs, so an ad opened from inside a callback is
    // queued for the next release instead of changing the vector being walked. Two held ads of
    // which one opens another return 2 and leave one waiting.
    held.swap(heldAds_);
    for (AdCallback& callback : held) callback(completed);
    return held.size();
}

size_t RecordingPublisher::AnswerHeldPermissionRequests(bool granted) {
    std::vector<HeldPermission> held;
    held.swap(heldPermissions_);
    for (HeldPermission& request : held) Answer(std::move(request), granted);
    // Moving the requests out leaves their elements in the vector, so the size is still the number
    // answered.
    return held.size();
}

void RecordingPublisher::Answer(HeldPermission request, bool granted) {
    // Set before the callback, so a GrantedPermission query made inside it already sees the grant.
    // A refusal leaves an earlier grant in place.
    if (granted) granted_ = true;
    PermissionRecord record;
    (granted ? record.granted : record.denied) = request.permissions;
    if (request.callback) request.callback(granted, record);
}

std::vector<std::string> RecordingPublisher::Names() const {
    std::vector<std::string> names;
    for (const PublisherCall& call : calls_) names.push_back(call.name);
    return names;
}

size_t RecordingPublisher::Count(std::string_view name) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                             [&](const PublisherCall& call) { return call.name == name; }));
}

size_t RecordingPublisher::Count(std::string_view name, std::string_view firstArgument) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const PublisherCall& c) {
        // The empty test must come before args[0]; calls recorded without arguments, such as
        // ShockPhone, do not match here.
        return c.name == name && !c.args.empty() && c.args[0] == firstArgument;
    }));
}

void RecordingPublisher::OpenAd(std::string_view placement, AdCallback onComplete, AdCallback onStart) {
    Record("OpenAd", {std::string(placement)}, static_cast<bool>(onComplete));
    // Start is reported even while callbacks are held; only completion waits.
    if (onStart) onStart(true);
    // Keeps empty functions out of heldAds_, because CompleteHeldAds calls its entries without
    // testing them.
    if (!onComplete) return;
    if (hold_) {
        heldAds_.push_back(std::move(onComplete));
    } else {
        onComplete(true);
    }
}

void RecordingPublisher::CloseAd(std::string_view placement) {
    Record("CloseAd", {std::string(placement)});
}

void RecordingPublisher::OpenYsAd(const ScreenRect& rect, std::string_view placement) {
    // The placement goes first, unlike in the parameter list, so that Count can match on it as it
    // does for OpenAd.
    Record("OpenYsAd", {std::string(placement), Describe(rect)});
}

void RecordingPublisher::OpenYsAdWhenReady(const ScreenRect& rect, std::string_view placement) {
    Record("OpenYsAdWhenReady", {std::string(placement), Describe(rect)});
}

void RecordingPublisher::OpenPrivacyPolicy() {
    Record("OpenPrivacyPolicy");
}
void RecordingPublisher::OpenUserAgreementByWeb() {
    Record("OpenUserAgreementByWeb");
}

std::string RecordingPublisher::getConfigZelgameValue(std::string_view key) {
    Record("getConfigZelgameValue", {std::string(key)});
    auto it = config_.find(key);
    return it == config_.end() ? std::string() : it->second;
}

void RecordingPublisher::ShowYXDebugDialog() {
    Record("ShowYXDebugDialog");
}

bool RecordingPublisher::GrantedPermission(std::string_view permission) {
    Record("GrantedPermission", {std::string(permission)});
    // One flag answers for every permission; the name is only recorded.
    return granted_;
}

void RecordingPublisher::RequestPermission(const std::vector<std::string>& permissions,
                                           PermissionCallback callback) {
    Record("RequestPermission", permissions, static_cast<bool>(callback));
    HeldPermission request{permissions, std::move(callback)};
    if (hold_) {
        // Queued even without a callback, since a later grant still has to set granted_. The value
        // in answer_ is not used for held requests: the releasing call brings its own.
        heldPermissions_.push_back(std::move(request));
    } else {
        Answer(std::move(request), answer_);
    }
}

bool RecordingPublisher::IsSupportExit() {
    Record("IsSupportExit");
    return supportExit_;
}

void RecordingPublisher::OpenExitGame() {
    Record("OpenExitGame");
}

bool RecordingPublisher::IsMoreGameBtn() {
    Record("IsMoreGameBtn");
    return moreGameBtn_;
}

void RecordingPublisher::OpenMoreGame() {
    Record("OpenMoreGame");
}

void RecordingPublisher::TJCustomEvent(std::string_view id,
                                       const std::optional<EventAttributes>& attributes) {
    // The id stays first for Count, then the pairs in key order: "win" with b=2 and a=1 records
    // "win", "a=1", "b=2". Absent and empty attributes both record the id alone.
    std::vector<std::string> args{std::string(id)};
    if (attributes) {
        for (const auto& [key, value] : *attributes) args.push_back(key + "=" + value);
    }
    Record("TJCustomEvent", std::move(args));
}

void RecordingPublisher::ShockPhone() {
    Record("ShockPhone");
}
void RecordingPublisher::ShowToast(std::string_view text) {
    Record("ShowToast", {std::string(text)});
}
void RecordingPublisher::ApplicationExit() {
    Record("ApplicationExit");
}

bool RecordingPublisher::CallActivityFun(std::string_view name) {
    Record("CallActivityFun", {std::string(name)});
    auto it = activity_.find(name);
    // A name the test has not set answers false, without reading past the end of the map.
    return it != activity_.end() && it->second;
}

}  // namespace Kv
