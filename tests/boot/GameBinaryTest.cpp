// The game binary as a player or a bug report runs it: exit statuses, screenshots, scripts, the asset check.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/TextureData.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The status is the exit status, or -1 if the command could not be started or did not exit
// normally. The output holds both streams mixed together.
struct GameRun {
    int status;
    std::string output;
};

// Runs the game with arguments (already quoted), capturing standard output and error.
GameRun RunGame(const std::string& args, const fs::path& dataDir) {
    // The dummy drivers let the game run without a display or sound device, and the data folder
    // keeps the run away from a player's own settings. The paths stand in single quotes, so they
    // may contain spaces but not a single quote. Standard error is joined to standard output
    // because popen reads only the latter.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + PELORA_GAME_BINARY +
                      "' --time-endpoints none --data-dir '" + dataDir.string() + "' " + args + " 2>&1";
    GameRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // The output is read to its end first, so the game cannot block on a full pipe. WEXITSTATUS
    // has a meaning only after a normal exit; -1 lies outside the exit statuses 0 to 255, so no
    // expected status matches it.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

void WriteFile(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the game starts. An existing file is overwritten.
    std::ofstream(path) << text;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder.
class GameBinary : public ::testing::Test {
protected:
    testing_support::TempDir dir{"pelora-binary"};
};

TEST_F(GameBinary, HeadlessRunWritesAPortraitScreenshot) {
    fs::path shot = dir / "out.png";
    GameRun r = RunGame("--headless --frames 30 --screenshot '" + shot.string() + "'", dir.Path());
    ASSERT_EQ(r.status, 0) << r.output;
    auto picture = engine::LoadTextureFile(shot.string());
    ASSERT_TRUE(picture) << "no PNG written";
    EXPECT_EQ(picture->Width(), 720);
    EXPECT_EQ(picture->Height(), 1280);
}

TEST_F(GameBinary, ScriptExitStatusesNameTheLine) {
    struct Case {
        std::string script;
        int status;
        std::string says;
    };
    // Status 2 stands for a script that cannot go on, such as an unknown command or a missing
    // button, and 3 for an expectation that does not hold. The empty text of the passing scripts
    // is found at position 0, so only their status is really checked.
    const std::vector<Case> cases = {
        {"wait 0.1\nexpect OnClickPlay shown\n", 0, ""},
        {"wait until OnClickPlay shown\nwait until NoSuchObject missing\n", 0, ""},
        {"wait 0.1\nfly 1 2\n", 2, "line 2"},
        {"press NoSuchButton\n", 2, "NoSuchButton"},
        {"expect OnClickPlay hidden\n", 3, "it is shown"},
        {"expect Txt_Version text \"nope\"\n", 3, "found \"0."},
    };
    for (const Case& c : cases) {
        fs::path file = dir / "script.txt";
        WriteFile(file, c.script);
        GameRun r = RunGame("--headless --scene 02.Main --script '" + file.string() + "'", dir.Path());
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST_F(GameBinary, AFolderGivenAsTheScriptStopsTheRun) {
    GameRun r = RunGame("--headless --script '" + dir.Path().string() + "'", dir.Path());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("is a folder"), std::string::npos) << r.output;
}

TEST_F(GameBinary, AStoreThatCannotBeOpenedEndsTheRunWithStatusFour) {
    // Opening a named pipe for reading can wait forever for a writer, so the game has to notice
    // the kind of file and stop. The pipe must still be there afterwards, not replaced by a new
    // store.
    ASSERT_EQ(mkfifo((dir / "prefs.sqlite3").c_str(), 0600), 0);
    GameRun r = RunGame("--headless --frames 5", dir.Path());
    EXPECT_EQ(r.status, 4) << r.output;
    EXPECT_NE(r.output.find("a named pipe"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_fifo(dir / "prefs.sqlite3"));

    // The same folder works once the pipe is gone, which ties status 4 to the pipe and not to the
    // folder.
    fs::remove(dir / "prefs.sqlite3");
    GameRun fine = RunGame("--headless --frames 5", dir.Path());
    EXPECT_EQ(fine.status, 0) << fine.output;
}

TEST_F(GameBinary, UnknownSceneAndOptionFailClearly) {
    GameRun r = RunGame("--headless --scene 99.Nowhere", dir.Path());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("99.Nowhere"), std::string::npos);
    GameRun help = RunGame("--help", dir.Path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--screenshot"), std::string::npos);
}

TEST_F(GameBinary, AssetCheckFindsTheDefaultPackCompleteAndADamagedCopyWanting) {
    GameRun ok = RunGame("--check-assets", dir.Path());
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("nothing missing"), std::string::npos) << ok.output;

    fs::path copy = dir / "pack";
    // The damage is done to a copy, so the pack that other tests use stays whole.
    fs::copy(PELORA_ASSET_DIR, copy, fs::copy_options::recursive);
    fs::remove(copy / "Images" / "G" / "G0010.png");
    // The JSON breaks off in the middle: this file exists but cannot be parsed, while the picture
    // above is gone. One run must name both, so the check may not stop at the first problem.
    WriteFile(copy / "Data" / "DataC.json", "{\"Llist\": [ {\"sCode\": ");
    GameRun bad = RunGame("--check-assets --assets '" + copy.string() + "'", dir.Path());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("Images/G/G0010"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("Data/DataC"), std::string::npos) << bad.output;
}

}  // namespace
