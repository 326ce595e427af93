// Turns one frame into its finished GIF blocks, independently of every other frame (so frames can be coded
// on several threads and written in order).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/GifFrame.h"
#include "capture/gif/GifTimings.h"
#include "capture/gif/LzwCompressor.h"
#include "capture/gif/PaletteLookup.h"

namespace capture {

// What every frame of one file shares. Read-only while frames are being coded.
struct GifFrameSettings {
    int32_t Width = 0;  // logical screen size; every frame has it
    int32_t Height = 0;
    int32_t FrameDelay = 0;               // hundredths of a second
    const GifFrame* Watermark = nullptr;  // none when null
    int32_t SampleInterval = 10;          // quantiser sampling factor for per-frame palettes
    // The learned global palette's lookup, shared by every coding thread; null: every frame learns its own.
    std::shared_ptr<PaletteLookup> GlobalLookup;
};

struct CodedFrame {
    std::array<uint8_t, ColorQuantizer::kPaletteBytes> Palette{};  // the palette the indices refer to
    // Graphic control extension, image descriptor, local colour table (all frames but the first), image data.
    std::vector<uint8_t> Bytes;
};

// One per coding thread.
class GifFrameCoder {
public:
    // `kernel` learns and looks up the frames' own palettes.
    explicit GifFrameCoder(Kernel kernel = DefaultKernel()) : m_Kernel(kernel) {}

    // `frame` must be well formed and of the settings' size.
    void Code(const GifFrame& frame, const GifFrameSettings& settings, bool isFirst, CodedFrame& out);

    // Learning, mapping and compressing time of every frame coded so far.
    const GifTimings& Timings() const { return m_Timings; }

private:
    Kernel m_Kernel;
    std::vector<uint8_t> m_Pixels;
    std::vector<uint8_t> m_IndexedPixels;
    LzwCompressor::Tables m_LzwTables;  // made once, used by every frame this coder compresses
    GifTimings m_Timings;
};

}  // namespace capture
