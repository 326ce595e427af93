/*
 * Boots the game scene on a preference store seeded with chosen slots, drives it through presses
 * and keys, and reads the outcome back. Start must run first, because it creates the harness and
 * finds the controller that the other helpers use. A test then usually opens the panel, presses a
 * slot button and answers the message window. Results can be compared in three places: the panel,
 * the running game's preferences and the store's file on disk.
 */
#include "SaveLoadFixture.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"
#include "support/StoreFile.h"

namespace saveload_test {

// The change runs after the defaults are filled in, so it can override any of them before the
// record is encoded.
std::string OutfitText(const std::function<void(storage::SaveData&)>& change) {
    storage::SaveData record;
    record.CreateMultiItemArrays(storage::kMaxItemCount);
    record.sShirt = {"G0020", "G0030"};
    record.sEyebrow = {"A0010", "A0020"};
    record.sEye = {"B0010", "B0020"};
    record.sMouth = {"C0010", "C0010"};
    record.sHairFront = {"E0010B", "E0020B"};
    for (auto* part : {&record.sHairBack, &record.sFaceAdorment, &record.sPants, &record.sPose,
                       &record.sSocks, &record.sShoes, &record.sAccGlass, &record.sAccHairband,
                       &record.sAccNecklace, &record.sAccEarring, &record.sAccBag})
        *part = {"none", "none"};
    if (change) change(record);
    return storage::EncodeSaveData(record);
}

void SaveLoadTest::Start(Boot boot) {
    testing_support::HarnessOptions h;
    h.scene = "04.Game";
    // Captures boot by value, so the seeding does not depend on how long Start's parameter lives.
    h.seedPrefs = [boot](engine::PrefsStore& store) {
        store.SetInt("GameMode", boot.mode);
        store.SetInt("Language", boot.language);
        store.SetInt("Tutorial", 0);
        store.SetInt("CurrentData", boot.currentData);
        for (const auto& [slot, text] : boot.slots) store.SetString(storage::SlotKey(slot), text);
        for (const auto& [slot, title] : boot.titles) store.SetString(storage::TitleKey(slot), title);
    };
    h.dataDir = boot.dataDir;
    h.beforeBoot = boot.beforeBoot;
    harness_ = std::make_unique<testing_support::GameHarness>(h);
    harness_->Frames(2);
    gc_ = pelora::GameController::Instance;
    // A failed ASSERT returns from Start alone; the test body that called it still goes on.
    ASSERT_NE(gc_, nullptr);
}

// The time scale is static and a message window sets it to 0, so a test that ends with a window
// open would otherwise hand a stopped clock to the next one.
void SaveLoadTest::TearDown() {
    harness_.reset();
    engine::Time::SetTimeScale(1);
}

pelora::SaveLoadController& SaveLoadTest::Panel() {
    auto* panel = H().Object("GO_SaveLoad").GetComponent<pelora::SaveLoadController>();
    EXPECT_NE(panel, nullptr);
    return *panel;
}

void SaveLoadTest::OpenPanel() {
    H().Press("GO_ButtonMenu");
    H().Frames(1);
    H().Press("OnClickSaveLoad");
    H().Frames(2);
    ASSERT_TRUE(H().Shown("GO_SaveLoad"));
}

// The button name is the handler plus the position: "OnClickSave" and 2 press "OnClickSave2". The
// position counts within the page and is not the slot index.
void SaveLoadTest::PressSlot(const std::string& handler, int position) {
    H().Press(handler + std::to_string(position));
    H().Frames(1);
}

void SaveLoadTest::Answer(const std::string& button) {
    ASSERT_TRUE(H().Shown(button)) << button << " is not offered";
    H().Press(button);
    LetWindowClose();
    H().Frames(1);
}

void SaveLoadTest::TypeInto(const std::string& field, const std::string& text) {
    H().Press(field);
    H().Frames(1);
    // What the field held goes first, as the player would erase it.
    H().Player().Key("End");
    const auto* input = H().Object(field).GetComponent<engine::InputField>();
    // The length is read once before the loop, since the text shrinks with each key. A missing
    // field gives zero presses.
    for (size_t n = input ? input->GetText().size() : 0; n > 0; --n) H().Player().Key("Backspace");
    H().Player().Type(text);
    H().Player().Key("Return");
    H().Frames(1);
}

std::string SaveLoadTest::StoredText(int slot) {
    return engine::PlayerPrefs::GetString(storage::SlotKey(slot), "");
}

// A text that does not decode marks the test as failed but still returns a default record, so the
// caller's later checks run.
storage::SaveData SaveLoadTest::StoredRecord(int slot) {
    auto decoded = storage::DecodeSaveData(StoredText(slot));
    EXPECT_TRUE(decoded.HasValue()) << "slot " << slot << ": " << (decoded ? "" : decoded.Error().Describe());
    return decoded ? decoded.Value() : storage::SaveData();
}

std::string SaveLoadTest::StoredTitle(int slot) {
    return engine::PlayerPrefs::GetString(storage::TitleKey(slot), "");
}

// Reads the file instead of PlayerPrefs, which lets a test tell a kept change from one still
// waiting. An absent key gives nullopt, not "".
std::optional<std::string> SaveLoadTest::DiskText(int slot) {
    return testing_support::OnDisk(H().Host().Prefs().FilePath(), storage::SlotKey(slot));
}

std::optional<std::string> SaveLoadTest::DiskTitle(int slot) {
    return testing_support::OnDisk(H().Host().Prefs().FilePath(), storage::TitleKey(slot));
}

// Categories 17 to 21 go through the multi-item handler: Pick(19, 0) calls OnClickMultiItems(0),
// while Pick(6, 1) calls OnClickItem(1).
void SaveLoadTest::Pick(int category, int row) {
    if (Gc().iCategory != category) Gc().OnClickCategory(category);
    if (category >= 17 && category <= 21)
        Gc().OnClickMultiItems(row);
    else
        Gc().OnClickItem(row);
    H().Frames(1);
}

std::string SaveLoadTest::SpriteOf(const std::string& object) {
    auto* image = H().Object(object).GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->name : std::string();
}

std::string SaveLoadTest::CodeOf(int category, int row) const {
    const auto* r = gc_->Row(category, row);
    return r ? r->sCode : std::string();
}

// Returns the index of the first row whose code satisfies pred, or -1. The category is used
// directly as an index, so it must exist in LD_Data.
int SaveLoadTest::FindRow(int category, const std::function<bool(const std::string&)>& pred) const {
    const auto& rows = gc_->LD_Data[static_cast<size_t>(category)].Llist;
    for (size_t i = 0; i < rows.size(); ++i)
        if (pred(rows[i].sCode)) return static_cast<int>(i);
    return -1;
}

}  // namespace saveload_test
