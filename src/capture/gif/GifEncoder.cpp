/*
 * Writes a GIF89a stream: the signature at the start, the screen descriptor, palette and optional
 * loop block with the first frame, then the coded frames in order, and a trailer. The calls run
 * Start, BuildGlobalPalette if one palette is to serve the whole gif, AddFrame or AddFrames, then
 * Finish, which readies the encoder for another gif. Frames are coded by a GifFrameCoder on the
 * calling thread or by one per worker, but only the calling thread writes. The first failure after
 * Start discards the output and is returned by later frame calls until Finish hands it over and
 * clears it.
 */
#include "capture/gif/GifEncoder.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "base/UsableCores.h"
#include "capture/gif/GifOutput.h"
#include "capture/gif/GifPixels.h"

namespace capture {

namespace {

constexpr int32_t kMaxSide = 0xFFFF;  // sizes are 16-bit fields in the stream

const char* const kNullFrame = "Can't add a null frame to the gif.";
const char* const kNotStarted = "Call Start() before adding frames to the gif.";
const char* const kFinishNotStarted = "Can't finish a non-started gif.";
const char* const kNullStream = "Stream is null.";

// Low byte first, as gif fields are stored: 300 (0x012C) goes out as 0x2C, 0x01. Higher bits are
// dropped, so callers keep values within 0..65535.
void PutShort(std::vector<uint8_t>& out, int32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

std::string SizeText(int32_t width, int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// `what` is the subject of both messages, so it is passed capitalised and without a full stop. The
// mismatch test comes first, so the size limit is reported only for an image that is otherwise
// well formed.
GifStatus CheckImage(const GifFrame& image, const char* what) {
    if (image.Width <= 0 || image.Height <= 0 || !image.IsWellFormed()) {
        return GifStatus::Fail(GifError::InvalidArgument, std::string(what) +
                                                              "'s pixels don't match its size of " +
                                                              SizeText(image.Width, image.Height) + ".");
    }
    if (image.Width > kMaxSide || image.Height > kMaxSide) {
        return GifStatus::Fail(GifError::InvalidArgument,
                               std::string(what) + " of " + SizeText(image.Width, image.Height) +
                                   " is larger than a gif can be (65535 x 65535).");
    }
    return GifStatus::Success();
}

int32_t ResolveThreads(int32_t threads) {
    return threads > 0 ? threads : base::UsableCores();
}

}  // namespace

GifEncoder::GifEncoder() = default;

GifEncoder::GifEncoder(int32_t repeat, int32_t quality) {
    // A negative repeat leaves the member's default in place.
    if (repeat >= 0) m_Repeat = repeat;
    // This is the quantiser's sample factor, so lower is finer: 1 learns from every pixel, 100
    // from the fewest.
    m_SampleInterval = std::clamp(quality, 1, 100);
}

// Finish resets the stream, so one still held here belongs to an unfinished gif, which is
// discarded rather than left half written.
GifEncoder::~GifEncoder() {
    if (m_Stream) m_Stream->Discard();
}

GifEncoder::GifEncoder(GifEncoder&&) noexcept = default;
// An unfinished gif of this encoder is discarded before its stream is replaced. Members are moved
// by hand, so a new field has to be added to this list or it keeps its old value after an
// assignment.
GifEncoder& GifEncoder::operator=(GifEncoder&& other) noexcept {
    if (this != &other) {
        if (m_Stream) m_Stream->Discard();
        m_Width = other.m_Width;
        m_Height = other.m_Height;
        m_IsSizeSet = other.m_IsSizeSet;
        m_Repeat = other.m_Repeat;
        m_FrameDelay = other.m_FrameDelay;
        // The source's stream and coder are moved away below, so it must read as not started, or
        // AddFrame would go on to use a coder it no longer has.
        m_HasStarted = std::exchange(other.m_HasStarted, false);
        m_Stream = std::move(other.m_Stream);
        m_ShouldCloseStream = other.m_ShouldCloseStream;
        m_IsFirstFrame = other.m_IsFirstFrame;
        m_ColorTable = other.m_ColorTable;
        m_SampleInterval = other.m_SampleInterval;
        m_FramesPerColorSample = other.m_FramesPerColorSample;
        m_GlobalLookup = std::move(other.m_GlobalLookup);
        m_Watermark = std::move(other.m_Watermark);
        m_ThreadCount = other.m_ThreadCount;
        m_Kernel = other.m_Kernel;
        m_Timings = other.m_Timings;
        m_Failure = std::move(other.m_Failure);
        m_Coder = std::move(other.m_Coder);
        m_Coded = std::move(other.m_Coded);
    }
    return *this;
}

void GifEncoder::SetDelay(int32_t milliseconds) {
    // Computed in 32-bit float and rounded half to even, as the delay field has always been filled.
    const float hundredths = std::nearbyint(static_cast<float>(milliseconds) / 10.0f);
    // Half to even gives 25 ms -> 2.5 -> 2 and 35 ms -> 3.5 -> 4. Clamping comes before the cast
    // so that the value fits the 16-bit field: negative delays become 0 and anything above 655350
    // ms becomes 65535.
    m_FrameDelay = static_cast<int32_t>(std::clamp(hundredths, 0.0f, static_cast<float>(kMaxSide)));
}

GifStatus GifEncoder::SetWatermark(const GifFrame* watermark) {
    // Null is accepted and changes nothing: a watermark set earlier stays.
    if (watermark == nullptr) return GifStatus::Success();
    if (GifStatus status = CheckImage(*watermark, "The watermark"); !status) return status;
    WatermarkAlphaTable();
    m_Watermark = *watermark;
    return GifStatus::Success();
}

void GifEncoder::SetFramesPerColorSample(int32_t framesPerColorSample) {
    // 0 (or less) means no shared palette: BuildGlobalPalette then does nothing and frames are
    // coded without a global lookup.
    m_FramesPerColorSample = std::max(0, framesPerColorSample);
}

void GifEncoder::SetThreadCount(int32_t threads) {
    // 0 lets ResolveThreads take the number of usable cores when AddFrames runs.
    m_ThreadCount = std::max(0, threads);
}

GifStatus GifEncoder::Start(const std::string& filePath) {
    if (m_HasStarted) return GifStatus::Fail(GifError::InvalidState, "The gif has already been started.");
    m_Failure = {};
    std::unique_ptr<GifOutput> output;
    if (GifStatus status = GifOutput::OpenFile(filePath, output); !status) {
        // Kept although nothing has started, so that the calls that follow report why the file
        // could not be opened. m_HasStarted stays false, so Start may be tried again at once.
        m_Failure = status;
        return status;
    }
    return StartOutput(std::move(output), true);
}

GifStatus GifEncoder::Start(std::ostream* stream) {
    if (stream == nullptr) return GifStatus::Fail(GifError::InvalidArgument, kNullStream);
    if (m_HasStarted) return GifStatus::Fail(GifError::InvalidState, "The gif has already been started.");
    m_Failure = {};
    return StartOutput(GifOutput::ForStream(*stream), false);
}

GifStatus GifEncoder::StartOutput(std::unique_ptr<GifOutput> output, bool shouldClose) {
    m_Stream = std::move(output);
    // Set before the header is written: Fail records an error and drops the stream only for a
    // started gif.
    m_HasStarted = true;
    m_ShouldCloseStream = shouldClose;
    m_Coder = std::make_unique<GifFrameCoder>(m_Kernel);
    // Timings begin anew with each gif, so a palette learned before Start is not counted.
    m_Timings = {};
    static constexpr uint8_t kHeader[] = {'G', 'I', 'F', '8', '9', 'a'};
    return Write(kHeader);
}

// The first failure wins: it is stored, the output is discarded at once, and later failures return
// the stored one. m_HasStarted stays true, so a new Start is refused until Finish has been called.
GifStatus GifEncoder::Fail(GifStatus status) {
    if (!m_HasStarted && m_Failure.Ok()) return status;  // nothing written yet: the caller may go on
    if (m_Failure.Ok()) m_Failure = status;
    if (m_Stream) {
        m_Stream->Discard();
        m_Stream.reset();
    }
    return m_Failure;
}

GifStatus GifEncoder::Write(std::span<const uint8_t> bytes) {
    // After a failure the stream is gone too, and Fail then returns that earlier failure instead
    // of this message.
    if (!m_Stream) return Fail(GifStatus::Fail(GifError::InvalidState, kNotStarted));
    GifStopwatch stopwatch(m_Timings.WritingMs);
    if (GifStatus status = m_Stream->Write(bytes); !status) return Fail(status);
    return GifStatus::Success();
}

GifTimings GifEncoder::Timings() const {
    GifTimings timings = m_Timings;
    // The live coder keeps its own times, added here on each reading. Reset folds them into
    // m_Timings as it drops the coder, so they are not counted twice.
    if (m_Coder) timings += m_Coder->Timings();
    return timings;
}

GifStatus GifEncoder::BuildGlobalPalette(std::span<const GifFrame> frames) {
    if (m_FramesPerColorSample == 0) return GifStatus::Success();
    if (!m_Failure.Ok()) return m_Failure;
    if (frames.empty()) {
        return Fail(GifStatus::Fail(GifError::InvalidArgument, "Can't learn a palette from no frames."));
    }
    // Only the frames that are sampled are checked: with a step of 5 these are 0, 5, 10 and so on.
    // The others are checked when they are added.
    for (size_t i = 0; i < frames.size(); i += static_cast<size_t>(m_FramesPerColorSample)) {
        if (GifStatus status = CheckImage(frames[i], "The frame"); !status) return Fail(status);
        if (frames[i].Width != frames[0].Width || frames[i].Height != frames[0].Height) {
            return Fail(GifStatus::Fail(GifError::InvalidArgument,
                                        "The frames to learn the palette from differ in size."));
        }
    }
    GifStopwatch stopwatch(m_Timings.LearningMs);
    // The quantiser holds only a view of these bytes, which are freed on return, so Process has to
    // run within this method.
    const std::vector<uint8_t> training = CollectTrainingPixels(frames, m_FramesPerColorSample);
    auto quantizer = std::make_shared<ColorQuantizer>(training, m_SampleInterval, m_Kernel);
    m_ColorTable = quantizer->Process();
    m_GlobalLookup = std::make_shared<PaletteLookup>(std::move(quantizer), m_Kernel);
    return GifStatus::Success();
}

GifStatus GifEncoder::CheckFrame(const GifFrame* frame) {
    if (frame == nullptr) return GifStatus::Fail(GifError::InvalidArgument, kNullFrame);
    if (GifStatus status = CheckImage(*frame, "The frame"); !status) return status;
    // The size is compared only once a first frame has fixed it; this method itself changes
    // nothing.
    if (m_IsSizeSet && (frame->Width != m_Width || frame->Height != m_Height)) {
        return GifStatus::Fail(GifError::InvalidArgument,
                               "The frame is " + SizeText(frame->Width, frame->Height) + " but the gif is " +
                                   SizeText(m_Width, m_Height) + ".");
    }
    // The lookup outlives Reset, so a palette learned once also serves later gifs of the same
    // encoder.
    if (m_FramesPerColorSample > 0 && !m_GlobalLookup) {
        return GifStatus::Fail(GifError::InvalidState,
                               "Call BuildGlobalPalette() before adding frames to the gif.");
    }
    return GifStatus::Success();
}

// Call after the size is fixed. The settings point at this encoder's own watermark, so it must be
// neither moved nor given another watermark while a coder uses them.
GifFrameSettings GifEncoder::FrameSettings() const {
    GifFrameSettings settings;
    settings.Width = m_Width;
    settings.Height = m_Height;
    settings.FrameDelay = m_FrameDelay;
    settings.Watermark = m_Watermark.Width > 0 ? &m_Watermark : nullptr;
    settings.SampleInterval = m_SampleInterval;
    if (m_FramesPerColorSample > 0) settings.GlobalLookup = m_GlobalLookup;
    return settings;
}

GifStatus GifEncoder::AddFrame(const GifFrame* frame) {
    if (!m_Failure.Ok()) return m_Failure;
    if (frame == nullptr) return Fail(GifStatus::Fail(GifError::InvalidArgument, kNullFrame));
    // Returned without Fail and so not remembered: the caller may still call Start and go on.
    if (!m_HasStarted) return GifStatus::Fail(GifError::InvalidState, kNotStarted);
    if (GifStatus status = CheckFrame(frame); !status) return Fail(status);
    if (!m_IsSizeSet) {
        m_Width = frame->Width;
        m_Height = frame->Height;
        m_IsSizeSet = true;
    }
    try {
        m_Coder->Code(*frame, FrameSettings(), m_IsFirstFrame, m_Coded);
    } catch (const std::bad_alloc&) {
        return Fail(GifStatus::Fail(GifError::Io, "Out of memory while encoding the gif."));
    }
    return WriteCodedFrame(m_Coded);
}

GifStatus GifEncoder::WriteCodedFrame(const CodedFrame& coded) {
    // The size and the palette are known only now, so the stream's head waits for the first frame,
    // whose palette becomes the global table.
    if (m_IsFirstFrame) {
        std::vector<uint8_t> head;
        // 7 bytes of screen descriptor, the palette, and 19 for the loop block: 16 fixed bytes, 2
        // for the count and 1 terminator.
        head.reserve(7 + coded.Palette.size() + 19);
        // Logical screen descriptor: global table of 256 entries, 8-bit colour resolution, not sorted.
        PutShort(head, m_Width);
        PutShort(head, m_Height);
        // 0xF7 is 1 111 0 111 in bits, the last three giving 2^(7+1) = 256 entries. The two zeros
        // are the background colour index and the pixel aspect ratio.
        head.insert(head.end(), {0xF7, 0x00, 0x00});
        head.insert(head.end(), coded.Palette.begin(), coded.Palette.end());
        // 0 asks for endless looping; a negative value leaves the block out.
        if (m_Repeat >= 0) {
            head.insert(head.end(), {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0',
                                     0x03, 0x01});
            PutShort(head, m_Repeat);
            head.push_back(0x00);
        }
        if (GifStatus status = Write(head); !status) return status;
    }
    if (GifStatus status = Write(coded.Bytes); !status) return status;
    m_ColorTable = coded.Palette;
    // Cleared only after both writes succeed, so the head goes out once per gif.
    m_IsFirstFrame = false;
    return GifStatus::Success();
}

GifStatus GifEncoder::AddFrames(std::span<const GifFrame> frames, const GifProgress& progress) {
    if (!m_Failure.Ok()) return m_Failure;
    if (!m_HasStarted) return GifStatus::Fail(GifError::InvalidState, kNotStarted);
    const int32_t count = static_cast<int32_t>(frames.size());
    // No more threads than frames: 8 threads for 3 frames become 3. An empty list gives 0 and
    // falls through the loop to success.
    const int32_t threads = std::min(ResolveThreads(m_ThreadCount), count);
    if (threads > 1) return AddFramesInParallel(frames, threads, progress);
    for (int32_t i = 0; i < count; ++i) {
        if (GifStatus status = AddFrame(&frames[i]); !status) return status;
        // Called after the frame is written, with its zero-based index, so the last call is (count
        // - 1, count).
        if (progress) progress(i, count);
    }
    return GifStatus::Success();
}

// Worker threads code frames in any order (at most a few ahead of the writer, to bound memory); this thread
// writes them strictly in order, so the file is the one the sequential path writes.
GifStatus GifEncoder::AddFramesInParallel(std::span<const GifFrame> frames, int32_t threads,
                                          const GifProgress& progress) {
    // All frames are checked before any is coded, so the workers need no checks and the size is
    // fixed before the settings are taken.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (GifStatus status = CheckFrame(&frames[i]); !status) return Fail(status);
        if (!m_IsSizeSet) {
            m_Width = frames[i].Width;
            m_Height = frames[i].Height;
            m_IsSizeSet = true;
        }
    }

    const size_t count = frames.size();
    // With 4 threads the window is 8: while frame 0 has yet to be taken by the writer, frames 0 to
    // 7 may be started and frame 8 waits.
    const size_t window = static_cast<size_t>(threads) * 2;
    const GifFrameSettings settings = FrameSettings();
    // Copied before the workers start, because WriteCodedFrame changes m_IsFirstFrame while they
    // run.
    const bool firstIsFirst = m_IsFirstFrame;

    std::mutex mutex;
    std::condition_variable changed;
    // Slot i is filled by a worker and emptied by the writer. The mutex guards the slots as well
    // as next, written, stop, outOfMemory and coders.
    std::vector<std::unique_ptr<CodedFrame>> done(count);
    size_t next = 0;
    size_t written = 0;
    bool stop = false;
    bool outOfMemory = false;

    GifTimings coders;  // what the workers' coders spent, added up under the lock
    auto work = [&] {
        try {
            GifFrameCoder coder(m_Kernel);
            // The coder's time counts once it has coded its last frame, whichever way the loop ends.
            struct Report {
                GifFrameCoder& coder;
                std::mutex& mutex;
                GifTimings& total;
                // Declared after the coder, so it is destroyed before it. The mutex is free by
                // then: a return releases the inner lock first, and the catch block locks only
                // after unwinding.
                ~Report() {
                    std::lock_guard lock(mutex);
                    total += coder.Timings();
                }
            } report{coder, mutex, coders};
            for (;;) {
                size_t index;
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || next >= count || next < written + window; });
                    if (stop || next >= count) return;
                    index = next++;
                }
                auto coded = std::make_unique<CodedFrame>();
                // Coded outside the lock, so that workers run side by side. Only frame 0 of a gif
                // with nothing written yet is coded as the first.
                coder.Code(frames[index], settings, firstIsFirst && index == 0, *coded);
                std::lock_guard lock(mutex);
                done[index] = std::move(coded);
                changed.notify_all();
            }
        } catch (const std::bad_alloc&) {
            std::lock_guard lock(mutex);
            // An exception leaving a thread would end the program, so it is turned into a flag
            // that the writer reports. The other workers stop after their current frame.
            outOfMemory = true;
            stop = true;
            changed.notify_all();
        }
    };

    std::vector<std::thread> workers;
    try {
        for (int32_t t = 0; t < threads; ++t) workers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those that started do the work; none at all means this thread does.
        if (workers.empty()) {
            // No worker exists here, so there is nothing to stop or join before returning.
            for (size_t i = 0; i < count; ++i) {
                if (GifStatus status = AddFrame(&frames[i]); !status) return status;
                if (progress) progress(static_cast<int32_t>(i), static_cast<int32_t>(count));
            }
            return GifStatus::Success();
        }
    }

    GifStatus result;
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<CodedFrame> coded;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done[i] != nullptr || outOfMemory; });
            // An empty slot after the wait means memory ran out. Frames already coded are still
            // taken in order up to the first gap.
            if (!done[i]) break;
            coded = std::move(done[i]);
            // Advances when the frame is taken, not once it is in the stream: after frame 0 with a
            // window of 8, frame 8 may start while frame 0 is being written.
            written = i + 1;
            changed.notify_all();
        }
        result = WriteCodedFrame(*coded);
        if (!result) break;
        if (progress) progress(static_cast<int32_t>(i), static_cast<int32_t>(count));
    }
    {
        std::lock_guard lock(mutex);
        // Needed on every way out of the loop: after a failed write `written` no longer advances,
        // and workers waiting for the window would never wake for the join.
        stop = true;
        changed.notify_all();
    }
    for (auto& worker : workers) worker.join();
    m_Timings += coders;  // only now: this thread writes its own part of m_Timings meanwhile
    // A write failure has already been recorded by Fail and takes precedence.
    if (outOfMemory && result.Ok()) {
        return Fail(GifStatus::Fail(GifError::Io, "Out of memory while encoding the gif."));
    }
    return result;
}

