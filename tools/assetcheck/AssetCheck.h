// assetcheck: checks that an asset folder holds every resource that its tables and the game name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetcheck {

struct AssetReport {
    // One line per missing resource ("missing <path> (<file>): <who needs it>"), per resource the game cannot
    // use ("unusable <path> (<file>): <why>: <who needs it>") and per table or file that cannot be read
    // ("table <path>:<line>:<column>: <fault>").
    std::vector<std::string> problems;
    int tables = 0;     // tables that parsed
    int codes = 0;      // table rows checked
    int resources = 0;  // resources looked for

    bool Ok() const { return problems.empty(); }
    std::string Summary() const;
};

// Loads every layout table under `assetDir` and checks every code's resources (still image or animation
// with its frames, hair parts, pose lines, sheet sprites, backgrounds, colours), the "UI/UI" and "UI/Body"
// sheets, the tutorial pictures, music and sound effects. Each resource must also be usable: every picture
// and sound decodes as the game decodes it (pictures within the size the game loads), every sheet rectangle
// lies inside its picture, table sizes and row counts and animation frame rates are in range. Free-item
// templates are registered by code and are not looked for.
AssetReport CheckAssets(const std::filesystem::path& assetDir);

}  // namespace assetcheck
