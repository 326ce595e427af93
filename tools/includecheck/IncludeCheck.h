// includecheck: the include rules of the source tree. Folders form layers, lowest first:
//   src/base    small pieces every layer may use (UTF-8 helpers, the result type)
//   src/engine  our 2D engine; knows nothing of the game
//   src/<any other folder> and tools/<folder>   the game's subsystems and the tools built on them
//   src/scenes  the scene builders, composed from the subsystems
//   src/boot    the game host, the command line and player scripts
//   src/        main.cpp
// An include may point to its own folder, to a lower layer, or sideways to another game folder as long as the
// game folders do not include each other in a cycle. A new folder below src/ is a game folder by itself.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace includecheck {

struct IncludeReport {
    // One line per broken rule: "<file>:<line>: <what is wrong>", and one per cycle between folders.
    std::vector<std::string> problems;
    // Folder include graph: each folder (relative to the root, "src/editor") to the folders it includes.
    std::map<std::string, std::set<std::string>> graph;
    int files = 0;
    int includes = 0;

    bool Ok() const { return problems.empty(); }
};

// Reads every .h and .cpp below root/src and root/tools. A folder is the deepest one holding a
// CMakeLists.txt (one library or program); quoted and angled includes are resolved against the including
// file's folder, then against src/ and tools/; includes found in neither (system headers) are not checked.
IncludeReport CheckIncludes(const std::filesystem::path& root);

// The graph as text, one line per folder: "src/editor -> src/app src/dialogs".
std::string DescribeGraph(const IncludeReport& report);

}  // namespace includecheck
