#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GpuTextures;

// Pixels of one picture file (a sprite or a whole sheet): a CPU copy in RGBA8, top row first, kept for
// read-back and tests, plus the renderer's textures made from it on first draw (one per mirroring, so that
// mirrored images are plain copies).
class TextureData {
public:
    TextureData(int width, int height, std::vector<uint8_t> rgba);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // RGBA of one pixel (x from the left, y from the top); transparent black outside.
    uint32_t PixelRgba(int x, int y) const;

    // Backend state (textures of the current renderer); only the backend touches it.
    GpuTextures* Gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuTextures> gpu);

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::unique_ptr<GpuTextures> gpu_;
};
using TextureDataPtr = std::shared_ptr<TextureData>;

// A decoded PNG (or any format the image library reads), or nullptr when the file is missing or unreadable;
// error receives the reason.
TextureDataPtr LoadTextureFile(const std::filesystem::path& file, std::string* error = nullptr);

// Writes RGBA8 pixels (top row first) as a PNG file; false with error set on failure.
bool SavePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height,
                 std::string* error = nullptr);

}  // namespace engine
