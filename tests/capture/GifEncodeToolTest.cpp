// gif-encode writes the same bytes as the library and refuses bad input with a message and a non-zero exit.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GifTestSupport.h"
#include "SyntheticMovie.h"
#include "support/TempDir.h"

namespace {

// `exitCode` is -1 when the command could not be started or did not exit normally; `output` holds
// standard output and standard error together.
struct ToolRun {
    int exitCode;
    std::string output;
};

// The command goes through a shell, so spaces split the arguments and paths are passed unquoted.
// popen reads standard output alone, hence the 2>&1 that brings error messages into `output`.
// Reading to the end before pclose keeps the tool from blocking on a full pipe.
ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string(GIF_ENCODE_PATH) + " " + arguments + " 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, so it has to be unpacked. The -1 for an
    // abnormal end matches neither the 0 nor the 2 that the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Writes the bare pixels with no header, so a file's length is width x height x 4. The stream is a
// temporary and closes at the end of the statement, so the file is complete before the tool reads
// it.
void WriteRaw(const std::string& path, const capture::GifFrame& frame) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(frame.Data.data()),
               static_cast<std::streamsize>(frame.Data.size()));
}

// Lays out frame000.rgba to frame007.rgba, 4800 bytes each, with mark.rgba of 240 bytes beside
// them. The watermark shares the frames' folder, so the tool must not take it for a frame.
class GifEncodeTool : public ::testing::Test {
protected:
    testing_support::TempDir dir{"pelora-gif-tool"};
    std::vector<capture::GifFrame> frames = synthetic::MakeFigureMovie(40, 30, 8);
    capture::GifFrame mark = giftest::NoiseFrame(10, 6, 3);

    void SetUp() override {
        for (size_t i = 0; i < frames.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "frame%03zu.rgba", i);
            WriteRaw((dir / name).string(), frames[i]);
        }
        WriteRaw((dir / "mark.rgba").string(), mark);
    }
    std::string Folder() const { return dir.Path().string(); }
};

TEST_F(GifEncodeTool, WritesTheLibrarysBytes) {
    const std::string out = (dir / "out.gif").string();
    const ToolRun run = RunTool(
        "--width 40 --height 30 --repeat 3 --quality 20 --delay-ms 125 "
        "--frames-per-color-sample 3 --watermark " +
        (dir / "mark.rgba").string() + " --watermark-width 10 --watermark-height 6 --threads 4 -q -o " + out +
        " " + Folder());
    // Stops here on failure, since the comparisons below need the file the tool wrote.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    capture::GifSettings settings;
    settings.Repeat = 3;
    settings.Quality = 20;
    settings.DelayMs = 125;
    settings.FramesPerColorSample = 3;
    settings.Watermark = &mark;
    // The tool ran with 4 threads and the library uses 1, so the comparison also requires that the
    // thread count leaves the bytes unchanged.
    settings.Threads = 1;
    EXPECT_EQ(giftest::ReadFile(out), giftest::EncodeToBytes(frames, settings));

    // --count takes the first frames only.
    ASSERT_EQ(RunTool("--width 40 --height 30 --count 5 -q -o " + out + " " + Folder()).exitCode, 0);
    giftest::DecodedGif gif;
    ASSERT_EQ(giftest::DecodeWithGiflib(giftest::ReadFile(out), gif), "");
    EXPECT_EQ(gif.Frames.size(), 5u);
}