GifStatus GifEncoder::Finish() {
    // Checked before m_HasStarted, so a file that could not be opened is reported as that failure
    // and not as a gif that was never started.
    if (!m_Failure.Ok()) {
        GifStatus failure = std::move(m_Failure);
        m_Failure = {};
        Reset();
        return failure;
    }
    if (!m_HasStarted) return GifStatus::Fail(GifError::InvalidState, kFinishNotStarted);
    static constexpr uint8_t kTrailer[] = {0x3B};
    GifStatus status = Write(kTrailer);
    if (status && m_Stream) {
        GifStopwatch stopwatch(m_Timings.WritingMs);
        status = m_Stream->Close();
    }
    // A failed write has already dropped the stream through Fail; one still held here failed to
    // close, and its output is discarded.
    if (!status && m_Stream) m_Stream->Discard();
    m_Failure = {};
    Reset();
    return status;
}

// Clears what belongs to one gif. Repeat, delay, watermark, sampling and the learned palette stay
// for the next, and the timings can be read until the next Start.
void GifEncoder::Reset() {
    m_HasStarted = false;
    m_Stream.reset();
    m_ShouldCloseStream = false;
    m_IsFirstFrame = true;
    m_IsSizeSet = false;
    m_Width = 0;
    m_Height = 0;
    if (m_Coder) m_Timings += m_Coder->Timings();
    m_Coder.reset();
    m_Coded = {};
}

