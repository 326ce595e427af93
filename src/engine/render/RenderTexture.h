#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An off-screen RGBA8 picture the renderer can draw or copy into (the frame itself is one). Pixels are held
// by the renderer as premultiplied ARGB words, top row first; read them as RGBA bytes through
// Renderer::ReadPixels.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Backend access to the premultiplied ARGB words.
    uint32_t* Data() { return pixels_.data(); }
    const uint32_t* Data() const { return pixels_.data(); }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
