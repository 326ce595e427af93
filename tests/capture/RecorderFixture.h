// A game scene with the recorder on its camera object, a fake capture device drawn once per frame, a movie
// folder of its own and a fixed clock; records every recorder event.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "FakeCaptureDevice.h"
#include "capture/recorder/Record.h"
#include "engine/Engine.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "support/TempDir.h"

namespace rectest {

// The names the editor would be told.
struct NameListener : capture::MovieFileNameListener {
    std::vector<std::string> names;
    void SetMovieFileName(const std::string& name) override { names.push_back(name); }
};

// A local time as a clock reading.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute,
                                                int second);

class RecorderTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    RecorderTest();
    ~RecorderTest() override;

    // Runs frames of `dt` real seconds for `seconds`.
    void Run(float seconds, float dt = kFrame);
    // Runs frames until the last save has been answered (Done or Failed); false if that takes implausibly
    // long (the worker hangs).
    bool RunUntilSaveEnds();
    // Records for `seconds` from a reset recorder.
    void RecordFor(float seconds);
    std::vector<capture::GIFSaveState> SaveEvents() const { return saveEvents; }
    // Regular files in the movie folder.
    std::vector<std::filesystem::path> MovieFiles() const;
    std::filesystem::path MoviePath(const std::string& name) const { return movies / (name + ".gif"); }
    void SetMoviesFolder(std::filesystem::path folder);

    testing_support::TempDir dir{"pelora-recorder"};
    std::filesystem::path movies;
    engine::RecordingPlatform platform;
    FakeCaptureDevice device;
    NameListener listener;
    std::chrono::system_clock::time_point now = LocalTime(2024, 3, 5, 7, 8, 9);
    std::vector<capture::GIFSaveState> saveEvents;
    int starts = 0, pauses = 0, resets = 0;

    engine::Engine engine;
    capture::GIFElement* element = nullptr;
    capture::Recorder* recorder = nullptr;
    capture::Record* record = nullptr;
};

}  // namespace rectest
