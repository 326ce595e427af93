// A file that can't be created or written ends in a failure value, and no partial file is left.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GifTestSupport.h"
#include "SyntheticMovie.h"
#include "capture/gif/GifEncoder.h"
#include "support/TempDir.h"

namespace {

using capture::GifEncoder;
using capture::GifError;
using capture::GifFrame;
using capture::GifSettings;
namespace fs = std::filesystem;

// Each test gets its own temporary directory and its own copy of the movie, so a file left by one
// test can't hide a fault in the next. The tests below rely on the frames being 96 x 170 and on
// there being more than five of them.
class GifFailure : public ::testing::Test {
protected:
    testing_support::TempDir dir{"pelora-gif"};
    std::vector<GifFrame> frames = synthetic::MakeFigureMovie(96, 170, 9);
};

TEST_F(GifFailure, FileThatCantBeCreated) {
    std::ofstream(dir / "plain-file") << "x";
    // The path goes through a regular file as if it were a directory, so the open fails for any
    // user, even one whom permission bits wouldn't stop.
    const std::string path = (dir / "plain-file" / "movie.gif").string();
    for (const int32_t threads : {1, 4}) {
        GifSettings settings;
        settings.Threads = threads;
        const capture::GifStatus status = capture::EncodeGifFile(path, frames, settings);
        EXPECT_EQ(status.Error, GifError::Io);
        EXPECT_NE(status.Message.find(path), std::string::npos) << status.Message;
    }
    // Driven step by step without looking at the results, as a worker may: Finish still says why.
    GifEncoder encoder(0, 70);
    // A failed Start leaves its status in the encoder, and the calls after it must repeat that
    // message, not one of their own. The first Finish hands it out and ends the session, so the
    // second Finish gets the plain "non-started" message.
    const capture::GifStatus started = encoder.Start(path);
    EXPECT_FALSE(started.Ok());
    encoder.BuildGlobalPalette(frames);
    EXPECT_EQ(encoder.AddFrame(frames[0]).Message, started.Message);
    EXPECT_EQ(encoder.Finish().Message, started.Message);
    EXPECT_EQ(encoder.Finish().Message, "Can't finish a non-started gif.");
}

// /dev/full takes the file open but fails every write with "no space left"; it must never be removed.
TEST_F(GifFailure, DiskFullDevice) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const int32_t threads : {1, 4}) {
        GifSettings settings;
        settings.Threads = threads;
        const capture::GifStatus status = capture::EncodeGifFile("/dev/full", frames, settings);
        EXPECT_EQ(status.Error, GifError::Io);
        EXPECT_NE(status.Message.find("No space left on device"), std::string::npos) << status.Message;
        // Cleaning up after a failed write must spare anything that isn't a regular file: a test
        // run with enough rights would otherwise delete the device.
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

// A regular file that stops growing part way (the file size limit stands in for a full disk): the partial
// file is removed.
TEST_F(GifFailure, PartialFileIsRemoved) {
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    // Going over the file size limit raises SIGXFSZ, which by default kills the process. With the
    // signal ignored, the write itself fails and the encoder can report it.
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const std::string path = (dir / "movie.gif").string();
    for (const int32_t threads : {1, 4}) {
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // put back without special rights.
        small.rlim_cur = 16384;  // well below the movie's size
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        GifSettings settings;
        settings.Threads = threads;
        const capture::GifStatus status = capture::EncodeGifFile(path, frames, settings);
        // The limit holds for the whole process, so it is lifted before the checks, whose output
        // may go to a file too.
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(status.Error, GifError::Io) << status.Message;
        EXPECT_FALSE(fs::exists(path)) << threads << " threads";
    }
    sigaction(SIGXFSZ, &previous, nullptr);
    // The same movie without the limit is written whole.
    ASSERT_TRUE(capture::EncodeGifFile(path, frames, GifSettings{}).Ok());
    // Shows that the limit really cut the movie short in the loop above: a movie under 16384 bytes
    // would have passed through it unharmed.
    EXPECT_GT(fs::file_size(path), 16384u);
}

// A stream buffer that takes a fixed number of bytes and then fails. It sets up no put area, so
// single characters go to overflow and blocks to xsputn, and both count in m_Written.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(size_t limit) : m_Limit(limit) {}

protected:
    // The byte is counted before the comparison: with a limit of 5000, the 5000th byte is taken
    // and the next one gives eof.
    int_type overflow(int_type c) override { return ++m_Written > m_Limit ? traits_type::eof() : c; }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        // A block that doesn't fit is refused whole and isn't counted. The short count makes
        // std::ostream set its badbit.
        if (m_Written + static_cast<size_t>(n) > m_Limit) return 0;
        m_Written += static_cast<size_t>(n);
        return n;
    }

