// The preference store keeps what the player saved: files with things that are not ours, bad rows and
// damaged pages lose nothing that can still be read.
#include <gtest/gtest.h>

#include "PrefsTestFiles.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using namespace prefs_test;

namespace {

class PrefsKeepTest : public StoreFolderTest {
protected:
    // A store of `slots` outfit slots and titles, flushed and closed.
    void MakeStore(int slots) {
        // Gives 2 * slots + 1 rows, a slot and a title for each i plus CurrentData: 11 rows for 5
        // slots, 121 for 60 and 1201 for 600. The tests count on these totals.
        PrefsStore store(dir_.Path());
        for (int i = 0; i < slots; ++i) {
            store.SetString("SaveData" + std::to_string(i), SlotValue(i));
            store.SetString("Title" + std::to_string(i), "title " + std::to_string(i));
        }
        store.SetInt("CurrentData", slots - 1);
        ASSERT_TRUE(store.Save().Ok());
    }

    // Overwrites the header of the given pages (1-based page numbers, 4096 bytes a page).
    void DamagePages(const std::vector<std::string>& pages) {
        std::string bytes = ReadAll(File());
        // Page n begins at byte (n - 1) * 4096, so page 3 is hit at 8192. Twelve bytes are swapped
        // for twelve others, which keeps the file's length and leaves the other pages where they
        // were. A page number past the end of the file would make replace throw.
        for (const std::string& page : pages) bytes.replace((std::stoul(page) - 1) * 4096, 12, 12, '\xff');
        WriteAll(File(), bytes);
    }
};

struct KeptCase {
    const char* name;
    const char* sql;         // run on a store of 5 slots
    // Also the number of warnings expected, one for each row passed over.
    size_t skipped;          // rows that break the table's rules
    // For a bad row this looks for the row itself: passing over it while loading must not delete
    // it from the file.
    const char* stillThere;  // a query that must still answer after our flush
};

class PrefsKeptFileTest : public PrefsKeepTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(PrefsKeptFileTest, LoadsEverySoundEntryAndLeavesTheRestAlone) {
    MakeStore(5);
    // The SQL runs on the finished file while no store has it open.
    MakeDatabase(File(), GetParam().sql);
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        // Five slots, five titles and CurrentData. A row that was passed over is not counted.
        EXPECT_EQ(store.Size(), 11u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(store.GetString("SaveData" + std::to_string(i)), SlotValue(i));
        EXPECT_EQ(store.GetInt("CurrentData"), 4);
        EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().skipped);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        // Loading alone would not show that foreign content survives. This change forces a write,
        // and a store that rebuilt the file from its own entries would lose the rest here.
        store.SetString("SaveData2", SlotValue(22));
        EXPECT_TRUE(store.Save().Ok());
    }
    // Additions and bad rows do not count as damage, so no copy is put aside.
    EXPECT_TRUE(DamagedFiles(dir_.Path()).empty());
    EXPECT_EQ(OnDisk(File(), "SaveData2"), SlotValue(22));
    EXPECT_FALSE(Query(File(), GetParam().stillThere).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsKeptFileTest,
    ::testing::Values(KeptCase{"ExtraIndex", "CREATE INDEX by_value ON prefs(value)", 0,
                               "SELECT name FROM sqlite_schema WHERE name = 'by_value'"},
                      KeptCase{"ExtraTable", "CREATE TABLE notes(x); INSERT INTO notes VALUES('mine')", 0,
                               "SELECT x FROM notes"},
                      KeptCase{"ExtraView", "CREATE VIEW everything AS SELECT * FROM prefs", 0,
                               "SELECT key FROM everything"},
                      KeptCase{
                          "RowBreakingTheCheck",
                          "PRAGMA ignore_check_constraints=1; INSERT INTO prefs VALUES('Odd', 'blob', x'00')",
                          1, "SELECT key FROM prefs WHERE key = 'Odd'"},
                      KeptCase{"RowWithoutKey", "INSERT INTO prefs VALUES(NULL, 'int', 5)", 1,
                               "SELECT type FROM prefs WHERE key IS NULL"},
                      KeptCase{"IntegerTooWide", "INSERT INTO prefs VALUES('Wide', 'int', 4294967296)", 1,
                               "SELECT key FROM prefs WHERE key = 'Wide'"},
                      KeptCase{"ValueOfAnotherType", "INSERT INTO prefs VALUES('Mixed', 'int', 'seven')", 1,
                               "SELECT key FROM prefs WHERE key = 'Mixed'"}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsKeepTest, DamagedPagesCostOnlyTheRowsOnThem) {
    MakeStore(600);
    // The dbstat table of SQLite lists the pages behind each table. Leaf pages hold the rows
    // themselves, so damage to one costs its own rows and does not cut off others.
    const auto leaves = Query(File(), "SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'");
    ASSERT_GT(leaves.size(), 100u);
    DamagePages({leaves[10], leaves[200], leaves[400]});
    // Remembered to show that the copy put aside is the file exactly as it was found.
    const std::string damagedBytes = ReadAll(File());
    size_t kept = 0;
    {
        LogCapture log;
        PrefsStore store(dir_.Path());
        EXPECT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
        kept = store.Size();
        // Three leaves hold a handful of the 1201 rows; every other one is read whole.
        EXPECT_GE(kept, 1201u - 30u);
        // Something must be missing, or the damage never reached a row and the test would prove
        // nothing.
        EXPECT_LT(kept, 1201u);
        for (int i = 0; i < 600; ++i) {
            const std::string value = store.GetString("SaveData" + std::to_string(i));
            // A lost slot reads as an empty string. A slot that is still there has to be complete,
            // not partly garbled.
            if (!value.empty()) {
                EXPECT_EQ(value, SlotValue(i)) << "slot " << i;
            }
        }
    }
    const auto damaged = DamagedFiles(dir_.Path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadAll(dir_ / damaged[0]), damagedBytes);

    LogCapture log;
    // The second opening must find a sound file with exactly the rows kept the first time, with
    // nothing left to repair or report.
    PrefsStore reopened(dir_.Path());
    EXPECT_EQ(reopened.Size(), kept);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PrefsKeepTest, AnIntegrityFailureOutsideTheRowsKeepsEveryRow) {
    MakeStore(60);
    // The key index's own pages: the check rejects the file, yet every row of the table reads.
    const auto index =
        Query(File(), "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_prefs_1' ORDER BY pageno");
    ASSERT_FALSE(index.empty());
    DamagePages({index.back()});
    LogCapture log;
    PrefsStore store(dir_.Path());
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
    EXPECT_EQ(store.Size(), 121u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(store.GetString("SaveData" + std::to_string(i)), SlotValue(i));
    // The file is put aside even though no row was lost.
    EXPECT_EQ(DamagedFiles(dir_.Path()).size(), 1u);
}

TEST_F(PrefsKeepTest, ATableOfAnotherShapeGivesUpItsRows) {
    // The extra note column is what makes the shape differ; key, type and value are still there to
    // be read.
    MakeDatabase(File(),
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value, note TEXT);"
                 "INSERT INTO prefs VALUES('SaveData3', 'string', 'outfit', 'x');"
                 "INSERT INTO prefs VALUES('GameMode', 'int', 4, NULL)");
    LogCapture log;
    {
        PrefsStore store(dir_.Path());
        EXPECT_EQ(store.GetString("SaveData3"), "outfit");
        EXPECT_EQ(store.GetInt("GameMode"), 4);
        EXPECT_TRUE(log.Contains("wrong schema", LogLevel::Error));
    }
    EXPECT_EQ(DamagedFiles(dir_.Path()).size(), 1u);
    // The store above is closed by now, so this one reads from the disk. The rescued row must have
    // been written to the new file, not just held in memory.
    EXPECT_EQ(PrefsStore(dir_.Path()).GetInt("GameMode"), 4);
}

}  // namespace
