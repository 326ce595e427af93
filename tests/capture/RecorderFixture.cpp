/*
 * Builds the scene the recorder tests run in and moves it forward frame by frame. The constructor
 * subscribes to the static Record events, draws the fake device's image in each frame and loads a
 * scene whose builder wires GIFElement, Recorder and Record together. Tests then call Record's
 * static operations and let Run or RunUntilSaveEnds supply the frames in which captures,
 * read-backs and save outcomes happen. The destructor takes down the scene first, then the events
 * and the platform.
 */
#include "RecorderFixture.h"

#include <thread>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace rectest {

using namespace capture;

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute,
                                                int second) {
    // std::tm counts years from 1900 and months from 0, so March 2024 is 124 and 2. With tm_isdst
    // at -1, mktime works out itself whether summer time applies.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

RecorderTest::RecorderTest() {
    engine::Time::Reset();
    // The events are static and outlive a fixture. Clearing them first keeps handlers from
    // elsewhere out of this test's counts.
    Record::ClearEvents();
    SetMoviesFolder(dir / "PeloraStory/Movies");
    engine::SetCurrentPlatform(&platform);
    Record::OnSaveGIFEvent.Subscribe([this](GIFSaveState s) { saveEvents.push_back(s); });
    Record::OnStartRecordEvent.Subscribe([this] { ++starts; });
    Record::OnPauseRecordEvent.Subscribe([this] { ++pauses; });
    Record::OnResetCurrentRecordEvent.Subscribe([this] { ++resets; });

    engine.AddHook(engine::FramePhase::Draw, [this] { device.RenderCameraImage(); });
    engine.Scenes().Register("04.Game", [this](engine::Scene& scene) {
        engine::GameObject* camera = scene.CreateObject("R_Movie", engine::RenderLayer::World);
        element = camera->AddComponent<GIFElement>();
        element->device = &device;
        element->GC_Controller = &listener;
        // The clock reads now at each call, so a test can move the time between two saves by
        // changing that member.
        element->clock = [this] { return now; };
        recorder = camera->AddComponent<Recorder>();
        recorder->gifElement = element;
        record = camera->AddComponent<Record>();
    });
    engine.Scenes().LoadScene("04.Game");
    engine.Frame(kFrame);
}

RecorderTest::~RecorderTest() {
    engine.Scenes().UnloadAll();
    // The handlers hold this, so they must be gone before the fixture is.
    Record::ClearEvents();
    engine::SetCurrentPlatform(nullptr);
}

void RecorderTest::SetMoviesFolder(std::filesystem::path folder) {
    movies = std::move(folder);
    engine::PlatformFolders folders;
    folders.moviesFolder = movies;
    platform.SetFolders(folders);
}

void RecorderTest::Run(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame; without it a float quotient of 299.99 for 5 s would
    // be cut to 299 frames.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
}

bool RecorderTest::RunUntilSaveEnds() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        engine.Frame(kFrame);
        // The last event alone is not enough: a refused second save can answer Failed while the
        // first is still at work, so no save may be pending either. Call DOSave first, as it
        // announces Saving at once and so hides the outcome of an earlier save.
        if (!saveEvents.empty() && saveEvents.back() != GIFSaveState::Saving && record->PendingSaves() == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The recorder is still recording when this returns, so another DORec pauses it.
void RecorderTest::RecordFor(float seconds) {
    Record::DOReset();
    Record::DORec();
    Run(seconds);
}

std::vector<std::filesystem::path> RecorderTest::MovieFiles() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code form returns false instead of throwing when the folder is missing or its path
    // runs through a plain file, and the list is then empty.
    if (!std::filesystem::is_directory(movies, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(movies))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

}  // namespace rectest
