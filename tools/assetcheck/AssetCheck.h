// assetcheck: checks that an asset folder holds every resource that its tables and the game name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetcheck {

struct AssetReport {
    // One line per missing resource ("missing <path> (<file>): <who needs it>") and per table or file that
    // cannot be read ("table <path>:<line>:<column>: <fault>").
    std::vector<std::string> problems;
    int tables = 0;     // tables that parsed
    int codes = 0;      // table rows checked
    int resources = 0;  // resources looked for

    bool Ok() const { return problems.empty(); }
    std::string Summary() const;
};

// Loads every layout table under `assetDir` and checks every code's resources (still image or animation
// with its frames, hair parts, pose lines, sheet sprites, backgrounds, colours), the "UI/UI" and "UI/Body"
// sheets, the tutorial pictures, music and sound effects. Free-item templates are registered by code and
// are not looked for.
AssetReport CheckAssets(const std::filesystem::path& assetDir);

}  // namespace assetcheck
