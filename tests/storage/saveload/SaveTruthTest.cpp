// A slot shows what the disk holds. A save, a delete or a title that cannot be kept (a read-only store, a
// full disk, a lock held by another program, a store that cannot be opened) tells the player and leaves
// the slot as the disk has it; a store that SQLite can read keeps every slot.
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "SaveLoadFixture.h"
#include "app/Singleton.h"
#include "dialogs/InfoTexts.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "storage/record/SlotKeys.h"
#include "support/SmallDisk.h"
#include "support/StoreFile.h"
#include "support/StoreLock.h"
#include "support/TempDir.h"

namespace saveload_test {
namespace {

namespace fs = std::filesystem;
namespace texts = pelora::info_texts;
using pelora::SlotLook;
using testing_support::Exec;
using testing_support::Query;

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and let the test run on.
#define REQUIRE_DISK(disk) \
    if (!(disk).Mounted()) GTEST_SKIP() << (disk).Why()

class SaveTruthTest : public SaveLoadTest {
protected:
    fs::path StoreFile() { return H().Host().Prefs().FilePath(); }

    // The player was told, in the default wording, and the window is closed again.
    void ExpectTold(const pelora::Wordings& words) {
        // Stops here when no window is up, so Answer is not tried on a missing button. The text is
        // compared with the fallback wording, so callers must run in the default language.
        ASSERT_TRUE(H().Shown("GO_WindowInfo")) << "no message";
        EXPECT_EQ(H().TextOf("Txt_Info"), std::string(words.fallback));
        Answer("GO_ButtonOkay");
    }
};

TEST_F(SaveTruthTest, AReadOnlyStoreShowsAndLoadsItsSlotsAndKeepsNoChange) {
    testing_support::SmallDisk disk(8 << 20);
    REQUIRE_DISK(disk);
    const std::string outfit = OutfitText();
    // The slots have to be stored before the disk turns read-only, which is why the switch sits in
    // beforeBoot and not ahead of Start.
    Start({.slots = {{0, outfit}, {1, outfit}},
           .titles = {{1, "summer"}},
           .dataDir = disk.Path(),
           .beforeBoot = [&] { ASSERT_TRUE(disk.SetReadOnly(true)); }});
    EXPECT_TRUE(H().Host().Prefs().ReadOnly());
    EXPECT_FALSE(H().Shown("GO_WindowInfo")) << "a store that can be read is not a problem at start";
    OpenPanel();
    EXPECT_EQ(Panel().LookAt(0), SlotLook::Outfit);
    EXPECT_EQ(Panel().LookAt(1), SlotLook::Outfit);
    EXPECT_EQ(H().TextOf("IF_Title1"), "summer");

    // Clearing the log limits the later check for "saved slot" to what this test's save writes.
    H().Log().Clear();
    Pick(6, 2);
    PressSlot("OnClickSave", 2);
    ExpectTold(texts::kSaveFailed);
    EXPECT_EQ(Panel().LookAt(2), SlotLook::Empty);
    EXPECT_TRUE(H().Shown("GO_Empty2"));
    EXPECT_EQ(Panel().sDatas[2], storage::kEmptySlotText);
    EXPECT_EQ(StoredText(2), "") << "the change is dropped from the store too";
    // The log counts slots from one, so index 2 appears as slot 3. This message does not contain
    // the phrase "saved slot", so the next check can still tell success from failure.
    EXPECT_TRUE(H().Log().Contains("slot 3 was not saved", engine::LogLevel::Error));
    EXPECT_FALSE(H().Log().Contains("saved slot"));

    // Slot 0 is taken, so two windows follow each other: the overwrite question, then the failure
    // message.
    PressSlot("OnClickSave", 0);
    Answer("GO_ButtonOverwrite");
    ExpectTold(texts::kSaveFailed);
    EXPECT_EQ(Panel().sDatas[0], outfit);
    EXPECT_EQ(StoredText(0), outfit);

    // A failed delete has to leave both halves of the slot, its outfit and its title.
    PressSlot("OnClickDelete", 1);
    Answer("GO_ButtonDeleteSave");
    ExpectTold(texts::kDeleteFailed);
    EXPECT_EQ(Panel().LookAt(1), SlotLook::Outfit);
    EXPECT_EQ(H().TextOf("IF_Title1"), "summer");
    EXPECT_EQ(StoredTitle(1), "summer");

    // Slot 0 was seeded without a title, so falling back to the stored state means an empty field.
    TypeInto("IF_Title0", "winter");
    ExpectTold(texts::kSaveFailed);
    EXPECT_EQ(H().TextOf("IF_Title0"), "");

    // G0020 is the first shirt in OutfitText, so seeing it shows that the load replaced the shirt
    // picked earlier.
    PressSlot("OnClickLoad", 1);
    EXPECT_FALSE(H().Shown("GO_SaveLoad")) << "loading works";
    EXPECT_EQ(SpriteOf("GO_Shirt0"), "G0020");

    ASSERT_TRUE(disk.SetReadOnly(false));
    EXPECT_EQ(DiskText(0), outfit);
    // nullopt means the key has no entry in the file at all, which is stricter than an empty text.
    EXPECT_EQ(DiskText(2), std::nullopt);
    EXPECT_EQ(DiskTitle(0), std::nullopt);
}

TEST_F(SaveTruthTest, ADiskThatFillsDuringPlayFailsTheSaveUntilThereIsRoomAgain) {
    testing_support::SmallDisk disk(4 << 20);
    REQUIRE_DISK(disk);
    Start({.dataDir = disk.Path()});
    OpenPanel();
    // An emptied log makes every new page of the save need new room on the disk.
    Exec(StoreFile(), "PRAGMA wal_checkpoint(TRUNCATE)");
    // The disk is filled after the boot and after the panel is open, so the save is the step that
    // meets the lack of room.
    disk.Fill();
    Pick(6, 3);
    PressSlot("OnClickSave", 0);
    ExpectTold(texts::kSaveFailed);
    EXPECT_TRUE(H().Shown("GO_Empty0"));
    EXPECT_EQ(DiskText(0), std::nullopt);
    EXPECT_TRUE(H().Log().Contains("full", engine::LogLevel::Error));

    disk.Unfill();
    // The same press succeeds in the same session and asks nothing, because the failed attempt
    // left the slot empty.
    PressSlot("OnClickSave", 0);
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(Panel().LookAt(0), SlotLook::Outfit);
    EXPECT_EQ(DiskText(0), StoredText(0));
    EXPECT_EQ(StoredRecord(0).sShirt[0], CodeOf(6, 3));
}

TEST_F(SaveTruthTest, ASaveIntoALockedStoreArrivesWhenTheLockGoes) {
    Start();
    OpenPanel();
    // The lock is taken once the game has booted and the panel is open, so that neither has to
    // wait for it.
    testing_support::StoreLock lock(StoreFile());
    ASSERT_TRUE(lock.Held());
    Pick(6, 1);
    PressSlot("OnClickSave", 0);
    // This wait must stay shorter than kLockPatienceSeconds, or the save would be given up and the
    // player told.
    H().Seconds(2);
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_TRUE(H().Shown("GO_Empty0")) << "not shown as saved before it is on disk";
    EXPECT_EQ(DiskText(0), std::nullopt);

    lock.Release();
    // Leaves the waiting save time to reach the disk after the release.
    H().Seconds(0.5);
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(Panel().LookAt(0), SlotLook::Outfit);
    EXPECT_EQ(DiskText(0), StoredText(0));
    EXPECT_EQ(StoredRecord(0).sShirt[0], CodeOf(6, 1));
    EXPECT_TRUE(H().Log().Contains("saved slot 1"));
}

TEST_F(SaveTruthTest, ALockHeldTooLongIsToldEvenWithThePanelClosedAndTheSaveNeverArrives) {
    Start();
    OpenPanel();
    testing_support::StoreLock lock(StoreFile());
    Pick(6, 1);
    PressSlot("OnClickSave", 1);
    // The panel closes while the save is still waiting, so the failure message cannot depend on
    // the panel being open.
    H().Press("OnClickSaveLoadExit");
    // One second past the store's patience, so the waiting save has been given up by then.
    H().Seconds(engine::PrefsStore::kLockPatienceSeconds + 1);
    ExpectTold(texts::kSaveFailed);
    EXPECT_TRUE(H().Log().Contains("slot 2 was not saved", engine::LogLevel::Error));

    // Once the lock has gone, the next flush carries everything still pending, but not the failed save.
    lock.Release();
    // Changing the mode causes a flush. Finding GameMode as 3 on disk proves that the flush
    // happened, so the missing slot text means the save was dropped and is not merely late.
    pelora::Singleton::instance->SetMode(3);
    EXPECT_EQ(testing_support::OnDisk(StoreFile(), "GameMode"), "3");
    EXPECT_EQ(DiskText(1), std::nullopt);
    OpenPanel();
    EXPECT_EQ(Panel().LookAt(1), SlotLook::Empty);
}

// Two changes to different slots wait under one lock, and both must arrive after its release.
TEST_F(SaveTruthTest, ADeleteAndATitleWaitForTheLockLikeASave) {
    Start({.slots = {{0, OutfitText()}}, .titles = {{0, "old"}}});
    OpenPanel();
    testing_support::StoreLock lock(StoreFile());
    PressSlot("OnClickDelete", 0);
    Answer("GO_ButtonDeleteSave");
    TypeInto("IF_Title2", "new title");
    H().Seconds(1);
    EXPECT_EQ(Panel().LookAt(0), SlotLook::Outfit) << "shown as the disk has it while the lock is held";
    EXPECT_EQ(H().TextOf("IF_Title0"), "old");
    lock.Release();
    H().Seconds(0.5);
    EXPECT_EQ(Panel().LookAt(0), SlotLook::Empty);
    EXPECT_EQ(H().TextOf("IF_Title0"), "");
    EXPECT_EQ(H().TextOf("IF_Title2"), "new title");
    // A deleted slot keeps its entry with the empty marker as text, so the file gives a value here
    // and not nullopt.
    EXPECT_EQ(DiskText(0), std::string(storage::kEmptySlotText));
    EXPECT_EQ(DiskTitle(2), "new title");
}

TEST_F(SaveTruthTest, TitlesReachTheDiskAtOnce) {
    Start();
    OpenPanel();
    TypeInto("IF_Title1", "제목 タイトル");
    // Read without any extra waiting after the typing ends. The Korean and Japanese letters also
    // check that text beyond ASCII reaches the file unchanged.
    EXPECT_EQ(DiskTitle(1), "제목 タイトル");
}

// A pipe at the store's path: the game starts (it is never opened), tells the player once, and every save
// says it cannot be kept, in the player's language.
class PipeStoreTest : public SaveTruthTest, public ::testing::WithParamInterface<int> {};

TEST_P(PipeStoreTest, TellsOnceAtStartAndAtEverySave) {
    const int language = GetParam();
    testing_support::TempDir data("pelora-pipe");
    Start({.dataDir = data.Path(), .beforeBoot = [&] {
               // mkfifo fails when the path already exists, so a store file left there by the
               // seeding has to go first.
               fs::remove(data / engine::PrefsStore::kFileName);
               ASSERT_EQ(mkfifo((data / engine::PrefsStore::kFileName).c_str(), 0600), 0);
           }});
    EXPECT_TRUE(H().Host().Prefs().Unavailable());
    ExpectTold(texts::kStoreUnavailable);
    H().Press("TutorialController.OnClickClose");  // the tutorial flag could not be read either
    H().Seconds(1);
    EXPECT_FALSE(H().Shown("GO_WindowInfo")) << "told once";

    // The language changes after the start message, which was checked in the default wording. From
    // here on, the texts are compared in the language under test.
    pelora::Singleton::instance->SetLanguage(language);
    OpenPanel();
    PressSlot("OnClickSave", 0);
    ASSERT_TRUE(H().Shown("GO_WindowInfo"));
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(texts::kSaveFailed.For(language)));
    Answer("GO_ButtonOkay");
    EXPECT_EQ(Panel().LookAt(0), SlotLook::Empty);
    // Delete still asks its question first; the failure text appears in a second window after the
    // answer.
    PressSlot("OnClickDelete", 0);
    Answer("GO_ButtonDeleteSave");
    EXPECT_EQ(H().TextOf("Txt_Info"), std::string(texts::kDeleteFailed.For(language)));
    // The path must still be a pipe, so the game has not put a store file of its own in its place.
    EXPECT_TRUE(fs::is_fifo(data / engine::PrefsStore::kFileName));
    EXPECT_FALSE(H().Host().Close());
}

INSTANTIATE_TEST_SUITE_P(Languages, PipeStoreTest, ::testing::Values(0, 1, 2));

// Stores that SQLite reads in full: nothing of the player's is lost to what the store does not know.
struct KeptStoreCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything and receive the
    // store's path as an argument.
    void (*change)(const fs::path& file);
};

