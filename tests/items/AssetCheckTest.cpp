#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "assetcheck/AssetCheck.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

bool AnyLine(const assetcheck::AssetReport& r, const std::string& part) {
    return std::any_of(r.problems.begin(), r.problems.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(AssetCheck, GeneratedPackIsComplete) {
    const auto report = assetcheck::CheckAssets(PELORA_ASSET_DIR);
    for (const auto& line : report.problems) ADD_FAILURE() << line;
    EXPECT_EQ(report.tables, 26);
    EXPECT_GT(report.codes, 400);
    EXPECT_NE(report.Summary().find("nothing missing"), std::string::npos);
}

TEST(AssetCheck, ReportsARemovedSpriteAndADamagedTable) {
    testing_support::TempDir tmp;
    const fs::path copy = tmp.Path() / "pack";
    fs::copy(PELORA_ASSET_DIR, copy, fs::copy_options::recursive);
    fs::remove(copy / "Images/G/G0030.png");
    fs::remove(copy / "ImagesAni/B/B0123.png");  // a middle frame of a blinking eye
    {
        std::ofstream out(copy / "Data/DataL.json", std::ios::trunc);
        out << "{\"Llist\": [\n  {\"iNumber\": 0 \"sCode\": \"L0010\"}\n]}\n";
    }
    const auto report = assetcheck::CheckAssets(copy);
    EXPECT_FALSE(report.Ok());
    EXPECT_TRUE(AnyLine(report, "missing Images/G/G0030 (Images/G/G0030.png)")) << report.Summary();
    EXPECT_TRUE(AnyLine(report, "Data/DataG row 2"));
    EXPECT_TRUE(AnyLine(report, "missing ImagesAni/B/B0123"));
    EXPECT_TRUE(AnyLine(report, "table Data/DataL.json:2:23:"));
    EXPECT_EQ(report.tables, 25);
    EXPECT_EQ(report.problems.size(), 3u);
}

TEST(AssetCheck, EmptyFolderReportsEveryFixedResource) {
    testing_support::TempDir tmp;
    const auto report = assetcheck::CheckAssets(tmp.Path());
    EXPECT_TRUE(AnyLine(report, "missing Data/DataA (Data/DataA.json)"));
    EXPECT_TRUE(AnyLine(report, "missing sheet UI/UI"));
    EXPECT_TRUE(AnyLine(report, "missing Tutorial/T11"));
    EXPECT_TRUE(AnyLine(report, "missing Music/Game (Music/Game.wav)"));
    EXPECT_TRUE(AnyLine(report, "missing Sounds/Camera"));
    EXPECT_EQ(report.tables, 0);
}

}  // namespace
