// The "UI/UI" sheet (buttons, tabs, game-mode pictures, marks; sprite names are three-digit indices),
// the "UI/Body" sheet and the tutorial pictures.
#pragma once

#include <filesystem>
#include <map>

#include "Pack.h"

namespace assetgen {
// Draws every "UI/UI" sprite; fills `ui` (index -> picture) for the tutorial pictures.
bool WriteUi(const Pack& pack, const std::filesystem::path& out, std::map<int, SurfacePtr>& ui);
bool WriteBody(Pack& pack, const std::filesystem::path& out);
bool WriteTutorial(const Pack& pack, const std::map<int, SurfacePtr>& ui, const std::filesystem::path& out);
}  // namespace assetgen
