// Reading what can still be read from a damaged store file, row by row.
#pragma once

#include <filesystem>

#include "engine/prefs/PrefsStore.h"

namespace engine {

struct Salvage {
    PrefsEntries entries;   // every row that could be read and keeps the table's rules
    size_t lost = 0;        // rows known to exist that could not be read or broke the rules
    bool readable = false;  // the file opened and its table could be found at all
};

// A scan stops at the first damaged page, so the rows are also looked up one by one by their row number:
// a damaged page then costs only the rows it holds. Never writes to the file or its companions.
Salvage SalvageRows(const std::filesystem::path& file);

}  // namespace engine
