// Saving: pre-processing on the main thread, the worker, the announced outcome, names and folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "GifTestSupport.h"
#include "RecorderFixture.h"
#include "capture/recorder/MovieFileName.h"
#include "engine/log/Log.h"

namespace rectest {
namespace {

namespace fs = std::filesystem;
using capture::GIFSaveState;
using capture::Record;
using capture::RecorderState;

// Uses EXPECT because ASSERT needs a function that returns void. After a failed decode the caller
// still gets a gif, with whatever was filled in.
giftest::DecodedGif Decode(const fs::path& path) {
    giftest::DecodedGif gif;
    const std::vector<uint8_t> bytes = giftest::ReadFile(path.string());
    EXPECT_EQ(giftest::DecodeWithGiflib(bytes, gif), "") << path;
    return gif;
}

// With 15 captures, DOSave reads one and 14 frames read the rest, leaving the buffer empty. One
// more frame ends the pre-processing and leaves the recorder paused.
TEST_F(RecorderTest, PreProcessingReadsOneCapturePerFrameThenTheWorkerWrites) {
    RecordFor(1.0f);
    const size_t captured = element->BufferedCaptures();
    ASSERT_GE(captured, 14u);
    const int copiesBefore = device.copies;

    ASSERT_TRUE(Record::DOSave());
    EXPECT_EQ(saveEvents, std::vector{GIFSaveState::Saving});
    EXPECT_EQ(element->State, RecorderState::PreProcessing);
    // The first capture is read back at once, then one more per rendered frame.
    EXPECT_EQ(device.readBackImages.size(), 1u);
    for (size_t read = 2; read <= captured; ++read) {
        engine.Frame(kFrame);
        EXPECT_EQ(device.readBackImages.size(), read);
        EXPECT_EQ(element->BufferedCaptures(), captured - read);
    }
    EXPECT_EQ(device.copies, copiesBefore);  // nothing is captured while pre-processing
    engine.Frame(kFrame);
    EXPECT_EQ(element->State, RecorderState::Paused);
    // The worker runs on its own and may already have finished by this check, so either answer is
    // right.
    EXPECT_TRUE(record->isSaving() || element->workerIsDone());

    ASSERT_TRUE(RunUntilSaveEnds());
    EXPECT_EQ(saveEvents, (std::vector{GIFSaveState::Saving, GIFSaveState::Done}));
    EXPECT_EQ(device.liveBuffers, 0);
    EXPECT_FALSE(record->isSaving());
}

TEST_F(RecorderTest, DoneComesAfterTheFileIsCompleteAndTheFileDecodes) {
    RecordFor(1.0f);
    const size_t captured = element->BufferedCaptures();
    const fs::path path = MoviePath("20240305070809");
    bool decodedAtDone = false;
    // Decoding inside the handler looks at the file at the very moment Done is announced. A Done
    // sent before the last bytes were written would go unnoticed if the file were decoded only
    // after the wait.
    Record::OnSaveGIFEvent.Subscribe([&](GIFSaveState s) {
        if (s != GIFSaveState::Done) return;
        giftest::DecodedGif gif = Decode(path);
        decodedAtDone = gif.Frames.size() == captured;
    });
    engine::LogCapture log;
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    ASSERT_EQ(saveEvents.back(), GIFSaveState::Done);
    EXPECT_TRUE(decodedAtDone);

    const giftest::DecodedGif gif = Decode(path);
    EXPECT_EQ(gif.Width, 256);
    EXPECT_EQ(gif.Height, 455);
    EXPECT_EQ(gif.LoopCount, 0);
    ASSERT_EQ(gif.Frames.size(), captured);
    // GIF delays are in hundredths of a second: 1000 / 15 is 67 ms, which rounds to 7.
    EXPECT_EQ(gif.Frames[0].Delay, 7);
    EXPECT_EQ(record->lastFileSaved(), path.string());
    EXPECT_EQ(element->FilePath(), path.string());
    EXPECT_EQ(listener.names, std::vector<std::string>{"20240305070809"});
    EXPECT_TRUE(log.Contains("OnFileSaved - id = "));
    EXPECT_TRUE(log.Contains(" - filepath = " + path.string()));
    // Progress stays at the share reached with the last frame's index and does not go on to 100:
    // with 15 captures it ends at 100 * 14 / 15, about 93.3.
    EXPECT_FLOAT_EQ(record->progress(),
                    100.0f * static_cast<float>(captured - 1) / static_cast<float>(captured));

    record->DEBUG = true;
    const std::vector<std::string> lines = record->DebugLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Press [SPACE] to export the buffered frames to a gif file.");
    EXPECT_EQ(lines[1], "Recorder State : Paused");
    EXPECT_EQ(lines[2], "Last File Saved : " + path.string());
}

// DOSave returns true even with nothing to write; the failure is told only by the Failed event. No
// file name reaches the listener either.
TEST_F(RecorderTest, EmptyBufferSaveWarnsWritesNothingAndFails) {
    engine::LogCapture log;
    Record::DORec();  // recording, but nothing captured yet
    ASSERT_TRUE(Record::DOSave());
    EXPECT_TRUE(
        log.Contains("Nothing to save. Maybe you forgot to start the recorder ?", engine::LogLevel::Warning));
    ASSERT_TRUE(RunUntilSaveEnds());
    EXPECT_EQ(saveEvents, (std::vector{GIFSaveState::Saving, GIFSaveState::Failed}));
    EXPECT_TRUE(MovieFiles().empty());
    EXPECT_TRUE(listener.names.empty());
    // Back to paused, so the editor's next reset-and-record starts recording instead of pausing.
    EXPECT_EQ(element->State, RecorderState::Paused);
}

// The worker of an earlier save has finished; a save with nothing to write must not take its Done.
TEST_F(RecorderTest, EmptyBufferSaveAfterASuccessfulOneStillFails) {
    // The first save takes every capture out of the buffer and leaves the recorder paused, so the
    // second DOSave finds it empty.
    RecordFor(0.5f);
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    ASSERT_EQ(saveEvents.back(), GIFSaveState::Done);
    // Drops the first save's events so that the final comparison sees the second save's alone.
    saveEvents.clear();
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    EXPECT_EQ(saveEvents, (std::vector{GIFSaveState::Saving, GIFSaveState::Failed}));
}

TEST_F(RecorderTest, OperationsDuringPreProcessingOnlyWarn) {
    RecordFor(1.0f);
    Record::DOSave();
    ASSERT_EQ(element->State, RecorderState::PreProcessing);
    // No frame runs between here and the end of the loop, so the count can change only if one of
    // the refused operations touches the buffer.
    const size_t left = element->BufferedCaptures();

    struct Case {
        std::function<void()> operation;
        const char* warning;
    };
    const Case cases[] = {
        {[&] { element->Record(); }, "Attempting to resume recording during the pre-processing step."},
        {[&] { element->Pause(); },
         "Attempting to pause recording during the pre-processing step. The recorder is automatically paused "
         "when pre-processing."},
        {[&] { element->FlushMemory(); }, "Attempting to flush memory during the pre-processing step."},
        {[&] { element->Save(); }, "Attempting to save during the pre-processing step."},
    };
    for (const Case& c : cases) {
        // A fresh log for each case, so that a warning from an earlier operation cannot satisfy
        // this one.
        engine::LogCapture log;
        c.operation();
        EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning)) << c.warning;
        EXPECT_EQ(element->State, RecorderState::PreProcessing);
        EXPECT_EQ(element->BufferedCaptures(), left);
    }
    ASSERT_TRUE(RunUntilSaveEnds());
    EXPECT_EQ(saveEvents.back(), GIFSaveState::Done);
}

