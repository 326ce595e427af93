// storage/editor/: the glue between the outfit record and the editor: filling a record from the scene the
// editor shows (save) and rebuilding that scene from a record (load).
#pragma once

#include <string>

#include "storage/record/RecordLimits.h"
#include "storage/record/DecodeError.h"
#include "storage/record/SaveData.h"

namespace engine {
class GameObject;
}
namespace pelora {
class GameController;
}

namespace storage {

// The code a shown part or free item carries: the name of its still image, or for an animated item the name
// of the animation it plays.
std::string ShownItemCode(const engine::GameObject& object);

// The text typed into a speech bubble: its text-entry field's text, or the text its label shows.
std::string SpeechBubbleText(const engine::GameObject& bubble);

// Fills `record` from the editor, in the record's part order: game mode and sides, per figure the colours,
// the sixteen parts (a hidden optional part becomes "none" and keeps its earlier position and mirror) and the
// layers, then the free items (the entries the old counts claimed are cleared first) and the background.
// Parts count as shown by their own flag: the browser hides the figures' containers while it is open.
void FillFromEditor(SaveData& record, const pelora::GameController& gc);

// The editor's bounds on a record: its colour and background tables, its free items per kind, its bubble
// field.
RecordLimits LimitsOf(const pelora::GameController& gc);

// Reads a slot's stored text into a record within the editor's bounds (each change logged with the slot's
// number): what the editor's load and the slot's miniature both work from.
Result<SaveData> DecodeForEditor(std::string_view text, const pelora::GameController& gc, int slot);

// Rebuilds the editor from `record` (brought within the editor's bounds first): per figure mirrors, colours,
// parts in load order and layers; then every free item, the items' names, the background, `slot` as the
// current slot, and last the game mode and sides.
void ApplyToEditor(const SaveData& record, pelora::GameController& gc, int slot);

}  // namespace storage
