#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels of one picture file (a sprite or a whole sheet): RGBA8, top row first, kept for read-back and tests,
// plus the premultiplied copy the renderer draws from, made on first draw.
class TextureData {
public:
    TextureData(int width, int height, std::vector<uint8_t> rgba);
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // RGBA of one pixel (x from the left, y from the top); transparent black outside.
    uint32_t PixelRgba(int x, int y) const;

    // Premultiplied ARGB words for drawing (made once, on first use).
    const uint32_t* Premultiplied() const;
    // Every pixel has alpha 255 (known once Premultiplied has run).
    bool Opaque() const { return opaque_; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    mutable std::vector<uint32_t> premultiplied_;
    mutable bool opaque_ = false;
};
using TextureDataPtr = std::shared_ptr<TextureData>;

// A decoded PNG (or any format the image library reads), or nullptr when the file is missing or unreadable;
// error receives the reason.
TextureDataPtr LoadTextureFile(const std::filesystem::path& file, std::string* error = nullptr);

// Writes RGBA8 pixels (top row first) as a PNG file; false with error set on failure.
bool SavePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height,
                 std::string* error = nullptr);

}  // namespace engine
