// The include check on planted trees: each broken rule is found and named, a tree that keeps the rules
// passes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "includecheck/IncludeCheck.h"
#include "support/TempDir.h"

namespace includecheck {
namespace {

// A tree with the usual folders, each one library, and one header in each.
class Tree {
public:
    // The CMakeLists.txt in a folder is what makes it a library of its own to the check;
    // subfolders such as src/engine/ui get none here. The planted headers give the tests' include
    // lines real files to point at.
    Tree() {
        for (const char* folder : {"src", "src/base", "src/engine", "src/items", "src/editor", "src/dialogs",
                                   "src/scenes", "src/boot", "tools", "tools/assetcheck"}) {
            Write(std::string(folder) + "/CMakeLists.txt", "");
        }
        for (const char* header :
             {"src/base/Utf8.h", "src/engine/ui/Button.h", "src/items/ItemCode.h",
              "src/editor/GameController.h", "src/dialogs/InfoController.h", "src/scenes/GameScene.h",
              "src/boot/GameHost.h", "tools/assetcheck/AssetCheck.h"}) {
            Write(header, "#pragma once\n");
        }
    }
    // Creates parent folders as needed and replaces a file that already exists. The stream is a
    // temporary, so the text is flushed and closed before the statement ends and Check can read
    // it.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = dir_.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    IncludeReport Check() const { return CheckIncludes(dir_.Path()); }

private:
    testing_support::TempDir dir_{"pelora-includecheck"};
};

// Puts the problem lines into a failure message, so a failing test shows what the check reported.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(IncludeCheck, IncludesThatKeepTheLayersPass) {
    Tree tree;
    tree.Write("src/engine/ui/Button.cpp",
               "#include \"engine/ui/Button.h\"\n#include \"base/Utf8.h\"\n#include <vector>\n");
    // Mixes an include from its own folder, three from other folders and a system header. Only the
    // three should become edges in the graph below.
    tree.Write("src/editor/GameController.cpp",
               "#include \"editor/GameController.h\"\n#include \"dialogs/InfoController.h\"\n"
               "#include \"items/ItemCode.h\"\n#include \"engine/ui/Button.h\"\n#include <SDL.h>\n");
    tree.Write("src/dialogs/InfoController.cpp", "#include \"items/ItemCode.h\"\n");
    tree.Write("src/boot/GameHost.cpp",
               "#include \"scenes/GameScene.h\"\n#include \"assetcheck/AssetCheck.h\"\n");
    // A source directly under src, outside the library folders planted there, may include the boot
    // layer.
    tree.Write("src/main.cpp", "#include \"boot/GameHost.h\"\n");
    // The bare "AssetCheck.h" names a header beside the source, without a folder prefix, and has
    // to pass as well.
    tree.Write("tools/assetcheck/AssetCheck.cpp",
               "#include \"AssetCheck.h\"\n#include \"items/ItemCode.h\"\n");
    const auto report = tree.Check();
    EXPECT_TRUE(report.Ok()) << Joined(report.problems);
    // Compares the whole set, so an edge to src/editor itself or one for SDL.h would fail the test
    // as surely as a missing one.
    EXPECT_EQ(report.graph.at("src/editor"),
              (std::set<std::string>{"src/dialogs", "src/engine", "src/items"}));
    EXPECT_EQ(DescribeGraph(report).find("src/dialogs -> src/items\n") != std::string::npos, true)
        << DescribeGraph(report);
}

// Plants one bad include per case and expects exactly one problem that contains the given text.
// Some cases spell out the file, line and layers; others give only the part that matters to them.
TEST(IncludeCheck, EachBrokenRuleIsFoundAndNamed) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;  // a piece of the one problem line
    };
    const Case cases[] = {
        {"src/engine/ui/Button.cpp", "#include \"editor/GameController.h\"\n",
         "src/engine/ui/Button.cpp:1: include \"editor/GameController.h\" points up the layers: src/engine "
         "(engine) may not include src/editor (game)"},
        {"src/base/Utf8.cpp", "\n#include <engine/ui/Button.h>\n",
         "src/base/Utf8.cpp:2: include \"engine/ui/Button.h\" points up the layers"},
        {"src/items/ItemCode.cpp", "#include \"scenes/GameScene.h\"\n",
         "src/items (game) may not include src/scenes"},
        {"src/scenes/GameScene.cpp", "#include \"boot/GameHost.h\"\n",
         "src/scenes (scenes) may not include src/boot"},
        {"src/editor/Figure.cpp", "#include \"../dialogs/InfoController.h\"\n",
         "src/editor/Figure.cpp:1: include \"../dialogs/InfoController.h\" climbs out of its folder"},
    };
    for (const Case& c : cases) {
        // A new tree for each case keeps one case's bad include from adding to the next one's
        // problem count.
        Tree tree;
        tree.Write(c.file, c.text);
        const auto report = tree.Check();
        // ASSERT, not EXPECT: with an empty list the next line would index past its end.
        ASSERT_EQ(report.problems.size(), 1u) << c.file << "\n" << Joined(report.problems);
        EXPECT_NE(report.problems[0].find(c.expected), std::string::npos) << report.problems[0];
    }
}

// Each of the three includes is allowed by the layers on its own, so the only problem left is the
// loop they form together.
TEST(IncludeCheck, GameFoldersThatIncludeEachOtherAreACycle) {
    Tree tree;
    tree.Write("src/editor/GameController.cpp", "#include \"dialogs/InfoController.h\"\n");
    tree.Write("src/dialogs/InfoController.cpp", "#include \"items/ItemCode.h\"\n");
    tree.Write("src/items/ItemCode.cpp", "#include \"editor/GameController.h\"\n");
    const auto report = tree.Check();
    ASSERT_EQ(report.problems.size(), 1u) << Joined(report.problems);
    // The loop is reported once, starting and ending at src/dialogs although src/editor was
    // written first. The exact match pins both the order of the folders and the wording.
    EXPECT_EQ(report.problems[0],
              "folders include each other: src/dialogs -> src/items -> src/editor -> src/dialogs");
}

TEST(IncludeCheck, SubfoldersWithoutTheirOwnLibraryBelongToTheirParent) {
    Tree tree;
    // engine/ui and engine/render are modules of the one engine library: no edge, no cycle between them.
    tree.Write("src/engine/render/Text.h", "#include \"engine/ui/Button.h\"\n");
    // With the header above, this makes the two subfolders include each other, which would be a
    // cycle if they counted as separate folders.
    tree.Write("src/engine/ui/Button.cpp", "#include \"engine/render/Text.h\"\n");
    const auto report = tree.Check();
    EXPECT_TRUE(report.Ok()) << Joined(report.problems);
    // Both ends of each include resolve to src/engine, and a folder's includes of itself leave no
    // entry in the graph.
    EXPECT_TRUE(report.graph.empty()) << DescribeGraph(report);
}

}  // namespace
}  // namespace includecheck
