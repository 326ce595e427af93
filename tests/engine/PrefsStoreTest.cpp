/*
 * Exercises the preference store against real SQLite files: values are written, the store is
 * destroyed or its process killed, and a second store on the same folder shows what reached the
 * disk. Scopes matter throughout, because leaving one closes the store and flushes what is pending
 * before the file is inspected or reopened. The damage tests put an unusable file at the store's
 * path first, then check that it was moved aside with its content and that the fresh store works.
 * The kill test forks a writer and compares the rounds it reported through a pipe with those found
 * in the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "PrefsTestFiles.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using namespace prefs_test;
namespace fs = std::filesystem;

namespace {

using PrefsStoreTest = StoreFolderTest;

TEST_F(PrefsStoreTest, EntriesOfEveryTypeSurviveReopen) {
    // The quotes and SQL fragments would break or alter a statement built by pasting text
    // together, so key and value must both travel as data.
    const std::string hostileKey = "it's\"; DROP TABLE prefs; --";
    // The length is given because a plain C string would end at the zero byte and leave just "a".
    const std::string withNul("a\0b", 3);
    {
        PrefsStore store(dir_.Path());
        ASSERT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        store.SetInt("CurrentData", 599);
        store.SetInt("Min", INT32_MIN);
        store.SetInt("Max", INT32_MAX);
        store.SetFloat("MusicVolume", 0.3f);
        store.SetString("Title7", "제목 タイトル 标题");
        store.SetString("Empty", "");
        store.SetString("SaveData7", SlotValue(7));
        store.SetString(hostileKey, "'); DELETE FROM prefs; --");
        store.SetString("Nul", withNul);
        ASSERT_TRUE(store.Save().Ok());
    }
    PrefsStore store(dir_.Path());
    EXPECT_EQ(store.Size(), 9u);
    EXPECT_EQ(store.GetInt("CurrentData"), 599);
    EXPECT_EQ(store.GetInt("Min"), INT32_MIN);
    EXPECT_EQ(store.GetInt("Max"), INT32_MAX);
    // Compared exactly: the float must not lose precision on its way through the file.
    EXPECT_EQ(store.GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(store.GetString("Title7"), "제목 タイトル 标题");
    // An empty string is an entry of its own. Were it treated as missing, the next line would get
    // "default".
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetString("SaveData7"), SlotValue(7));
    EXPECT_EQ(store.GetString(hostileKey), "'); DELETE FROM prefs; --");
    EXPECT_EQ(store.GetString("Nul"), withNul);
}

TEST_F(PrefsStoreTest, ReadingAnotherTypeYieldsTheDefault) {
    PrefsStore store(dir_.Path());
    store.SetString("S", "12");
    store.SetInt("I", 12);
    store.SetFloat("F", 1.5f);
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // No conversion takes place between types: the text "12" does not read as the integer 12, nor
    // the integer 12 as 12.0f. A mismatch gives the caller's default, just as a missing key does.
    const Case cases[] = {
        {"S", -1, -1.0f, "12"},
        {"I", 12, -1.0f, "dflt"},
        {"F", -1, 1.5f, "dflt"},
        {"Missing", -1, -1.0f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "dflt"), c.asString);
    }
    // A write of another type replaces the entry, in memory and on disk.
    store.SetString("I", "now text");
    EXPECT_EQ(store.GetInt("I", -1), -1);
    ASSERT_TRUE(store.Save().Ok());
    PrefsStore reopened(dir_.Path());
    EXPECT_EQ(reopened.GetString("I"), "now text");
    // Had the old integer row stayed beside the new text row, this would read 12 after the reopen.
    EXPECT_EQ(reopened.GetInt("I", -1), -1);
}

TEST_F(PrefsStoreTest, DeletesReachTheFileAtTheNextFlush) {
    {
        PrefsStore store(dir_.Path());
        for (int i = 0; i < 5; ++i) store.SetInt("K" + std::to_string(i), i);
        ASSERT_TRUE(store.Save().Ok());
        store.DeleteKey("K1");
        store.SetInt("K2", 20);
        // K2 is already in the file with the value 2. The delete must win over both that row and
        // the pending 20.
        store.DeleteKey("K2");  // written and deleted within one flush
        // Deleting a key that was never set must not make the flush fail.
        store.DeleteKey("Never");
        EXPECT_FALSE(store.HasKey("K1"));
        ASSERT_TRUE(store.Save().Ok());
    }
    {
        PrefsStore store(dir_.Path());
        // Of K0 to K4, K1 and K2 were deleted, which leaves K0, K3 and K4.
        EXPECT_EQ(store.Size(), 3u);
        EXPECT_FALSE(store.HasKey("K1"));
        EXPECT_FALSE(store.HasKey("K2"));
        store.DeleteAll();
        store.SetInt("After", 1);  // a write after DeleteAll survives it
        // K3 is already covered by `DeleteAll`. Deleting it again must neither fail nor disturb
        // "After", the one entry expected in the file.
        store.DeleteKey("K3");
        ASSERT_TRUE(store.Save().Ok());
    }
    PrefsStore store(dir_.Path());
    EXPECT_EQ(store.Size(), 1u);
    EXPECT_EQ(store.GetInt("After"), 1);
}

TEST_F(PrefsStoreTest, ALeftoverOfAnInterruptedCreationIsReplaced) {
    // Stands for a creation that stopped before the new file got its final name. Nothing in it was
    // ever a store, so it is neither logged as an error nor kept as a damaged file.
    WriteAll(dir_ / "prefs.sqlite3.new", "half-made");
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.OpenStatus().Ok());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        // There is no `Save` here, so the value reaches the file when the store is destroyed at
        // the end of the block.
        store.SetInt("A", 1);
    }
    EXPECT_EQ(PrefsStore(dir_.Path()).GetInt("A"), 1);
    EXPECT_TRUE(DamagedFiles(dir_.Path()).empty());
}

TEST_F(PrefsStoreTest, AnUnusableFolderKeepsEntriesInMemoryAndReportsEveryFlush) {
    // A regular file stands where a parent folder is needed, so the path below it cannot be
    // created, whatever rights the test runs with.
    WriteAll(dir_ / "not-a-folder", "x");
    LogCapture log;
    PrefsStore store(dir_ / "not-a-folder" / "sub");
    EXPECT_TRUE(store.Unavailable());
    store.SetInt("A", 3);
    EXPECT_EQ(store.GetInt("A"), 3);
    engine::PrefsStatus saved = store.Save();
    EXPECT_FALSE(saved.Ok());
    // The failed flush has to name the path, so that its message is of use without the log.
    EXPECT_NE(saved.error.find("not-a-folder"), std::string::npos) << saved.error;
    EXPECT_TRUE(log.Contains("not-a-folder", LogLevel::Error));
}

// Files with nothing of ours to read: each is moved aside, byte for byte, and an empty store starts.
struct DamageCase {
    const char* name;
    void (*make)(const fs::path& file);
};

class PrefsStoreDamageTest : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsStoreDamageTest, MovesTheFileAsideLogsItsNameAndStartsFresh) {
    GetParam().make(File());
    // Taken before the store opens, as the reference for the byte-for-byte comparison with the
    // moved file.
    const std::string original = ReadAll(File());
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        EXPECT_EQ(store.Size(), 0u);
        EXPECT_TRUE(log.Contains(File().string(), LogLevel::Error));
        EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
        store.SetString("Fresh", "yes");
        ASSERT_TRUE(store.Save().Ok());
    }
    std::vector<std::string> damaged = DamagedFiles(dir_.Path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_TRUE(IsDamagedName(damaged[0])) << damaged[0];
    EXPECT_EQ(ReadAll(dir_ / damaged[0]), original);

    // The second open must find a healthy store: no new error, and still just the one file moved
    // aside by the first open.
    LogCapture log;
    PrefsStore reopened(dir_.Path());
    EXPECT_EQ(reopened.GetString("Fresh"), "yes");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(DamagedFiles(dir_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreDamageTest,
    ::testing::Values(DamageCase{"Garbage",
                                 [](const fs::path& file) {
                                     // SQLite recognises a database by the header text at its
                                     // start, so this filler is not taken for one.
                                     WriteAll(file, std::string(5000, '\x5a') + "not sqlite");
                                 }},
                      DamageCase{"EmptyFile", [](const fs::path& file) { WriteAll(file, ""); }},
                      DamageCase{"OtherTable",
                                 [](const fs::path& file) {
                                     // A sound database that lacks the `prefs` table: SQLite opens
                                     // it without complaint, so the schema has to be checked to
                                     // notice it.
                                     MakeDatabase(file, "CREATE TABLE scores(name TEXT, points INT)");
                                 }},
                      DamageCase{"WrongColumns",
                                 [](const fs::path& file) {
                                     // The table name is right but its columns are not, so looking
                                     // for the name alone would accept this file.
                                     MakeDatabase(file, "CREATE TABLE prefs(k TEXT PRIMARY KEY, v)");
                                 }},
                      DamageCase{"CorruptPages",
                                 [](const fs::path& file) {
                                     {
                                         // Made by the store itself, so header and schema are
                                         // genuine. The block ends before the bytes are read,
                                         // which puts the 40 values of 22 KB each into the main
                                         // file.
                                         PrefsStore store(file.parent_path());
                                         for (int i = 0; i < 40; ++i)
                                             store.SetString("SaveData" + std::to_string(i), SlotValue(i));
                                     }
                                     // Every page from the table's root on: not a row is left to read.
                                     std::string bytes = ReadAll(file);
                                     ASSERT_GT(bytes.size(), 3 * 4096u);
                                     // Starting at 4096 spares the first page, which holds the
                                     // file header and the schema. The file still looks like a
                                     // store, and the damage shows when the rows are read.
                                     // Overwriting the first 64 bytes of a page destroys its
                                     // b-tree header.
                                     for (size_t i = 4096; i < bytes.size(); i += 4096)
                                         bytes.replace(i, 64, 64, '\xff');
                                     WriteAll(file, bytes);
                                 }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, DamagedFileTakesItsWriteAheadLogAlong) {
    // A database in WAL mode whose whole content still sits in its log, with a schema that is not ours.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // By default the last connection to close copies the log into the database and deletes it.
        // Switching that off leaves the content in the "-wal" file, as after a crash.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT); "
                               "INSERT INTO scores VALUES('kept')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Guards the set-up: without a log on disk the rest of the test would prove nothing.
    ASSERT_TRUE(fs::exists(dir_ / "prefs.sqlite3-wal"));
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        // The schema is seen only by reading through the log, so this message also shows that the
        // log was taken into account.
        EXPECT_TRUE(log.Contains("wrong schema", LogLevel::Error));
        store.SetInt("A", 1);
    }
    std::vector<std::string> damaged = DamagedFiles(dir_.Path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_TRUE(fs::exists(dir_ / (damaged[0] + "-wal")));
    // The moved pair still opens with its content.
    sqlite3* db = nullptr;
    // SQLite finds a log by adding "-wal" to the database's name. The row is found only if both
    // files were moved under the same new name.
    ASSERT_EQ(sqlite3_open((dir_ / damaged[0]).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM scores", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "kept");
    // The statement has to be finalized first, since `sqlite3_close` refuses to close a connection
    // that still has one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(PrefsStore(dir_.Path()).GetInt("A"), 1);
}

TEST_F(PrefsStoreTest, GarbageKeepsItsCompanionsUntouched) {
    WriteAll(File(), "garbage garbage garbage");
    // Not a valid log either. It must keep its bytes and follow the main file, and must not be
    // left where the new store would meet it as its own log.
    WriteAll(dir_ / "prefs.sqlite3-wal", "log of the damaged file");
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        store.SetInt("A", 1);
    }
    std::vector<std::string> damaged = DamagedFiles(dir_.Path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadAll(dir_ / damaged[0]), "garbage garbage garbage");
    EXPECT_EQ(ReadAll(dir_ / (damaged[0] + "-wal")), "log of the damaged file");
    EXPECT_EQ(PrefsStore(dir_.Path()).GetInt("A"), 1);
}

TEST_F(PrefsStoreTest, TwoDamagedFilesInOneSecondKeepDistinctNames) {
    for (int i = 0; i < 2; ++i) {
        // The stamp in the name counts whole seconds and both rounds normally fall within one, so
        // the second move must not overwrite the first file.
        WriteAll(File(), "garbage " + std::to_string(i));
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.OpenStatus().Ok());
    }
    std::vector<std::string> damaged = DamagedFiles(dir_.Path());
    ASSERT_EQ(damaged.size(), 2u);
    // The order of the two names is not part of the promise, so the contents are joined and each
    // is searched for.
    std::string contents = ReadAll(dir_ / damaged[0]) + "|" + ReadAll(dir_ / damaged[1]);
    EXPECT_NE(contents.find("garbage 0"), std::string::npos);
    EXPECT_NE(contents.find("garbage 1"), std::string::npos);
}

// The child writes rounds forever: each round puts one slot and the round number in one flush, reports the
// round on the pipe once `Save` returned, then writes "Pending" without flushing (it rides the next flush).
[[noreturn]] void WriteRoundsUntilKilled(const fs::path& dir, int reportFd, int slots) {
    PrefsStore store(dir);
    // Carries on from the round stored before the last kill, so round numbers keep growing over
    // all the children.
    int round = store.GetInt("Round", 0);
    for (;;) {
        ++round;
        // Slots are reused in turn: with 12 slots, round 13 overwrites SaveData1.
        store.SetString("SaveData" + std::to_string(round % slots), SlotValue(round));
        store.SetInt("Round", round);
        // `_exit` ends the forked child at once, without running the exit handlers it shares with
        // the test process. The codes 3 and 4 tell a failed flush from a failed report.
        if (!store.Save().Ok()) _exit(3);
        if (write(reportFd, &round, sizeof round) != sizeof round) _exit(4);
        store.SetInt("Pending", round);
        store.SetString("Title" + std::to_string(round % slots), "unflushed " + std::to_string(round));
    }
}

TEST_F(PrefsStoreTest, FlushedEntriesSurviveAKillAtAnyPointAndTheFileStaysWhole) {
    constexpr int kKills = 40;
    constexpr int kSlots = 12;
    // The fixed seed repeats the same delays in every run, though the scheduler still decides
    // where exactly a kill lands.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteRoundsUntilKilled(dir_.Path(), fds[1], kSlots);
        }
        // The parent has to drop its copy of the write end. Otherwise the draining loop below
        // would never see the end of the pipe and would hang once the child is dead.
        close(fds[1]);
        int reported = -1;
        // Waits for the first finished round, so the kill falls into steady writing and `reported`
        // holds a real round.
        ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone also makes sure that it no longer holds the file when
        // the store is opened below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        // Collects the rounds reported up to the kill and keeps the last. The loop ends when the
        // pipe is empty and its last write end is closed.
        for (int r; read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);) reported = r;
        close(fds[0]);

        LogCapture log;
        PrefsStore store(dir_.Path());
        ASSERT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        ASSERT_EQ(log.Count(LogLevel::Error), 0u);
        ASSERT_TRUE(DamagedFiles(dir_.Path()).empty());
        // Every reported flush is there; at most the one in progress at the kill went further.
        const int round = store.GetInt("Round", -1);
        // The kill may fall between the end of `Save` and the report. With 57 reported, the file
        // may hold 57 or 58, but never 56 and never 59.
        EXPECT_GE(round, reported);
        EXPECT_LE(round, reported + 1);
        EXPECT_EQ(store.GetString("SaveData" + std::to_string(round % kSlots)), SlotValue(round));
        // "Pending" is set after the flush of its round and goes out with the next one, so the
        // flush of round 58 carries 57. An equal value would mean that entries reached the file
        // outside their flush.
        EXPECT_LT(store.GetInt("Pending", -1), round);
        for (int slot = 0; slot < kSlots; ++slot) {
            std::string value = store.GetString("SaveData" + std::to_string(slot));
            // In the early kills not every slot has been written yet.
            if (value.empty()) continue;
            // Skips "round=" and stops at the semicolon: "round=25;zzz" gives 25, which belongs in
            // slot 25 % 12 = 1.
            int written = std::stoi(value.substr(6));
            EXPECT_EQ(written % kSlots, slot);
            // Compares all 22 KB, so a value pieced together from two rounds fails even if its
            // beginning is right.
            EXPECT_EQ(value, SlotValue(written));
        }
    }
}

}  // namespace
