// What lies at the store's path: only a regular file (or nothing) is ever opened; anything else is refused
// at once, never waited on and never replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PrefsTestFiles.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using namespace prefs_test;

namespace {

using PrefsPlaceTest = StoreFolderTest;

// One kind of thing that may occupy the store's path. `make` puts it there before the store opens,
// and `said` must turn up both in the error log and in the error of a later `Save`.
struct RefusedCase {
    const char* name;
    void (*make)(const fs::path& file);
    const char* said;  // what the log says is there
};

class PrefsRefusedTest : public PrefsPlaceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PrefsRefusedTest, RunsInMemoryAndLeavesTheThingAsItWas) {
    GetParam().make(File());
    // `symlink_status` describes the link itself and does not follow it. For the link cases this
    // records "symlink", even when the target is missing, so a link replaced by a regular file
    // shows up as a changed type.
    const fs::file_type before = fs::symlink_status(File()).type();
    const std::string target = fs::is_symlink(File()) ? fs::read_symlink(File()).string() : "";
    {
        // The capture has to exist before the store, because the refusal is logged while the
        // constructor runs.
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.Unavailable());
        EXPECT_TRUE(log.Contains(GetParam().said, LogLevel::Error)) << store.OpenStatus().error;
        EXPECT_TRUE(log.Contains(File().string(), LogLevel::Error));
        // A refused place must not cost the running game its settings: the value reads back from
        // memory although `Save` reports a failure.
        store.SetInt("GameMode", 3);
        EXPECT_EQ(store.GetInt("GameMode"), 3);
        const engine::PrefsStatus saved = store.Save();
        EXPECT_TRUE(saved.Failed());
        EXPECT_NE(saved.error.find(GetParam().said), std::string::npos) << saved.error;
    }
    EXPECT_EQ(fs::symlink_status(File()).type(), before);
    if (!target.empty()) {
        EXPECT_EQ(fs::read_symlink(File()).string(), target);
    }
    // "elsewhere" is the folder that one of the cases makes itself. Any other name, such as a
    // half-made new store or a moved-aside file, means the refusal still wrote to the folder.
    for (const std::string& name : FilesIn(dir_.Path()))
        EXPECT_TRUE(name == PrefsStore::kFileName || name == "elsewhere") << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, PrefsRefusedTest,
    ::testing::Values(
        // Opening a pipe for reading waits for a writer: the game would never start.
        RefusedCase{"NamedPipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                    "a named pipe"},
        RefusedCase{"Folder", [](const fs::path& file) { fs::create_directory(file); }, "a folder"},
        RefusedCase{"LinkToADevice", [](const fs::path& file) { fs::create_symlink("/dev/full", file); },
                    "a device"},
        RefusedCase{"LinkToAFolder",
                    [](const fs::path& file) {
                        fs::create_directory(file.parent_path() / "elsewhere");
                        fs::create_symlink(file.parent_path() / "elsewhere", file);
                    },
                    "a folder"},
        RefusedCase{"DanglingLink",
                    [](const fs::path& file) {
                        // Neither "elsewhere" nor the file in it exists, so opening with creation
                        // allowed could not quietly make the target.
                        fs::create_symlink(file.parent_path() / "elsewhere" / "prefs.sqlite3", file);
                    },
                    "does not exist"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsPlaceTest, ALinkToAStoreIsFollowedAndStaysALink) {
    fs::create_directory(dir_ / "elsewhere");
    const fs::path target = dir_ / "elsewhere" / "real.sqlite3";
    {
        // The store is destroyed at the end of this block, which writes the entry and closes the
        // database. Only then can its file be renamed without leaving a log behind.
        PrefsStore store(dir_ / "elsewhere");
        store.SetString("SaveData0", "outfit");
    }
    // The target gets a name unlike the link's, so the name of the "-wal" file below tells which
    // of the two paths SQLite worked on.
    fs::rename(dir_ / "elsewhere" / PrefsStore::kFileName, target);
    fs::create_symlink(target, File());
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        EXPECT_EQ(store.GetString("SaveData0"), "outfit");
        store.SetString("SaveData1", "second");
        ASSERT_TRUE(store.Save().Ok());
        // Checked while the store is open, since SQLite normally removes the log when the last
        // connection closes. A log beside the link would not be found by someone opening the
        // target directly.
        EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / "real.sqlite3-wal"));
        EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite3-wal"));
    }
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(OnDisk(target, "SaveData1"), "second");
}

}  // namespace
