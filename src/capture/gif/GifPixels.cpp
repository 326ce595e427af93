// Compiled with -ffp-contract=off: the watermark blend must round the same way on every machine.
#include "capture/gif/GifPixels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace capture {

namespace {

bool HasWatermark(const GifFrame* watermark) {
    return watermark != nullptr && watermark->Width > 0 && watermark->Height > 0;
}

uint32_t Pack(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
}

// Packs stored row y of the frame into `row` (R | G << 8 | B << 16, any top byte), blending the watermark
// over its bottom-right corner. Where the byte order allows, an RGBA pixel already is such a word (its alpha
// in the top byte), and the row is one copy.
void PackRow(const GifFrame& frame, const GifFrame* watermark, int32_t y, uint32_t* row) {
    const int32_t width = frame.Width;
    const uint8_t* src = frame.Data.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(row, src, static_cast<size_t>(width) * 4);
    } else {
        for (int32_t x = 0; x < width; ++x) row[x] = Pack(src + 4 * static_cast<size_t>(x));
    }
    if (!HasWatermark(watermark) || y >= watermark->Height) return;

    const auto& alpha = WatermarkAlphaTable();
    const int32_t offset = width - watermark->Width;  // negative when the watermark is wider than the frame
    const uint8_t* mark = watermark->Data.data() + static_cast<size_t>(y) * watermark->Width * 4;
    for (int32_t x = std::max(0, offset); x < width; ++x) {
        const uint8_t* a = src + 4 * static_cast<size_t>(x);
        const uint8_t* b = mark + 4 * static_cast<size_t>(x - offset);
        const float t = alpha[b[3]];
        const uint8_t blended[3] = {BlendChannel(a[0], b[0], t), BlendChannel(a[1], b[1], t),
                                    BlendChannel(a[2], b[2], t)};
        row[x] = Pack(blended);
    }
}

// Frames are read from their last stored row up, against the direction the processor reads memory ahead
// in, and a row is only 1 KB: without being asked for ahead, each row would wait for main memory. Asking
// for the next one while this one is worked on hides most of that wait.
void PrefetchRow(const GifFrame& frame, int32_t y) {
    const size_t rowBytes = static_cast<size_t>(frame.Width) * 4;
    const uint8_t* row = frame.Data.data() + static_cast<size_t>(y) * rowBytes;
    for (size_t at = 0; at < rowBytes; at += 64) __builtin_prefetch(row + at);
}

}  // namespace

const std::array<float, 256>& WatermarkAlphaTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int k = 0; k < 256; ++k) t[k] = static_cast<float>(k) / 255.0f;
        return t;
    }();
    return table;
}

uint8_t BlendChannel(uint8_t a, uint8_t b, float t) {
    const float fa = static_cast<float>(a);
    const float diff = static_cast<float>(static_cast<int32_t>(b) - static_cast<int32_t>(a));
    const float product = diff * t;
    return static_cast<uint8_t>(static_cast<int32_t>(fa + product));
}

void AppendFramePixels(const GifFrame& frame, const GifFrame* watermark, std::vector<uint8_t>& rgb) {
    const int32_t width = frame.Width;
    std::vector<uint32_t> row(static_cast<size_t>(width));
    size_t at = rgb.size();
    rgb.resize(at + 3 * static_cast<size_t>(width) * static_cast<size_t>(frame.Height));
    uint8_t* out = rgb.data() + at;
    for (int32_t y = frame.Height - 1; y >= 0; --y) {
        if (y > 0) PrefetchRow(frame, y - 1);
        PackRow(frame, watermark, y, row.data());
        for (int32_t x = 0; x < width; ++x) {
            *out++ = static_cast<uint8_t>(row[x]);
            *out++ = static_cast<uint8_t>(row[x] >> 8);
            *out++ = static_cast<uint8_t>(row[x] >> 16);
        }
    }
}

std::vector<uint8_t> CollectTrainingPixels(std::span<const GifFrame> frames, int32_t framesPerColorSample) {
    std::vector<uint8_t> rgb;
    if (frames.empty() || framesPerColorSample <= 0) return rgb;
    const size_t step = static_cast<size_t>(framesPerColorSample);
    const size_t frameBytes =
        3 * static_cast<size_t>(frames[0].Width) * static_cast<size_t>(frames[0].Height);
    rgb.reserve(frameBytes * ((frames.size() + step - 1) / step));
    for (size_t i = 0; i < frames.size(); i += step) AppendFramePixels(frames[i], nullptr, rgb);
    return rgb;
}

void MapPixels(std::span<const uint8_t> rgb, PaletteLookup& lookup, std::vector<uint8_t>& indices) {
    const size_t count = rgb.size() / 3;
    indices.resize(count);
    constexpr size_t kChunk = 1024;
    uint32_t colors[kChunk];
    for (size_t at = 0; at < count; at += kChunk) {
        const size_t n = std::min(kChunk, count - at);
        for (size_t i = 0; i < n; ++i) colors[i] = Pack(rgb.data() + 3 * (at + i));
        lookup.MapColors(colors, n, indices.data() + at);
    }
}

void MapFramePixels(const GifFrame& frame, const GifFrame* watermark, PaletteLookup& lookup,
                    std::vector<uint8_t>& indices) {
    const size_t width = static_cast<size_t>(frame.Width);
    std::vector<uint32_t> row(width);
    indices.resize(width * static_cast<size_t>(frame.Height));
    uint8_t* out = indices.data();
    for (int32_t y = frame.Height - 1; y >= 0; --y) {
        if (y > 0) PrefetchRow(frame, y - 1);
        PackRow(frame, watermark, y, row.data());
        lookup.MapColors(row.data(), width, out);
        out += width;
    }
}

}  // namespace capture