class KeptStoreTest : public SaveTruthTest, public ::testing::WithParamInterface<KeptStoreCase> {};

TEST_P(KeptStoreTest, EveryOtherSlotLoads) {
    const std::string outfit = OutfitText();
    testing_support::TempDir data("pelora-kept");
    std::map<int, std::string> slots;
    for (int i = 0; i < 3; ++i) slots[i] = outfit;
    const fs::path file = data / engine::PrefsStore::kFileName;
    // The change is applied to the seeded store before the game opens it.
    Start({.slots = slots, .dataDir = data.Path(), .beforeBoot = [&] { GetParam().change(file); }});
    EXPECT_FALSE(H().Shown("GO_WindowInfo"));
    OpenPanel();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Panel().LookAt(i), SlotLook::Outfit) << "slot " << i + 1;
    PressSlot("OnClickLoad", 2);
    EXPECT_FALSE(H().Shown("GO_SaveLoad"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeptStoreTest,
    ::testing::Values(
        KeptStoreCase{"ExtraIndex",
                      [](const fs::path& f) { Exec(f, "CREATE INDEX by_value ON prefs(value)"); }},
        KeptStoreCase{"BadRow",
                      [](const fs::path& f) {
                          Exec(f,
                               "PRAGMA ignore_check_constraints=1;"
                               "INSERT INTO prefs VALUES('SaveData9', 'picture', x'00')");
                      }},
        KeptStoreCase{"DamagedPages",
                      [](const fs::path& f) {
                          // Later rows on pages of their own, the last of them damaged.
                          for (int i = 0; i < 40; ++i)
                              Exec(f, "INSERT INTO prefs VALUES('Filler" + std::to_string(i) +
                                          "', 'string', hex(randomblob(3000)))");
                          // Moves the new pages from the write-ahead log into the main file.
                          // Otherwise the bytes written below could be hidden by newer copies of
                          // the page in the log.
                          Exec(f, "PRAGMA wal_checkpoint(TRUNCATE)");
                          const auto leaves = Query(
                              f, "SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'");
                          // Requires that the rows really spread over many leaf pages, so that
                          // damaging one leaves the others readable.
                          ASSERT_GT(leaves.size(), 10u);
                          std::fstream bytes(f, std::ios::in | std::ios::out | std::ios::binary);
                          // SQLite numbers pages from 1, so with 4096-byte pages, page 12 starts
                          // at (12 - 1) * 4096 = 45056.
                          bytes.seekp((std::stol(leaves.back()) - 1) * 4096);
                          // Eight bytes cover the whole header of a leaf page, including its type
                          // byte, and 0xff is no valid type.
                          bytes.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saveload_test
