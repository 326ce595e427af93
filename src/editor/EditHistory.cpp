/*
 * Fills and empties the entries that hold one undo and one redo step, without applying them to the
 * figure.
 */
#include "editor/EditHistory.h"

#include "engine/core/GameObject.h"

namespace pelora {

void EditHistory::Clear() {
    Drop(undo);
    Drop(redo);
}

void EditHistory::Drop(HistoryEntry& entry) {
    entry.present = false;
    entry.index = 0;
}

void EditHistory::RecordSlot(HistoryEntry& entry, items::ItemCategory category, int row,
                             const engine::GameObject& object, bool draggable) {
    entry.present = true;
    entry.category = category;
    entry.index = row;
    // The cast cuts off the fraction: a scale of -1 counts as mirrored, while 1.5 becomes 1 and
    // does not.
    entry.mirror = static_cast<int>(object.LocalScale().x) != 1;
    if (draggable) entry.position = object.LocalPosition();
}

void EditHistory::RecordColour(HistoryEntry& entry, int colourIndex) {
    entry.present = true;
    entry.index = colourIndex;
}

}  // namespace pelora
