// Every program the build makes for people to run answers --help with its usage on standard output and
// exit status 0, and takes no other action (no pack drawn, no folder named "--help" written).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
};

// Runs the program in `dir` with one argument; standard error goes to /dev/null, so `out` is standard output.
ToolRun RunIn(const std::filesystem::path& dir, const std::string& program, const std::string& arg) {
    const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            program + "' " + arg + " 2>/dev/null";
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

struct Tool {
    const char* name;
    const char* path;
};

class ToolHelpTest : public ::testing::TestWithParam<Tool> {};

TEST_P(ToolHelpTest, AnswersHelpWithItsUsageAndDoesNothingElse) {
    const Tool& tool = GetParam();
    testing_support::TempDir dir("pelora-help");
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const ToolRun r = RunIn(dir.Path(), tool.path, flag);
        EXPECT_EQ(r.status, 0) << r.out;
        std::string lower = r.out;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(lower.find("usage:"), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "it wrote something";
    }
}

const Tool kTools[] = {
    {"pelora_story", PELORA_GAME_BINARY},
    {"assetgen", PELORA_ASSETGEN},
    {"gif_encode", PELORA_GIF_ENCODE},
    {"includecheck", PELORA_INCLUDECHECK},
#ifdef PELORA_GIF_SYNTHETIC_MOVIE
    {"gif_synthetic_movie", PELORA_GIF_SYNTHETIC_MOVIE},
#endif
};

INSTANTIATE_TEST_SUITE_P(Tools, ToolHelpTest, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
