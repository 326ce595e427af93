// The editor's one step of undo and one step of redo.
#pragma once

#include "engine/core/Math.h"
#include "items/ItemCategory.h"

namespace engine {
class GameObject;
}

namespace pelora {

// What one step restores: a single slot's table row with its mirroring (and, for the draggable slots, its
// place), or a colour index of the skin or hair.
struct HistoryEntry {
    bool present = false;
    int index = 0;
    // Slots: the category whose table holds the row. It is the open one, except for the pants object that two
    // tabs dress: trousers worn while the skirts are open come back as trousers.
    items::ItemCategory category = items::ItemCategory::Eyebrow;
    engine::Vec3 position{};  // recorded for the draggable slots only; left as it was for the others
    bool mirror = false;
};

// One undo and one redo entry, within the current category and figure. A new choice fills the undo entry
// and empties the redo entry; undoing fills the redo entry from what it replaces, and the other way round,
// so undo and redo alternate any number of times.
class EditHistory {
public:
    HistoryEntry undo, redo;

    // Both entries absent.
    void Clear();
    // The entry absent and its index 0; position and mirroring stay as they were.
    static void Drop(HistoryEntry& entry);
    // A slot's state: its table row, whether it is mirrored (horizontal scale, taken as an integer, other
    // than 1), and where it stands when the slot is draggable.
    static void RecordSlot(HistoryEntry& entry, items::ItemCategory category, int row,
                           const engine::GameObject& object, bool draggable);
    static void RecordColour(HistoryEntry& entry, int colourIndex);
};

}  // namespace pelora
