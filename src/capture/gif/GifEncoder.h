// capture/gif/: the GIF89a encoder for recorded movies: frames in, one animated GIF file out.
//
// GifEncoder writes the file step by step (Start, BuildGlobalPalette, AddFrame..., Finish), as the recorder's
// worker thread drives it; EncodeGifFile does all of it for a whole list of frames. Frames are mapped to
// their palette and compressed on several threads when asked, and the bytes never depend on how many.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/GifFrame.h"
#include "capture/gif/GifFrameCoder.h"
#include "capture/gif/GifStatus.h"
#include "capture/gif/GifTimings.h"
#include "capture/gif/PaletteLookup.h"

namespace capture {

class GifOutput;

// Called on the encoding thread after frame `frameIndex` (0-based) of `frameCount` has been written.
using GifProgress = std::function<void(int32_t frameIndex, int32_t frameCount)>;

// One encoder writes one file at a time, on one thread: configure it, then Start, BuildGlobalPalette,
// AddFrame (or AddFrames) and Finish. Errors come back as values. Once Start has been tried, the first
// failure sticks: the partial file is removed at once, later steps return the same failure, and Finish
// reports it and makes the encoder ready for a new file. An encoder dropped before Finish removes its
// unfinished file.
class GifEncoder {
public:
    GifEncoder();  // no looping block, quality 10
    // `repeat` < 0: no looping block; 0: loop forever; n: n loops. `quality` is clamped to 1..100.
    GifEncoder(int32_t repeat, int32_t quality);
    ~GifEncoder();
    GifEncoder(GifEncoder&&) noexcept;
    GifEncoder& operator=(GifEncoder&&) noexcept;

    // Delay of every frame: milliseconds / 10 rounded to the nearest hundredth (ties to even).
    void SetDelay(int32_t milliseconds);
    // The image blended into the bottom-right corner of every frame (RGBA, bottom row first); null for none.
    // A malformed image is refused and changes nothing.
    GifStatus SetWatermark(const GifFrame* watermark);
    // 0: every frame learns its own palette; n > 0: one palette learned from every n-th frame (default 6).
    void SetFramesPerColorSample(int32_t framesPerColorSample);
    // Threads that map and compress frames in AddFrames: 0 = one per core this process may run on (its CPU
    // affinity), 1 = the calling thread only.
    void SetThreadCount(int32_t threads);
    // AVX2 or portable code for learning and the palette lookup (set it before BuildGlobalPalette); by
    // default AVX2 where the processor has it, unless PELORA_GIF_PORTABLE says otherwise. Both give the same
    // bytes.
    void SetKernel(Kernel kernel) { m_Kernel = kernel; }

    GifStatus Start(const std::string& filePath);
    GifStatus Start(std::ostream* stream);
    GifStatus BuildGlobalPalette(std::span<const GifFrame> frames);
    GifStatus AddFrame(const GifFrame* frame);
    GifStatus AddFrame(const GifFrame& frame) { return AddFrame(&frame); }
    // The same bytes as AddFrame for each frame in order, coded on the configured threads.
    GifStatus AddFrames(std::span<const GifFrame> frames, const GifProgress& progress = {});
    GifStatus Finish();

    int32_t Repeat() const { return m_Repeat; }
    int32_t FrameDelay() const { return m_FrameDelay; }
    int32_t SampleInterval() const { return m_SampleInterval; }
    int32_t FramesPerColorSample() const { return m_FramesPerColorSample; }
    int32_t ThreadCount() const { return m_ThreadCount; }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    bool HasStarted() const { return m_HasStarted; }
    // The palette of the last frame written (or the learned global one before the first frame).
    const std::array<uint8_t, ColorQuantizer::kPaletteBytes>& ColorTable() const { return m_ColorTable; }
    // Where the time of the file went, from Start until now (Finish keeps it until the next Start).
    GifTimings Timings() const;

private:
    GifStatus StartOutput(std::unique_ptr<GifOutput> output, bool shouldClose);
    GifStatus CheckFrame(const GifFrame* frame);
    GifFrameSettings FrameSettings() const;
    GifStatus WriteCodedFrame(const CodedFrame& coded);
    GifStatus Write(std::span<const uint8_t> bytes);
    GifStatus Fail(GifStatus status);
    GifStatus AddFramesInParallel(std::span<const GifFrame> frames, int32_t threads,
                                  const GifProgress& progress);
    void Reset();

    int32_t m_Width = 0;
    int32_t m_Height = 0;
    bool m_IsSizeSet = false;
    int32_t m_Repeat = -1;
    int32_t m_FrameDelay = 0;
    bool m_HasStarted = false;
    std::unique_ptr<GifOutput> m_Stream;
    bool m_ShouldCloseStream = false;
    bool m_IsFirstFrame = true;
    std::array<uint8_t, ColorQuantizer::kPaletteBytes> m_ColorTable{};
    int32_t m_SampleInterval = 10;
    int32_t m_FramesPerColorSample = 6;
    std::shared_ptr<PaletteLookup> m_GlobalLookup;  // the learned global palette's, when there is one
    GifFrame m_Watermark;                           // Width 0: no watermark
    int32_t m_ThreadCount = 1;
    Kernel m_Kernel = DefaultKernel();
    GifTimings m_Timings;  // learning and writing, and the work of coders no longer there
    GifStatus m_Failure;   // the first failure since Start was tried
    std::unique_ptr<GifFrameCoder> m_Coder;
    CodedFrame m_Coded;
};

// Everything a whole movie needs, with the recorder's defaults where it has them.
struct GifSettings {
    int32_t Repeat = 0;
    int32_t Quality = 70;
    int32_t DelayMs = 67;
    int32_t FramesPerColorSample = 6;
    const GifFrame* Watermark = nullptr;
    int32_t Threads = 0;                       // 0 = one per core
    capture::Kernel Kernel = DefaultKernel();  // AVX2 or portable code (the same bytes)
};

// Encodes `frames` into the file at `path`: Start, BuildGlobalPalette, AddFrames, Finish. On failure no file
// is left behind; an empty list is refused before any file is created. `timings`, when given, gets where
// the time went.
GifStatus EncodeGifFile(const std::string& path, std::span<const GifFrame> frames,
                        const GifSettings& settings, const GifProgress& progress = {},
                        GifTimings* timings = nullptr);

}  // namespace capture