// A second save asked for while the first is being prepared is refused and answered as failed; the first
// one goes on, and the editor keeps the name of the file that is being written.
TEST_F(RecorderTest, SaveDuringPreProcessingFailsWhileTheFirstCompletes) {
    RecordFor(1.0f);
    Record::DOSave();
    // Three seconds later the second save would be named 20240305070812, so a name wrongly taken
    // from it would show in the listener's list and in the folder.
    now += std::chrono::seconds(3);
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    // Two Saving, one Failed and one Done. Done must be the last, since the first save ends after
    // the second has been refused.
    ASSERT_EQ(saveEvents.size(), 4u);
    EXPECT_EQ(std::count(saveEvents.begin(), saveEvents.end(), GIFSaveState::Failed), 1);
    EXPECT_EQ(saveEvents.back(), GIFSaveState::Done);
    EXPECT_EQ(listener.names, std::vector<std::string>{"20240305070809"});
    EXPECT_EQ(MovieFiles(), std::vector{MoviePath("20240305070809")});
}

TEST_F(RecorderTest, TwoSavesInOneSecondShareTheNameAndTheSecondIsWrittenOverTheFirst) {
    RecordFor(1.0f);
    const size_t first = element->BufferedCaptures();
    Record::DOSave();
    // Let the first save's pre-processing end; its worker may still be writing when the second one starts.
    while (element->State == RecorderState::PreProcessing) engine.Frame(kFrame);
    // 0.3 s gives about 4 captures against about 15 from the first second, so the number of frames
    // in the file tells which save wrote it.
    RecordFor(0.3f);
    const size_t second = element->BufferedCaptures();
    ASSERT_NE(first, second);
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    while (record->PendingSaves() > 0) RunUntilSaveEnds();

    EXPECT_EQ(std::count(saveEvents.begin(), saveEvents.end(), GIFSaveState::Done), 2);
    EXPECT_EQ(listener.names, (std::vector<std::string>{"20240305070809", "20240305070809"}));
    EXPECT_EQ(MovieFiles(), std::vector{MoviePath("20240305070809")});
    // The file must hold exactly the second save's frames. The first save's count would mean its
    // worker wrote last, and any other count that the two writes were mixed.
    EXPECT_EQ(Decode(MoviePath("20240305070809")).Frames.size(), second);
}

