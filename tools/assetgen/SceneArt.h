// The pictures of the intro, the main menu and the loading screen, the local debug record and the time
// endpoints.
#pragma once

#include <filesystem>

#include "Pack.h"

namespace assetgen {
// "UI/Intro/...", "UI/Main/...", "UI/Loading/...", "CXDebug" and "Config/NetTime".
bool WriteSceneArt(const Pack& pack, const std::filesystem::path& out);
}  // namespace assetgen
