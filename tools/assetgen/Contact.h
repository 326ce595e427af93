// Contact sheets: every item of a category dressed on a figure with its code, and the game-mode line-ups.
#pragma once

#include <filesystem>

#include "Pack.h"

namespace assetgen {
bool WriteContactSheets(const Pack& pack, const std::filesystem::path& dir);
}
