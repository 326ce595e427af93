/*
 * Prepares a data folder as an earlier run would have left it, boots the game on it with recording
 * fakes, then finds, presses and reads objects for a test. The constructor's order matters:
 * folders and fakes, seeded store, the beforeBoot hook, the host, and the player that works on the
 * host. Press and TextOf look objects up through Object, which turns a miss into a test failure
 * plus a placeholder.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "publisher/RecordingPublisher.h"

namespace testing_support {

GameHarness::GameHarness(HarnessOptions options)
    : dataDir_("pelora-game"), dataPath_(options.dataDir.empty() ? dataDir_.Path() : options.dataDir) {
    engine::PlatformFolders folders;
    folders.persistentDataPath = dataPath_;
    // Shared storage stays in the harness's own temporary folder even when the caller passes a
    // data folder, so two runs on one data folder do not share pictures or movies.
    folders.sharedStorageRoot = dataDir_.Path();
    folders.picturesFolder = dataDir_.Path() / "PeloraStory" / "Pictures";
    folders.moviesFolder = dataDir_.Path() / "PeloraStory" / "Movies";
    platform_ = std::make_shared<engine::RecordingPlatform>(
        folders, options.dev ? engine::PlatformKind::Editor : engine::PlatformKind::Desktop);
    publisher_ = std::make_shared<Kv::RecordingPublisher>();
    // A first launch without seeding skips this block, so no store is opened before the game opens
    // its own.
    if (options.seedPrefs || !options.firstLaunch) {
        // Written to the file first, as an earlier run of the game would have left them.
        engine::PrefsStore seed(dataPath_);
        if (!options.firstLaunch) {
            // Keys already present keep their values. The caller's seeding runs afterwards and can
            // still overwrite them.
            for (const char* key : {"FIRSTENTERGAME_AD", "PLAQUESTART_AD"})
                if (!seed.HasKey(key)) seed.SetInt(key, 1);
        }
        if (options.seedPrefs) options.seedPrefs(seed);
        seed.Save();
    }
    if (options.beforeBoot) options.beforeBoot();
    boot::HostConfig config;
    config.headless = true;
    config.fps = options.fps;
    config.assetDir = options.assetDir.empty() ? std::filesystem::path(PELORA_ASSET_DIR)
                                               : std::filesystem::path(options.assetDir);
    config.dataDir = dataPath_;
    config.dev = options.dev;
    config.startScene = options.scene;
    config.toolLayerOnDirectStart = options.toolLayer;
    config.platform = platform_;
    config.publisher = publisher_;
    config.dateUrls = options.dateUrls;
    host_ = std::make_unique<boot::GameHost>(config);
    std::string error;
    // ADD_FAILURE records the failure without leaving the constructor, so the player is created
    // after a failed boot too.
    if (!host_->Boot(error)) ADD_FAILURE() << "the game did not boot: " << error;
    player_ = std::make_unique<boot::Player>(*host_);
}

GameHarness::~GameHarness() {
    EndGame();
}

void GameHarness::EndGame() {
    // The player was built on a reference to the host, so it goes first. Resetting empty pointers
    // does nothing, which lets the destructor run this again after a test has ended the game
    // itself.
    player_.reset();
    host_.reset();
}

engine::GameObject* GameHarness::Find(const std::string& name) {
    return host_->Engine().Scenes().Find(name);
}

engine::GameObject& GameHarness::Object(const std::string& name) {
    engine::GameObject* o = Find(name);
    if (!o) {
        ADD_FAILURE() << "no object named \"" << name << "\"";
        // One static object serves every miss, so anything a test changes on it is still there at
        // the next miss.
        static engine::GameObject missing("missing");
        return missing;
    }
    return *o;
}

bool GameHarness::Shown(const std::string& name) {
    engine::GameObject* o = Find(name);
    return o && o->ActiveInHierarchy();
}

void GameHarness::Press(const std::string& name) {
    engine::GameObject& o = Object(name);
    EXPECT_TRUE(o.ActiveInHierarchy()) << "\"" << name << "\" is hidden";
    player_->Press(o);
}

std::string GameHarness::TextOf(const std::string& name) {
    engine::GameObject& o = Object(name);
    // An input field on the object takes precedence over a text component found among its
    // children.
    if (auto* field = o.GetComponent<engine::InputField>()) return field->GetText();
    if (auto* text = o.GetComponentInChildren<engine::Text>(true)) return text->text;
    ADD_FAILURE() << "\"" << name << "\" has no text";
    return {};
}

void GameHarness::Shot(const std::string& file) {
    auto status = host_->Renderer().SaveScreenshot(file);
    EXPECT_TRUE(status.ok) << status.error;
}

}  // namespace testing_support