// Pixels of the recorder's frames are not changed while the file is written, so the list is read in place.
GifStatus EncodeGifFile(const std::string& path, std::span<const GifFrame> frames,
                        const GifSettings& settings, const GifProgress& progress, GifTimings* timings) {
    // Tested before Start, so an empty list does not touch the file at `path`.
    if (frames.empty()) {
        return GifStatus::Fail(GifError::InvalidArgument, "There are no frames to write to the gif.");
    }
    GifEncoder encoder(settings.Repeat, settings.Quality);
    encoder.SetDelay(settings.DelayMs);
    if (GifStatus status = encoder.SetWatermark(settings.Watermark); !status) return status;
    encoder.SetFramesPerColorSample(settings.FramesPerColorSample);
    encoder.SetThreadCount(settings.Threads);
    // Set before Start and BuildGlobalPalette, which hand the kernel to the coder and the
    // quantiser they create.
    encoder.SetKernel(settings.Kernel);
    GifStatus status = encoder.Start(path);
    if (status) status = encoder.BuildGlobalPalette(frames);
    if (status) status = encoder.AddFrames(frames, progress);
    // Called after a failure as well, to clear the encoder's state. The failed step's own status
    // is what gets returned; Finish's counts only if all steps succeeded.
    GifStatus finished = encoder.Finish();
    // Read after Finish, so that closing the file is included.
    if (timings) *timings = encoder.Timings();
    return status ? finished : status;
}

}  // namespace capture
