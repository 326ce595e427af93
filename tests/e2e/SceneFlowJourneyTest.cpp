// The whole way through the scenes, played by the game binary itself from a script: the run ends when the
// player quits from the exit panel, with status 0 and the player's store on disk.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "support/TempDir.h"

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                            PELORA_GAME_BINARY + "' --time-endpoints none " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(SceneFlowJourney, FromTheIntroToTheEditorAndBackThenQuitFromTheExitPanel) {
    testing_support::TempDir dir("pelora-journey");
    {
        // An earlier visit already showed the tutorial; this journey is about the way through the scenes.
        engine::PrefsStore seed(dir.Path());
        seed.SetInt("Tutorial", 0);
        seed.Save();
    }
    const GameRun run = RunGame("--headless --data-dir '" + dir.Path().string() + "' --script '" +
                                PELORA_E2E_SCRIPTS + "/scene_flow.txt'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("退出游戏"), std::string::npos) << "the exit panel's exit ended the run";
    EXPECT_NE(run.output.find("ApplicationExit"), std::string::npos);

    engine::PrefsStore onDisk(dir.Path());
    EXPECT_TRUE(onDisk.OpenStatus().Ok()) << onDisk.OpenStatus().error;
    EXPECT_EQ(onDisk.GetInt("Tutorial", -1), 0);
}

TEST(SceneFlowJourney, AScriptThatGoesOnAfterTheGameQuitFailsNamingTheLine) {
    testing_support::TempDir dir("pelora-journey");
    const std::string script = (dir.Path() / "after-quit.txt").string();
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("wait 0.1\npress OnClickExit\nexpect OnClickPlay shown\n", f);
    std::fclose(f);
    const GameRun run = RunGame("--headless --scene 02.Main --data-dir '" + dir.Path().string() +
                                "' --script '" + script + "'");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("has quit"), std::string::npos) << run.output;
}

}  // namespace