private:
    size_t m_Limit;
    size_t m_Written = 0;
};

TEST_F(GifFailure, StreamThatFailsAWrite) {
    // Header, screen and global table take 781 bytes, so 5000 lets the first two steps pass and
    // the failure falls among the frames.
    FailingBuffer buffer(5000);
    std::ostream out(&buffer);
    GifEncoder encoder(0, 70);
    ASSERT_TRUE(encoder.Start(&out).Ok());
    ASSERT_TRUE(encoder.BuildGlobalPalette(frames).Ok());
    const capture::GifStatus added = encoder.AddFrames(frames);
    EXPECT_EQ(added.Error, GifError::Io);
    EXPECT_EQ(added.Message, "Can't write to the gif stream.");
    EXPECT_EQ(encoder.Finish().Message, added.Message);
}

TEST_F(GifFailure, UnfinishedFileIsRemovedWithItsEncoder) {
    const std::string path = (dir / "movie.gif").string();
    {
        // The inner scope destroys the encoder without a call to Finish, so the removal checked
        // below is the work of its destructor.
        GifEncoder encoder(0, 70);
        ASSERT_TRUE(encoder.Start(path).Ok());
        ASSERT_TRUE(encoder.BuildGlobalPalette(frames).Ok());
        ASSERT_TRUE(encoder.AddFrame(frames[0]).Ok());
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(GifFailure, BadFrameRemovesThePartialFile) {
    const std::string path = (dir / "movie.gif").string();
    std::vector<GifFrame> mixed = frames;
    // One row too tall, with five good frames before it, so the error comes up in the middle of a
    // movie and not at its first frame.
    mixed[5] = giftest::NoiseFrame(96, 171, 1);
    for (const int32_t threads : {1, 4}) {
        GifSettings settings;
        settings.Threads = threads;
        const capture::GifStatus status = capture::EncodeGifFile(path, mixed, settings);
        EXPECT_EQ(status.Error, GifError::InvalidArgument);
        EXPECT_EQ(status.Message, "The frame is 96 x 171 but the gif is 96 x 170.");
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(GifFailure, EmptyListCreatesNoFile) {
    const std::string path = (dir / "movie.gif").string();
    const capture::GifStatus status = capture::EncodeGifFile(path, {}, GifSettings{});
    EXPECT_EQ(status.Error, GifError::InvalidArgument);
    EXPECT_FALSE(fs::exists(path));
}

// An older, longer file under the same name is replaced whole, not overwritten at its start only.
TEST_F(GifFailure, LongerOldFileIsReplaced) {
    const std::string path = (dir / "movie.gif").string();
    // Three million bytes, meant to outlast the new movie: without truncation, a tail of 'x' would
    // stay behind the trailer and the comparison below would fail.
    std::ofstream(path, std::ios::binary) << std::string(3'000'000, 'x');
    ASSERT_TRUE(capture::EncodeGifFile(path, frames, GifSettings{}).Ok());
    GifSettings settings;
    settings.Threads = 1;
    // The file used the default thread count and the expected bytes use one thread, so the
    // comparison also holds the encoder to the same output for both.
    EXPECT_EQ(giftest::ReadFile(path), giftest::EncodeToBytes(frames, settings));
}

}  // namespace
