// includecheck [--graph] ROOT: checks the include rules of the source tree under ROOT (see IncludeCheck.h).
// Prints one line per broken rule and exits 1, or a summary and exits 0. --graph also prints the folder
// include graph.
#include <cstdio>
#include <cstring>
#include <string>

#include "IncludeCheck.h"

int main(int argc, char** argv) {
    bool graph = false;
    const char* root = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--graph") == 0) {
            graph = true;
        } else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::printf(
                "usage: includecheck [--graph] ROOT\n"
                "Checks that no include under ROOT/src or ROOT/tools points up the layers\n"
                "(base, engine, game folders, scenes, boot) and that no folders include each other\n"
                "in a cycle. Exits 1 when a rule is broken.\n");
            return 0;
        } else if (!root) {
            root = argv[i];
        } else {
            std::fprintf(stderr, "includecheck: one ROOT only (see --help)\n");
            return 2;
        }
    }
    if (!root) {
        std::fprintf(stderr, "includecheck: no ROOT given (see --help)\n");
        return 2;
    }
    const auto report = includecheck::CheckIncludes(root);
    if (graph) std::fputs(includecheck::DescribeGraph(report).c_str(), stdout);
    for (const auto& p : report.problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!report.Ok()) {
        std::fprintf(stderr, "includecheck: %zu broken include rules\n", report.problems.size());
        return 1;
    }
    std::printf(
        "includecheck: %d files, %d includes of the tree, no include points up the layers, no cycles\n",
        report.files, report.includes);
    return 0;
}
