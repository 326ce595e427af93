// The "UI/UI" sheet (buttons, tabs, game-mode pictures, marks; sprite names are three-digit indices),
// the "UI/Body" sheet and the tutorial pictures.
#pragma once

#include <filesystem>
#include <map>

#include "Pack.h"

namespace assetgen {
// Draws every "UI/UI" sprite into its sheet.
bool WriteUi(const Pack& pack, const std::filesystem::path& out);
bool WriteBody(Pack& pack, const std::filesystem::path& out);
}  // namespace assetgen
