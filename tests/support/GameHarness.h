// The test harness: the whole game booted headless in a temporary data folder with recording fakes for the
// platform and the publisher library; time stepped by fixed amounts; the player's hands; texts and the log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boot/GameHost.h"
#include "boot/Player.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace engine {
class GameObject;
class RecordingPlatform;
}  // namespace engine
namespace Kv {
class RecordingPublisher;
}

namespace testing_support {

struct HarnessOptions {
    std::string scene = "04.Game";
    int fps = 60;
    std::string assetDir;  // empty: the build's default pack
    bool dev = false;
    // A scene started directly gets the panel manager only when asked: tests of one scene count the publisher
    // calls of that scene alone. (The intro's start-up hook makes it whatever this says.)
    bool toolLayer = false;
    // The game's data folder; empty: a temporary folder of the harness's own.
    std::filesystem::path dataDir;
    // Runs before the scene starts: seed preferences (the store is open by then).
    std::function<void(engine::PrefsStore&)> seedPrefs;
    // Runs after the seeding, just before the game boots: what happens to the disk between two runs.
    std::function<void()> beforeBoot;
    // The store of a fresh install. Otherwise (the default) the game has been launched before: the adverts'
    // first-launch hold-off is over, so interstitials are asked for at once (a store that already holds the
    // hold-off's keys keeps them).
    bool firstLaunch = false;
    // The time endpoints the game asks; none by default, so no test reaches outside the machine.
    std::vector<std::string> dateUrls;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    boot::GameHost& Host() { return *host_; }
    boot::Player& Player() { return *player_; }
    engine::RecordingPlatform& Platform() { return *platform_; }
    Kv::RecordingPublisher& Publisher() { return *publisher_; }
    engine::LogCapture& Log() { return log_; }
    const std::filesystem::path& DataDir() const { return dataPath_; }

    // Runs frames: n frames of 1/fps real seconds each (game time follows the time scale).
    void Frames(int n = 1) { host_->StepFrames(n); }
    void Seconds(double s) { host_->StepSeconds(s); }

    // Finds an object of the running scenes by name (inactive ones too); fails the test when absent.
    engine::GameObject& Object(const std::string& name);
    engine::GameObject* Find(const std::string& name);
    bool Shown(const std::string& name);
    // A press and release at the centre of the named object, through the real pointer path.
    void Press(const std::string& name);
    std::string TextOf(const std::string& name);
    void Shot(const std::string& file);
    // Ends the game as a quit does: the host flushes the store and shuts down. The data folder stays until
    // the harness goes, so a test can read what reached the disk.
    void EndGame();

private:
    engine::LogCapture log_;
    TempDir dataDir_;
    std::filesystem::path dataPath_;
    std::shared_ptr<engine::RecordingPlatform> platform_;
    std::shared_ptr<Kv::RecordingPublisher> publisher_;
    std::unique_ptr<boot::GameHost> host_;
    std::unique_ptr<boot::Player> player_;
};

}  // namespace testing_support
