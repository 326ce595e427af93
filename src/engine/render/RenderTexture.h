#pragma once

#include <cstdint>

namespace engine {

struct GpuTarget;

// An off-screen RGBA8 picture the renderer can draw or copy into (the frame itself is one). Its texture is
// made on first use; it must be released on the main thread, as every engine resource.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Backend state; only the backend touches it.
    GpuTarget* Gpu() const { return gpu_; }
    void SetGpu(GpuTarget* gpu) { gpu_ = gpu; }

private:
    int width_, height_;
    GpuTarget* gpu_ = nullptr;
};

}  // namespace engine
