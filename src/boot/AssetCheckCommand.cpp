/*
 * Picks the asset folder, lets the checker go through it and prints the problems before the
 * summary; an empty argument means the folder the game finds by default.
 */
#include "boot/AssetCheckCommand.h"

#include <cstdio>

#include "assetcheck/AssetCheck.h"
#include "boot/GameHost.h"

namespace boot {

int RunAssetCheck(const std::string& assetDir) {
    std::filesystem::path dir =
        assetDir.empty() ? GameHost::DefaultAssetDir() : std::filesystem::path(assetDir);
    assetcheck::AssetReport report = assetcheck::CheckAssets(dir);
    for (const std::string& line : report.problems) std::printf("%s\n", line.c_str());
    std::printf("%s\n", report.Summary().c_str());
    return report.Ok() ? 0 : 1;
}

}  // namespace boot
