// Reading a frame's pixels for the GIF stream: top row first, alpha dropped, the watermark blended in.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "capture/gif/GifFrame.h"
#include "capture/gif/PaletteLookup.h"

namespace capture {

// Entry k is k / 255 as a 32-bit float: the weight of a watermark pixel of alpha k.
const std::array<float, 256>& WatermarkAlphaTable();

// One channel of a frame pixel `a` under a watermark pixel `b` of weight t: a + (b - a) x t in 32-bit float,
// truncated toward zero. Built without fused multiply-add so every machine gives the same bytes.
uint8_t BlendChannel(uint8_t a, uint8_t b, float t);

// Appends the frame's R, G, B bytes, top row first, with `watermark` (none when null or empty) blended into
// the bottom-right corner. Both images must be well formed.
void AppendFramePixels(const GifFrame& frame, const GifFrame* watermark, std::vector<uint8_t>& rgb);

// The palette training buffer: frames 0, n, 2n, ... (n = framesPerColorSample > 0) without the watermark.
std::vector<uint8_t> CollectTrainingPixels(std::span<const GifFrame> frames, int32_t framesPerColorSample);

// Maps R, G, B bytes (3 per pixel) to palette indices.
void MapPixels(std::span<const uint8_t> rgb, PaletteLookup& lookup, std::vector<uint8_t>& indices);

// The same indices as AppendFramePixels followed by MapPixels, without the intermediate RGB buffer.
void MapFramePixels(const GifFrame& frame, const GifFrame* watermark, PaletteLookup& lookup,
                    std::vector<uint8_t>& indices);

}  // namespace capture
