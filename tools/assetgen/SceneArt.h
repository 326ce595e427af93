// The pictures of the intro, the main menu and the loading screen, and the local debug record.
#pragma once

#include <filesystem>

#include "Pack.h"

namespace assetgen {
// "UI/Intro/...", "UI/Main/...", "UI/Loading/..." and "CXDebug".
bool WriteSceneArt(const Pack& pack, const std::filesystem::path& out);
}  // namespace assetgen
