// The preference store on a disk that misbehaves: read-only, full, or locked by another program. A flush
// that cannot be kept says so, never waits on the caller, and leaves the file as it was.
#include <gtest/gtest.h>

#include "PrefsTestFiles.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "support/SmallDisk.h"
#include "support/StoreLock.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStatus;
using engine::PrefsStore;
using namespace prefs_test;

namespace {

class PrefsDiskTest : public StoreFolderTest {
protected:
    // Writes SaveData0 to SaveData(slots - 1) and a GameMode of 2, the values that later checks
    // expect in the file. A failed ASSERT_TRUE in here leaves only this helper, not the test that
    // called it.
    static void Fill(PrefsStore& store, int slots) {
        for (int i = 0; i < slots; ++i) store.SetString("SaveData" + std::to_string(i), SlotValue(i));
        store.SetInt("GameMode", 2);
        ASSERT_TRUE(store.Save().Ok());
    }
};

// This is a macro because GTEST_SKIP returns from the function it stands in, and that has to be
// the test body itself.
#define REQUIRE_DISK(disk) \
    if (!(disk).Mounted()) GTEST_SKIP() << (disk).Why()

TEST_F(PrefsDiskTest, AReadOnlyDiskShowsEverythingAndKeepsNothing) {
    testing_support::SmallDisk disk(4 << 20);
    REQUIRE_DISK(disk);
    {
        // The inner block closes this store before the file is read and the disk turns read-only.
        PrefsStore store(disk.Path());
        Fill(store, 10);
    }
    const std::string before = ReadAll(disk.Path() / PrefsStore::kFileName);
    ASSERT_TRUE(disk.SetReadOnly(true));
    {
        LogCapture log;
        PrefsStore store(disk.Path());
        EXPECT_TRUE(store.ReadOnly());
        // Being read-only is not being unavailable: the saved values load, and only keeping
        // changes fails.
        EXPECT_FALSE(store.Unavailable());
        EXPECT_TRUE(log.Contains("can only be read", LogLevel::Error));
        for (int i = 0; i < 10; ++i) EXPECT_EQ(store.GetString("SaveData" + std::to_string(i)), SlotValue(i));
        EXPECT_EQ(store.GetInt("GameMode"), 2);

        // Drops the error logged at opening, so that the count below covers the flushes alone.
        log.Clear();
        for (int round = 0; round < 3; ++round) {
            // The rounds set 0, 1 and 2. Even the last, which equals the value in the file, has to
            // report the failure.
            store.SetInt("GameMode", round);
            const PrefsStatus saved = store.Save();
            EXPECT_TRUE(saved.Failed());
            EXPECT_NE(saved.error.find("can only be read"), std::string::npos) << saved.error;
        }
        // The same reason is told once, not at every attempt.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        store.Revert("GameMode");
        EXPECT_EQ(store.GetInt("GameMode"), 2);
        // No flush has succeeded, so it is Revert that takes away the pending change.
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    ASSERT_TRUE(disk.SetReadOnly(false));
    EXPECT_EQ(ReadAll(disk.Path() / PrefsStore::kFileName), before);
    // A refused write must not be taken for damage, which would put a damaged copy beside the
    // file.
    EXPECT_TRUE(DamagedFiles(disk.Path()).empty());
}

TEST_F(PrefsDiskTest, ADiskThatFillsFailsTheFlushAndKeepsTheFileWhole) {
    testing_support::SmallDisk disk(2 << 20);
    REQUIRE_DISK(disk);
    PrefsStore store(disk.Path());
    Fill(store, 3);
    // The disk is filled only after the first flush, so the shortage hits a later flush and not
    // the opening.
    disk.Fill();

    // A record larger than anything the log held before needs new room on the disk.
    const std::string large(512 * 1024, 'L');
    store.SetString("SaveData1", large);
    const PrefsStatus saved = store.Save();
    ASSERT_TRUE(saved.Failed());
    EXPECT_NE(saved.error.find("full"), std::string::npos) << saved.error;
    EXPECT_EQ(OnDisk(store.FilePath(), "SaveData1"), SlotValue(1));
    EXPECT_TRUE(store.HasUnsavedChanges());
    // The large value stays pending after the failure. Dropping it leaves only GameMode for the
    // next Save, which the same store object can then keep without being reopened.
    store.Revert("SaveData1");
    EXPECT_EQ(store.GetString("SaveData1"), SlotValue(1));

    disk.Unfill();
    store.SetInt("GameMode", 4);
    EXPECT_TRUE(store.Save().Ok());
    EXPECT_EQ(OnDisk(store.FilePath(), "GameMode"), "4");
    EXPECT_EQ(OnDisk(store.FilePath(), "SaveData1"), SlotValue(1));
}

TEST_F(PrefsDiskTest, ADiskFullAtStartLeavesTheStoreUnavailable) {
    testing_support::SmallDisk disk(1 << 20);
    REQUIRE_DISK(disk);
    // Filled before the store exists, so there is no file to load and no room to create one.
    disk.Fill();
    LogCapture log;
    PrefsStore store(disk.Path());
    EXPECT_TRUE(store.Unavailable());
    EXPECT_TRUE(log.Contains(PrefsStore::kFileName, LogLevel::Error));
    // Setting a value raises no complaint even now; the flush is what reports the failure.
    store.SetInt("Tutorial", 0);
    EXPECT_TRUE(store.Save().Failed());
}

TEST_F(PrefsDiskTest, AHeldLockMakesTheFlushWaitAcrossFramesUntilItGoes) {
    PrefsStore store(dir_.Path());
    Fill(store, 2);
    // Taken after Fill, whose own flush has to succeed at once.
    testing_support::StoreLock lock(File());
    ASSERT_TRUE(lock.Held());

    store.SetString("SaveData0", SlotValue(100));
    const PrefsStatus saved = store.Save();
    // Waiting is a state apart from failure. The number in saved.flush is kept to ask for the
    // outcome later.
    ASSERT_TRUE(saved.waiting);
    EXPECT_FALSE(saved.Failed());
    double now = 50;
    // Time is handed in by the caller, so 30 frames stand for half a second of waiting without the
    // test taking that long.
    for (int frame = 0; frame < 30; ++frame, now += 1.0 / 60) store.Update(now);
    EXPECT_TRUE(store.Outcome(saved.flush).waiting);
    EXPECT_EQ(OnDisk(File(), "SaveData0"), SlotValue(0));

    lock.Release();
    // The clock runs on from the first loop. No second Save is made: Update alone has to finish
    // the waiting flush.
    for (int frame = 0; frame < 10; ++frame, now += 1.0 / 60) store.Update(now);
    EXPECT_TRUE(store.Outcome(saved.flush).Ok());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(OnDisk(File(), "SaveData0"), SlotValue(100));
}

TEST_F(PrefsDiskTest, ALockHeldTooLongFailsTheFlushOnceAndKeepsTheChange) {
    PrefsStore store(dir_.Path());
    Fill(store, 1);
    testing_support::StoreLock lock(File());
    store.SetInt("GameMode", 3);
    const PrefsStatus saved = store.Save();
    ASSERT_TRUE(saved.waiting);
    LogCapture log;
    double now = 7;
    // Runs a full second past the patience, so the limit is crossed whatever rounding the 1/60
    // steps add up to. The frames after the limit must not log the error again.
    for (; now < 7 + PrefsStore::kLockPatienceSeconds + 1; now += 1.0 / 60) store.Update(now);
    const PrefsStatus outcome = store.Outcome(saved.flush);
    EXPECT_TRUE(outcome.Failed());
    EXPECT_NE(outcome.error.find("write lock"), std::string::npos) << outcome.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(OnDisk(File(), "GameMode"), "2");
    // A setting stays in effect and reaches the file at the next flush once the lock is gone.
    EXPECT_EQ(store.GetInt("GameMode"), 3);
    lock.Release();
    // No new SetInt is needed, since the change from the failed flush is still pending.
    EXPECT_TRUE(store.Save().Ok());
    EXPECT_EQ(OnDisk(File(), "GameMode"), "3");
}

TEST_F(PrefsDiskTest, RevertGivesBackWhatTheFileHolds) {
    PrefsStore store(dir_.Path());
    store.SetString("Kept", "old");
    store.SetString("Gone", "there");
    ASSERT_TRUE(store.Save().Ok());

    store.SetString("Kept", "new");
    store.SetString("Added", "x");
    store.DeleteKey("Gone");
    // The keys stand for a changed, an added and a deleted entry: the old value returns, the new
    // key vanishes and the deleted one comes back.
    for (const char* key : {"Kept", "Added", "Gone"}) store.Revert(key);
    EXPECT_EQ(store.GetString("Kept"), "old");
    EXPECT_FALSE(store.HasKey("Added"));
    EXPECT_EQ(store.GetString("Gone"), "there");
    EXPECT_FALSE(store.HasUnsavedChanges());

    // After a DeleteAll a reverted key survives the clear.
    store.DeleteAll();
    // Gone is not reverted, so the clear still removes it and the file ends up with Kept alone.
    store.Revert("Kept");
    ASSERT_TRUE(store.Save().Ok());
    EXPECT_EQ(Query(File(), "SELECT key FROM prefs"), std::vector<std::string>{"Kept"});
    EXPECT_EQ(OnDisk(File(), "Kept"), "old");
}

}  // namespace