TEST_F(GifEncodeTool, BadInputIsRefused) {
    const std::string out = " -o " + (dir / "bad.gif").string() + " ";
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The sizes follow from four bytes per pixel: 40 x 31 needs 4960 where a frame has 4800, and a
    // 10 x 7 watermark needs 280 where the file has 240. A count of 9 asks for frame008, one past
    // the last. The final case uses a frame file as if it were a folder, so the output can't be
    // created.
    const Case cases[] = {
        {"--width 40 --height 31" + out + Folder(), "needs 4960"},
        {"--width 40 --height 30 --count 9" + out + Folder(), "frame008.rgba"},
        {"--width 40 --height 30" + out + Folder() + "/none", "is not a folder"},
        {"--width 40 --height 30 " + Folder(), "no output file given"},
        {"--width 40 --height 30" + out, "no FOLDER given"},
        {"--width forty" + out + Folder(), "--width takes a whole number"},
        {"--quality 0" + out + Folder(), "--quality takes a whole number from 1 to 100"},
        {"--width 40 --height 30 --watermark " + Folder() + "/mark.rgba" + out + Folder(),
         "--watermark needs --watermark-width and --watermark-height"},
        {"--width 40 --height 30 --watermark " + Folder() +
             "/mark.rgba --watermark-width 10 --watermark-height 7" + out + Folder(),
         "needs 280"},
        {"--frobnicate" + out + Folder(), "unknown option --frobnicate"},
        {"--width 40 --height 30 -o " + Folder() + "/frame000.rgba/x.gif " + Folder(),
         "Can't create the gif file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.arguments);
        // The code must be exactly 2, which tells a refusal from a crash or a command that never
        // started.
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
    // Checked once after all the cases, so a refused run that left an output behind is caught
    // whichever case it was.
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.gif"));
}

// A frame missing in the middle would silently cut the movie short; an output naming one of the inputs
// would destroy it. Both stop with a message and a non-zero exit, and leave every file as it was.
TEST_F(GifEncodeTool, AGapOrAnOutputOverAnInputIsRefused) {
    const std::string size = "--width 40 --height 30 ";
    const std::string mark =
        " --watermark " + (dir / "mark.rgba").string() + " --watermark-width 10 --watermark-height 6";
    // Writing through this link would land in frame002.rgba, although the output's own name looks
    // harmless.
    std::filesystem::create_symlink(dir / "frame002.rgba", dir / "link.gif");
    struct Case {
        std::string name;
        std::string arguments;
        std::string message;
    };
    // The second case leaves the folder and comes back in, so its path differs as text from the
    // input's while naming the same file. Like the link, it is caught only if the tool compares
    // files rather than spellings.
    const Case cases[] = {
        {"output is a frame", size + "-o " + Folder() + "/frame003.rgba " + Folder(),
         "is the input " + (dir / "frame003.rgba").string()},
        {"output is a frame, named another way",
         size + "-o " + Folder() + "/../" + dir.Path().filename().string() + "/frame000.rgba " + Folder(),
         "is the input"},
        {"output is a link to a frame", size + "-o " + (dir / "link.gif").string() + " " + Folder(),
         "is the input"},
        {"output is the watermark", size + mark + " -o " + (dir / "mark.rgba").string() + " " + Folder(),
         "is the input"},
    };
    // Taken before the runs so that frame003 can be compared byte for byte. The other inputs are
    // checked by size, which is enough to notice a file emptied by being opened for output.
    const std::vector<uint8_t> before = giftest::ReadFile((dir / "frame003.rgba").string());
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << "\n" << run.output;
    }
    EXPECT_EQ(giftest::ReadFile((dir / "frame003.rgba").string()), before);
    EXPECT_EQ(giftest::ReadFile((dir / "frame000.rgba").string()).size(), 40u * 30 * 4);
    EXPECT_EQ(giftest::ReadFile((dir / "frame002.rgba").string()).size(), 40u * 30 * 4);
    EXPECT_EQ(giftest::ReadFile((dir / "mark.rgba").string()).size(), 10u * 6 * 4);

    // Removed after the cases above, which need an unbroken sequence. Frames 000 to 004 and 006 to
    // 007 remain, so the gap lies in the middle and a count of 5 ends just before it.
    std::filesystem::remove(dir / "frame005.rgba");
    const std::string out = (dir / "gap.gif").string();
    const ToolRun gap = RunTool(size + "-o " + out + " " + Folder());
    EXPECT_EQ(gap.exitCode, 2) << gap.output;
    // The message has to name both the missing frame and the later one that proves it is a gap,
    // not the end of the movie.
    EXPECT_NE(gap.output.find("frame005.rgba is missing"), std::string::npos) << gap.output;
    EXPECT_NE(gap.output.find("frame006.rgba is there"), std::string::npos) << gap.output;
    EXPECT_FALSE(std::filesystem::exists(out));
    // Told how many, the tool takes the frames before the gap.
    EXPECT_EQ(RunTool(size + "--count 5 -q -o " + out + " " + Folder()).exitCode, 0);
}

// --verbose says where the time went; --portable writes the same bytes as the default lookup.
TEST_F(GifEncodeTool, VerboseTimingsAndThePortableLookup) {
    const std::string fast = (dir / "fast.gif").string();
    const std::string portable = (dir / "portable.gif").string();
    const ToolRun run = RunTool("--width 40 --height 30 --verbose --threads 1 -o " + fast + " " + Folder());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // These words are looked for anywhere in the output, in no set order. The singular "1 coding
    // thread" depends on --threads 1 above.
    for (const char* part :
         {"reading frames", "learning", "mapping", "compressing", "writing", "1 coding thread"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
    ASSERT_EQ(
        RunTool("--width 40 --height 30 --portable --threads 3 -q -o " + portable + " " + Folder()).exitCode,
        0);
    // The two runs differ in thread count as well as lookup, 1 against 3, so neither may affect
    // the bytes.
    EXPECT_EQ(giftest::ReadFile(portable), giftest::ReadFile(fast));
}

}  // namespace
