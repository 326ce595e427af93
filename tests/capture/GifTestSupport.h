// Helpers for the GIF encoder tests: small frames, our own reading of pixels, a giflib decode, and an
// independent LZW decoder that also reports where clear codes fall.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "capture/gif/GifEncoder.h"
#include "capture/gif/GifFrame.h"

namespace giftest {

// A frame whose pixels come from a small deterministic generator (seeded), alpha 255.
capture::GifFrame NoiseFrame(int32_t width, int32_t height, uint32_t seed, int32_t levels = 256);
capture::GifFrame SolidFrame(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

// R, G, B bytes of the frame, top row first (stored rows are bottom first), written independently of the
// encoder's own reader.
std::vector<uint8_t> TopDownRgb(const capture::GifFrame& frame);

std::vector<uint8_t> ReadFile(const std::string& path);

// Encodes through a stream, one thread unless told otherwise; fails the test on an error.
std::vector<uint8_t> EncodeToBytes(std::span<const capture::GifFrame> frames,
                                   const capture::GifSettings& settings);

struct DecodedFrame {
    int32_t Width = 0;
    int32_t Height = 0;
    bool HasLocalTable = false;
    std::vector<uint8_t> LocalTable;  // R, G, B per entry
    std::vector<uint8_t> Indices;     // top row first
    int32_t Delay = -1;
};

struct DecodedGif {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> GlobalTable;
    int32_t LoopCount = -1;  // -1: no looping block
    std::vector<DecodedFrame> Frames;
};

// Decodes with giflib. Returns an empty string on success, else giflib's error.
std::string DecodeWithGiflib(std::span<const uint8_t> bytes, DecodedGif& gif);

struct LzwTrace {
    int32_t MinCodeSize = 0;
    std::vector<uint8_t> Indices;
    std::vector<size_t> SubBlockSizes;
    // For every clear code: its position among all codes read, and the width it was read at.
    std::vector<std::pair<size_t, int32_t>> Clears;
    bool SawEnd = false;
    size_t BytesUsed = 0;  // up to and including the 0x00 terminator
    std::string Error;
};

// Decodes image data as LzwCompressor writes it: the code size byte, sub-blocks, the terminator.
LzwTrace DecodeLzw(std::span<const uint8_t> data);

}  // namespace giftest
