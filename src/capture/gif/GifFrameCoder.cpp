#include "capture/gif/GifFrameCoder.h"

#include "capture/gif/GifPixels.h"

namespace capture {

namespace {

constexpr int32_t kColorDepth = 8;

void PutShort(std::vector<uint8_t>& out, int32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

void GifFrameCoder::Code(const GifFrame& frame, const GifFrameSettings& settings, bool isFirst,
                         CodedFrame& out) {
    GifStopwatch stopwatch(m_Timings.MappingMs);
    if (settings.GlobalLookup) {
        MapFramePixels(frame, settings.Watermark, *settings.GlobalLookup, m_IndexedPixels);
        out.Palette = settings.GlobalLookup->Quantizer().Palette();
    } else {
        // A palette of its own, learned from this frame as it will be shown (watermark included).
        m_Pixels.clear();
        AppendFramePixels(frame, settings.Watermark, m_Pixels);
        stopwatch.Lap(&m_Timings.LearningMs);
        auto quantizer = std::make_shared<ColorQuantizer>(m_Pixels, settings.SampleInterval, m_Kernel);
        out.Palette = quantizer->Process();
        stopwatch.Lap(&m_Timings.MappingMs);
        PaletteLookup lookup(std::move(quantizer), m_Kernel);
        MapPixels(m_Pixels, lookup, m_IndexedPixels);
    }
    stopwatch.Lap(&m_Timings.CompressingMs);

    auto& bytes = out.Bytes;
    bytes.clear();

    // Graphic control extension: no disposal method, no user input, no transparency.
    bytes.insert(bytes.end(), {0x21, 0xF9, 0x04, 0x00});
    PutShort(bytes, settings.FrameDelay);
    bytes.insert(bytes.end(), {0x00, 0x00});

    // Image descriptor: the whole screen; the first frame uses the global table, later ones their own.
    bytes.push_back(0x2C);
    PutShort(bytes, 0);
    PutShort(bytes, 0);
    PutShort(bytes, settings.Width);
    PutShort(bytes, settings.Height);
    bytes.push_back(isFirst ? 0x00 : 0x87);
    if (!isFirst) bytes.insert(bytes.end(), out.Palette.begin(), out.Palette.end());

    LzwCompressor compressor(settings.Width, settings.Height, m_IndexedPixels, kColorDepth, &m_LzwTables);
    compressor.Encode(bytes);
}

}  // namespace capture
