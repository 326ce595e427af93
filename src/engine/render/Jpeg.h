#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

enum class PixelLayout { Rgba, Rgb };

// JPEG encoding (TurboJPEG) of 8-bit pixels, top row first; quality 1..100. Empty on failure (logged).
std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height, int quality,
                                PixelLayout layout = PixelLayout::Rgba);
inline std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& rgba, int width, int height, int quality) {
    return EncodeJpeg(rgba.data(), width, height, quality, PixelLayout::Rgba);
}

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
// Decodes a JPEG stream into RGBA8, or nothing when the bytes are not a JPEG.
std::optional<DecodedImage> DecodeJpeg(const std::vector<uint8_t>& bytes);

}  // namespace engine
