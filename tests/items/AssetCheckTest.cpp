/*
 * Runs the asset checker over the generated pack, over copies damaged on purpose and over an empty
 * folder, then reads its report: the problem lines, the number of tables and whether all is well.
 * Each damaging test first copies the pack into its own temporary folder, so the source pack stays
 * as it was and the tests do not depend on their order. Problems are matched by substring, so
 * wording outside the quoted part may change freely.
 */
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
    // Three damages give three problems: the missing sprite and the row that names it share one
    // line, and the unreadable table adds only its parse error. That table also drops out of the
    // count, hence 25 instead of 26.
    EXPECT_EQ(report.problems.size(), 3u);
}

// Files that are there but that the game cannot use: each is reported once, by its path and what is wrong.
TEST(AssetCheck, ReportsEveryResourceTheGameCannotUse) {
    testing_support::TempDir tmp;
    const fs::path copy = tmp.Path() / "pack";
    fs::copy(PELORA_ASSET_DIR, copy, fs::copy_options::recursive);
    auto write = [&](const std::string& file, const std::string& bytes) {
        std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << bytes;
    };
    auto read = [&](const std::string& file) {
        std::ifstream in(copy / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Swaps the first match only. ASSERT_NE leaves just this lambda, not the test, but it does so
    // before the write, so a pattern that no longer occurs is reported and the file stays whole.
    auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = read(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        write(file, text.replace(at, from.size(), to));
    };
    // A PNG header that claims 60000 × 60000 pixels, followed by nothing worth decoding.
    std::string huge = read("Images/G/G0020.png").substr(0, 33);
    // Bytes 16 to 23 of a PNG hold its width and height, most significant byte first: 0x0000EA60
    // is 60000. The length 8 is passed because the literal contains zero bytes, at which the
    // string would otherwise end.
    huge.replace(16, 8, std::string("\x00\x00\xea\x60\x00\x00\xea\x60", 8));

    const std::string png = read("Images/G/G0030.png");
    const std::string wav = read("Sounds/Click.wav");
    write("Images/G/G0030.png", png.substr(0, png.size() / 2));  // cut short
    write("Images/H/H0010.png", "");
    // 4000 bytes are enough to rule out the "too short" answer, so the contents themselves must be
    // refused.
    write("Tutorial/T3.png", std::string(4000, '\x5a'));
    write("Images/I/I0010.png", huge);
    write("Sounds/Click.wav", wav.substr(0, wav.size() / 2));
    write("Sounds/Delete.wav", "");
    write("Music/Main.wav", std::string(4000, '\x33'));
    edit("UI/Body.json", "\"x\": 222", "\"x\": 9000");
    edit("Data/DataG.json", "\"iWidth\": 170", "\"iWidth\": -5");
    edit("Data/DataJ.json", "\"iHeight\": 100", "\"iHeight\": 100000");
    // Puts a rate of 0 in front and hands the old value to a key named "was", so the file remains
    // valid JSON without the test knowing that value.
    edit("ImagesAni/B/B0121.json", "\"fps\": ", "\"fps\": 0, \"was\": ");

    const auto report = assetcheck::CheckAssets(copy);
    const std::vector<std::string> expected = {
        "unusable Images/G/G0030 (Images/G/G0030.png)",
        "unusable Images/H/H0010 (Images/H/H0010.png): too short to be a PNG picture",
        "unusable Tutorial/T3 (Tutorial/T3.png): not a PNG picture",
        "unusable Images/I/I0010 (Images/I/I0010.png): a picture of 60000 × 60000 pixels, larger than",
        "unusable Sounds/Click (Sounds/Click.wav)",
        "unusable Sounds/Delete (Sounds/Delete.wav)",
        "unusable Music/Main (Music/Main.wav)",
        "sheet UI/Body sprite \"001\": its rectangle (9000, 0, 220 × 468) is not inside",
        "sizes -5 × 170",
        "sizes 170 × 100000",
        "animation ImagesAni/B/B0121: a frame rate of 0",
    };
    // Checked in both directions: each expected line must be reported, and the loop after it fails
    // on a report that no entry explains, such as a complaint about an undamaged file.
    for (const std::string& line : expected) EXPECT_TRUE(AnyLine(report, line)) << line;
    for (const std::string& line : report.problems) {
        const bool known = std::any_of(expected.begin(), expected.end(), [&](const std::string& e) {
            return line.find(e) != std::string::npos;
        });
        EXPECT_TRUE(known) << "also reported: " << line;
    }
    EXPECT_FALSE(report.Ok());
}

TEST(AssetCheck, ATableOfAThousandRowsAndMoreIsReported) {
    testing_support::TempDir tmp;
    const fs::path copy = tmp.Path() / "pack";
    fs::copy(PELORA_ASSET_DIR, copy, fs::copy_options::recursive);
    std::string rows;
    const std::string row =
        R"({"iNumber": 0, "sCode": "#FFFFFFFF", "iWidth": 0, "iHeight": 0, "iWidthCollider": 0,
        "iHeightCollider": 0, "iOffsetX": 0, "iOffsetY": 0, "iXPosition": 0, "iYPosition": 0})";
    for (int i = 0; i < 1500; ++i) rows += (i ? "," : "") + row;
    std::ofstream(copy / "Data/DataX.json", std::ios::trunc) << "{\"Llist\": [" << rows << "]}";
    const auto report = assetcheck::CheckAssets(copy);
    EXPECT_TRUE(AnyLine(report, "table Data/DataX has 1500 rows")) << report.Summary();
}

TEST(AssetCheck, EmptyFolderReportsEveryFixedResource) {
    testing_support::TempDir tmp;
    // Nothing exists here, so one resource of each kind is looked for: table, sheet, tutorial
    // picture, music and sound. No table loads, hence the count of 0.
    const auto report = assetcheck::CheckAssets(tmp.Path());
    EXPECT_TRUE(AnyLine(report, "missing Data/DataA (Data/DataA.json)"));
    EXPECT_TRUE(AnyLine(report, "missing sheet UI/UI"));
    EXPECT_TRUE(AnyLine(report, "missing Tutorial/T11"));
    EXPECT_TRUE(AnyLine(report, "missing Music/Game (Music/Game.wav)"));
    EXPECT_TRUE(AnyLine(report, "missing Sounds/Camera"));
    EXPECT_EQ(report.tables, 0);
}

}  // namespace
