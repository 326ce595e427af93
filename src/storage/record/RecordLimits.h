// The game's own bounds on a record read from a slot: every index must point into its table, and no kind
// may hold more free items, nor a speech bubble more text, than the editor and its fields do.
#pragma once

#include <string>
#include <vector>

#include "storage/record/SaveData.h"

namespace storage {

struct RecordLimits {
    int skinColours = 0;  // rows of the skin colour table
    int hairColours = 0;  // colours of the hair colour table, two rows each (base, then line)
    int backgrounds = 0;  // rows of the background table
    int itemsPerKind = kMaxItemCount;
    int bubbleText = 0;  // code points of a speech bubble's text
};

// Brings a decoded record within the limits: an index outside its table becomes 0 (the table's first row),
// a kind with more items keeps its first `itemsPerKind` (longer arrays are cut to that length), a longer
// bubble text is cut. Returns one line per change, for the log.
std::vector<std::string> FitRecord(SaveData& record, const RecordLimits& limits);

}  // namespace storage
