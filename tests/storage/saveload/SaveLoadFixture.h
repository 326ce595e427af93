// The booted game scene with the save/load panel at hand: opening it through the menu, its slots, the
// message window's answers, and the stored slots read back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "editor/GameController.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/record/SaveData.h"
#include "support/GameHarness.h"

namespace saveload_test {

struct Boot {
    int mode = 0;
    int language = 0;
    int currentData = 0;
    // Slot texts and titles stored before the game starts.
    std::map<int, std::string> slots = {};
    std::map<int, std::string> titles = {};
    // The game's data folder (empty: a temporary one), and what happens to it before the game starts.
    std::filesystem::path dataDir = {};
    std::function<void()> beforeBoot = {};
};

// The stored text of a plain outfit (both figures dressed with the first items), after `change`.
std::string OutfitText(const std::function<void(storage::SaveData&)>& change = {});

class SaveLoadTest : public ::testing::Test {
protected:
    void Start(Boot boot = {});
    void TearDown() override;

    testing_support::GameHarness& H() { return *harness_; }
    pelora::GameController& Gc() { return *gc_; }
    pelora::SaveLoadController& Panel();

    // Opens the panel through the editor's menu, as the player does.
    void OpenPanel();
    // Presses a slot button ("OnClickSave", "OnClickLoad", "OnClickDelete") at a page position.
    void PressSlot(const std::string& handler, int position);
    // Presses a message window button and lets the window close.
    void Answer(const std::string& button);
    void LetWindowClose() { H().Seconds(0.6); }

    // Types into a field through the pointer and the keyboard, and ends the editing with Return.
    void TypeInto(const std::string& field, const std::string& text);

    // The store's text of a slot ("" when absent) and the record it decodes to.
    std::string StoredText(int slot);
    storage::SaveData StoredRecord(int slot);
    std::string StoredTitle(int slot);
    // What the store's file on disk holds for a slot's text and title (nullopt when absent).
    std::optional<std::string> DiskText(int slot);
    std::optional<std::string> DiskTitle(int slot);

    // Dresses the current figure with a category's row through the editor's own handler.
    void Pick(int category, int row);
    std::string SpriteOf(const std::string& object);
    std::string CodeOf(int category, int row) const;
    int FindRow(int category, const std::function<bool(const std::string&)>& pred) const;

    std::unique_ptr<testing_support::GameHarness> harness_;
    pelora::GameController* gc_ = nullptr;
};

}  // namespace saveload_test
