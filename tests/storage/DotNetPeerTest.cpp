// Records that we write, read back by .NET's binary formatter (Mono), must hold every field we wrote: the
// fixtures' own inputs, and records with texts and values the fixtures do not have.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "FixtureFiles.h"
#include "storage/record/SaveDataCodec.h"

namespace storage::test {
namespace {

#ifdef PELORA_DOTNET_PEER

// Runs the peer over the files; one JSON object per file, in order.
std::vector<nlohmann::json> ReadWithDotNet(const std::vector<std::filesystem::path>& files,
                                           std::string& error) {
    // Single quotes keep a path with spaces as one argument when the shell run by popen splits the
    // command.
    std::string cmd = std::string("'") + PELORA_MONO + "' '" + PELORA_DOTNET_PEER + "'";
    for (const auto& f : files) cmd += " '" + f.string() + "'";
    // Error output joins the same pipe, so on failure the returned message holds what mono
    // printed. On a successful exit, whatever the peer wrote to its error stream would count as
    // lines of JSON too.
    cmd += " 2>&1";
    std::vector<nlohmann::json> out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        error = "cannot start mono";
        return out;
    }
    std::string text;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    // pclose returns a wait status, not an exit code: WEXITSTATUS has meaning only once WIFEXITED
    // holds, and a peer killed by a signal also ends up in the error branch.
    const int status = pclose(p);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the .NET reader failed: " + text.substr(0, 2000);
        return out;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) out.push_back(nlohmann::json::parse(line, nullptr, false));
    return out;
}

// A two-figure record with texts in the game's languages, emoji sequences and extreme values.
SaveData TextsAndEdges() {
    SaveData r;
    // The free-item arrays start out empty, so they must be created before the indexed writes
    // below.
    r.CreateMultiItemArrays(kMaxItemCount);
    r.iGameMode = 4;
    r.bChanged = true;
    r.sShirt = {std::string("G0010"), std::string("none")};
    r.sEyebrow = {std::string("A0010"), std::string("A0021")};
    r.iShirtX = {INT_MIN, INT_MAX};
    r.iShirtY = {-1, 0};
    r.iCountSpeechBubble = 3;
    r.sSpeechBubble[0] = "U0010";
    r.sSpeechBubble[1] = "U0021";
    r.sSpeechBubble[2] = "U0010";
    r.sSpeechBubbleText[0] = "안녕하세요 😀";
    // This emoji is several code points joined by a zero-width joiner, some of which need
    // surrogate pairs in .NET's UTF-16. The quotes and the backslash must also survive the peer's
    // JSON escaping.
    r.sSpeechBubbleText[1] = "こんにちは👩🏽‍💻 \"quoted\" \\ back";
    r.sSpeechBubbleText[2] = "";
    r.iSpeechBubbleX[0] = -130;
    r.iSpeechBubbleY[2] = 640;
    r.iCountFont = 1;
    r.sFont[0] = "V0010";
    r.iBackgroundIndex = 15;
    return r;
}

TEST(DotNetPeer, EveryRecordWeWriteReadsBackInDotNetFieldForField) {
    PELORA_REQUIRE_FIXTURES();
    std::vector<std::pair<std::string, SaveData>> records;
    for (const char* name : {"a", "b-null", "b-empty", "c"})
        records.emplace_back(name, RecordFromInput(ReadJson(FixtureDir() / (std::string(name) + ".json"))));
    records.emplace_back("texts and edges", TextsAndEdges());
    // The arrays are empty here, and CompareWithDecoded then expects the peer to print null for
    // them.
    records.emplace_back("new record, arrays never created", SaveData{});

    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("pelora-dotnet-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::filesystem::path> files;
    for (size_t i = 0; i < records.size(); ++i) {
        // Files are named and passed in record order, so line i of the peer's output belongs to
        // records[i].
        files.push_back(dir / (std::to_string(i) + ".b64"));
        // The temporary stream closes at the end of this statement, which flushes the text before
        // the peer opens the file.
        std::ofstream(files.back()) << EncodeSaveData(records[i].second);
    }
    std::string error;
    const auto read = ReadWithDotNet(files, error);
    // Removed before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // folder would stay behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(read.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        // A line that is not JSON was parsed to a discarded value instead of throwing, so the
        // failure can name the record it belongs to.
        ASSERT_FALSE(read[i].is_discarded()) << records[i].first << ": the peer printed no JSON";
        EXPECT_EQ(CompareWithDecoded(records[i].second, read[i]), "") << records[i].first;
    }
}

#else

// Same test name as in the other branch, so a build without the peer reports a skipped test rather
// than none.
TEST(DotNetPeer, EveryRecordWeWriteReadsBackInDotNetFieldForField) {
    GTEST_SKIP() << "mono and mcs were not found when the build was configured";
}

#endif

}  // namespace
}  // namespace storage::test
