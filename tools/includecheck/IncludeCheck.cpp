/*
 * Scans the sources under the roots, maps each file and each include it can resolve to the deepest
 * folder with a CMakeLists.txt, and judges the links between those folders. CheckIncludes first
 * gathers all units and files, because a file's unit is only known once every unit is. It then
 * reads the files line by line, reporting upward includes as it goes and collecting folder links
 * in the graph. Cycles are searched last, on the finished graph. Paths are compared as text, so
 * they all go through Generic first.
 */
#include "IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace includecheck {
namespace {

const char* const kRoots[] = {"src", "tools"};

// Layer of a folder ("src/engine/ui" -> 1); see the header for the order.
int LayerOf(const std::string& folder) {
    // The added "/" keeps a folder such as src/basement from counting as src/base.
    auto under = [&](const std::string& top) { return folder == top || folder.rfind(top + "/", 0) == 0; };
    if (under("src/base")) return 0;
    if (under("src/engine")) return 1;
    if (under("src/scenes")) return 3;
    if (under("src/boot")) return 4;
    // Only the exact folder: src/editor falls through to the game layer, as do the tools folders.
    if (folder == "src") return 5;
    return 2;
}

// Indexed by the result of LayerOf, so the names must keep the order of its numbers, 0 to 5.
const char* LayerName(int layer) {
    static const char* const names[] = {"base", "engine", "game", "scenes", "boot", "main"};
    return names[layer];
}

// Gives one spelling per path, with forward slashes and no "." parts, so that string comparison
// works on every platform.
std::string Generic(const fs::path& p) {
    return p.lexically_normal().generic_string();
}

struct Tree {
    fs::path root;
    std::vector<std::string> units;  // folders holding a CMakeLists.txt, relative to root

    // The deepest unit that holds `relativePath` (a file or folder relative to root).
    std::optional<std::string> UnitOf(const std::string& relativePath) const {
        std::optional<std::string> best;
        for (const auto& u : units) {
            bool inside = relativePath == u || relativePath.rfind(u + "/", 0) == 0;
            // The longest match wins: with units src and src/editor, src/editor/x belongs to
            // src/editor.
            if (inside && (!best || u.size() > best->size())) best = u;
        }
        return best;
    }
};

// The file an include names, relative to root, or nothing when it is not in the tree.
std::optional<std::string> Resolve(const Tree& tree, const fs::path& includingDir, const std::string& name) {
    // The including file's own folder is tried first, then src and tools; the first existing file
    // wins.
    std::vector<fs::path> candidates{includingDir / name};
    for (const char* r : kRoots) candidates.push_back(fs::path(r) / name);
    for (const auto& c : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(tree.root / c, ec)) return Generic(c);
    }
    return std::nullopt;
}

// Every cycle of the graph, each once, as "a -> b -> a".
std::vector<std::string> Cycles(const std::map<std::string, std::set<std::string>>& graph) {
    // Depth-first search: `path` is the current chain of folders, `onPath` the same folders for
    // quick lookup, and `done` those fully explored, which are not entered again.
    std::vector<std::string> found;
    std::set<std::string> done;
    std::vector<std::string> path;
    std::set<std::string> onPath;
    std::set<std::vector<std::string>> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        path.push_back(node);
        onPath.insert(node);
        auto it = graph.find(node);
        if (it != graph.end()) {
            for (const auto& next : it->second) {
                // A link back into the current chain closes a cycle: with path a, b, c and a link
                // from c to b, the cycle is b, c.
                if (onPath.count(next)) {
                    auto start = std::find(path.begin(), path.end(), next);
                    std::vector<std::string> cycle(start, path.end());
                    // One spelling per cycle: start it at its smallest folder.
                    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
                    if (seen.insert(cycle).second) {
                        std::string text;
                        for (const auto& c : cycle) text += c + " -> ";
                        found.push_back(text + cycle.front());
                    }
                } else if (!done.count(next)) {
                    visit(next);
                }
            }
        }
        onPath.erase(node);
        path.pop_back();
        done.insert(node);
    };
    for (const auto& [node, edges] : graph)
        if (!done.count(node)) visit(node);
    return found;
}

}  // namespace

IncludeReport CheckIncludes(const fs::path& root) {
    IncludeReport report;
    Tree tree{root, {}};
    std::vector<fs::path> files;
    for (const char* r : kRoots) {
        std::error_code ec;
        if (!fs::is_directory(root / r, ec)) continue;
        // The recursive iterator does not return its starting folder, so that one is tested
        // separately.
        if (fs::exists(root / r / "CMakeLists.txt")) tree.units.push_back(r);
        for (auto it = fs::recursive_directory_iterator(root / r); it != fs::recursive_directory_iterator();
             ++it) {
            const auto rel = fs::relative(it->path(), root);
            if (it->is_directory() && fs::exists(it->path() / "CMakeLists.txt"))
                tree.units.push_back(Generic(rel));
            const auto ext = it->path().extension();
            if (it->is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(rel);
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    // Group 2 is the name between the quotes or angle brackets.
    static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    for (const auto& file : files) {
        ++report.files;
        const std::string fileName = Generic(file);
        const auto from = tree.UnitOf(Generic(file.parent_path()));
        if (!from) continue;
        std::ifstream in(root / file);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) continue;
            const std::string name = m[2];
            const std::string where = fileName + ":" + std::to_string(lineNo) + ": ";
            if (name.find("..") != std::string::npos) {
                report.problems.push_back(where + "include \"" + name +
                                          "\" climbs out of its folder; name it from its library's folder");
                continue;
            }
            const auto target = Resolve(tree, file.parent_path(), name);
            if (!target) continue;  // a system or third-party header
            ++report.includes;
            const auto to = tree.UnitOf(Generic(fs::path(*target).parent_path()));
            if (!to || *to == *from) continue;
            // Recorded before the layers are judged, so forbidden links also show in the graph and
            // count towards cycles.
            report.graph[*from].insert(*to);
            const int fromLayer = LayerOf(*from), toLayer = LayerOf(*to);
            // src/engine (1) including src/scenes (3) is reported; the reverse passes. Equal
            // layers pass here and are left to the cycle search.
            if (toLayer > fromLayer) {
                report.problems.push_back(where + "include \"" + name + "\" points up the layers: " + *from +
                                          " (" + LayerName(fromLayer) + ") may not include " + *to + " (" +
                                          LayerName(toLayer) + ")");
            }
        }
    }
    for (const auto& cycle : Cycles(report.graph))
        report.problems.push_back("folders include each other: " + cycle);
    return report;
}

// Folders without links to other folders do not appear; the map and sets keep the lines sorted.
std::string DescribeGraph(const IncludeReport& report) {
    std::ostringstream out;
    for (const auto& [from, tos] : report.graph) {
        out << from << " ->";
        for (const auto& to : tos) out << ' ' << to;
        out << '\n';
    }
    return out.str();
}

}  // namespace includecheck