// Single-digit parts are padded with a zero, so each stamp has 14 digits and names sort by time.
TEST(MovieTimeStampTest, LocalTimeAsFourteenDigits) {
    EXPECT_EQ(capture::MovieTimeStamp(LocalTime(2024, 3, 5, 7, 8, 9)), "20240305070809");
    EXPECT_EQ(capture::MovieTimeStamp(LocalTime(1999, 12, 31, 23, 59, 58)), "19991231235958");
    EXPECT_EQ(capture::MovieTimeStamp(LocalTime(2031, 1, 1, 0, 0, 0)), "20310101000000");
}

TEST_F(RecorderTest, TheMovieFolderIsCreatedWhenMissing) {
    // Neither deep nor er exists yet, so several levels have to be created, not just the last one.
    SetMoviesFolder(dir / "deep/er/Movies");
    RecordFor(0.3f);
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    EXPECT_EQ(saveEvents.back(), GIFSaveState::Done);
    EXPECT_TRUE(fs::is_regular_file(MoviePath("20240305070809")));
}

// Every way a save can fail ends in Failed, with no file left behind and the recorder ready again.
enum class Breakage { FolderIsAFile, FileNameTakenByAFolder, DiskFull, ReadBackFails, RecorderDisabled };

// Joins the recorder fixture with a parameter, so each breakage gets a new scene, device and movie
// folder.
class RecorderFailureTest : public RecorderTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(RecorderFailureTest, EndsInFailedWithoutAFile) {
    RecordFor(1.0f);
    const fs::path target = MoviePath("20240305070809");
    // Declared ahead of the switch because the old signal action and size limit are put back after
    // it.
    struct sigaction ignore {};
    struct sigaction previous {};
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    switch (GetParam()) {
        case Breakage::FolderIsAFile:
            // The temporary stream closes at the end of the statement, leaving a plain file named
            // blocker. No folder can be created beneath it.
            std::ofstream(dir / "blocker") << "x";
            SetMoviesFolder(dir / "blocker/Movies");
            break;
        case Breakage::FileNameTakenByAFolder:
            // A folder already has the movie's name, so no file can be opened there. MovieFiles
            // counts regular files only and still comes out empty.
            fs::create_directories(target);
            break;
        case Breakage::DiskFull: {
            // The file size limit stands in for a full disk: writes past it fail with "file too large".
            ignore.sa_handler = SIG_IGN;
            // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit
            // return an error that the save can report.
            sigaction(SIGXFSZ, &ignore, &previous);
            rlimit small = old;
            // Only the soft limit is lowered. The hard limit stays, so the old value can be
            // restored without special rights.
            small.rlim_cur = 8192;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            break;
        }
        case Breakage::ReadBackFails:
            device.failReadBack = true;
            break;
        case Breakage::RecorderDisabled:
            break;
    }
    // The failures are expected here, so their log output is kept out of the test run.
    engine::Log::SetQuiet(true);
    Record::DOSave();
    if (GetParam() == Breakage::RecorderDisabled) {
        // DOSave read one capture and this frame reads a second, so the element is disabled with
        // most of the roughly 15 captures still waiting. The save must nevertheless be answered
        // and their buffers released.
        engine.Frame(kFrame);
        element->SetEnabled(false);
    }
    // Kept in a variable because a failing ASSERT leaves the function at once, and the quiet log
    // and the small file limit would then carry over into later tests.
    const bool ended = RunUntilSaveEnds();
    engine::Log::SetQuiet(false);
    if (GetParam() == Breakage::DiskFull) {
        // The limit goes back before the signal action; the other way round, a write past 8192
        // bytes in between could end the process.
        setrlimit(RLIMIT_FSIZE, &old);
        sigaction(SIGXFSZ, &previous, nullptr);
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(saveEvents, (std::vector{GIFSaveState::Saving, GIFSaveState::Failed}));
    EXPECT_TRUE(MovieFiles().empty());
    // Looks at the movie's own path as well, since SetMoviesFolder may have moved MovieFiles to
    // another folder after target was worked out.
    EXPECT_FALSE(fs::is_regular_file(target));
    EXPECT_EQ(element->State, RecorderState::Paused);
    EXPECT_FALSE(record->isSaving());
    EXPECT_EQ(device.liveBuffers, 0);
    EXPECT_TRUE(record->lastFileSaved().empty());
}

std::string BreakageName(const ::testing::TestParamInfo<Breakage>& info) {
    // Indexed by the enum's value, so the names must stay in the order of Breakage. GoogleTest
    // wants them unique and free of spaces.
    static const char* const names[] = {"FolderIsAFile", "FileNameTakenByAFolder", "DiskFull",
                                        "ReadBackFails", "RecorderDisabled"};
    return names[static_cast<int>(info.param)];
}

// A new Breakage runs only when it is listed here too, and it needs its name in BreakageName.
INSTANTIATE_TEST_SUITE_P(Breakages, RecorderFailureTest,
                         ::testing::Values(Breakage::FolderIsAFile, Breakage::FileNameTakenByAFolder,
                                           Breakage::DiskFull, Breakage::ReadBackFails,
                                           Breakage::RecorderDisabled),
                         BreakageName);

}  // namespace
}  // namespace rectest
