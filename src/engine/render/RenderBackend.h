// Private to render/: the drawing side of the renderer. Frames are composed on the CPU (SoftRaster), so
// pictures are identical headless and windowed; SDL only opens the window and shows the finished frame.
// Only the backend's .cpp files include SDL; this header only names its types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextSystem;

class RenderBackend {
public:
    static std::unique_ptr<RenderBackend> Create(const RendererOptions& options, RenderStatus& status);
    ~RenderBackend();

    void BeginPass(RenderTexture& target, Color clear, bool clearIt);
    // Limits the drawing calls that follow to a rectangle of frame pixels (the masks above an object).
    void SetClip(PixelRect clip) { target_.clip = clip; }
    void DrawSprite(const Sprite& sprite, int flip, float sx, float sy, float sw, float sh, float px,
                    float py, float pw, float ph, Color tint);
    void DrawPixels(PixelSource src, float px, float py, Rgba8 tint);
    void FillRect(float px, float py, float pw, float ph, Color color);
    void DrawText(Text& text, const DrawContext& ctx, Color color);
    Vec2 MeasureText(const std::string& text, int fontSize, float width);

    bool CopyScaled(const RenderTexture& source, RenderTexture& target);
    bool ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst);
    void Present(const RenderTexture& frame);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return renderer_; }

    Renderer::Stats stats;
    uint64_t frameNumber = 0;

private:
    RenderBackend() = default;

    SoftRaster raster_;
    PixelTarget target_{nullptr, 0, 0};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screen_ = nullptr;  // the frame uploaded for presenting
    bool videoInit_ = false;
    bool ttfInit_ = false;
    bool headless_ = true;
    std::unique_ptr<TextSystem> text_;
    static inline RenderBackend* live_ = nullptr;
};

}  // namespace engine
