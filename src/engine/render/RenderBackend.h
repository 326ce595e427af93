// Private to render/: the drawing side of the renderer. A pass is recorded as a list of drawing steps and
// composed on the CPU (Compositor), so pictures are identical headless and windowed; SDL only opens the
// window and shows the finished frame. Only the backend's .cpp files include SDL; this header only names its
// types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Compositor.h"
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

    // The drawing calls that follow append their steps to the list (emptied first), clipped to the target.
    void BeginRecording(std::vector<DrawOp>& list, const RenderTexture& target);
    void RecordClear(Color clear);
    // Limits the drawing calls that follow to a rectangle of frame pixels (the masks above an object).
    void SetClip(PixelRect clip) { clip_ = clip; }
    void DrawSprite(const Sprite& sprite, int flip, float sx, float sy, float sw, float sh, float px,
                    float py, float pw, float ph, Color tint);
    // Pixels held by owner (a text's rasterised block), drawn at their own size.
    void DrawPixels(PixelSource src, float px, float py, Rgba8 tint, std::shared_ptr<const void> owner);
    void FillRect(float px, float py, float pw, float ph, Color color);
    // Draws a recorded list into the target's bands that the compositor has marked.
    void Compose(RenderTexture& target, const std::vector<DrawOp>& ops);
    // True (once) when the window lost what it showed (exposed, resized, restored) since the last asking.
    bool TakeWindowDamage();
    void DrawText(Text& text, const DrawContext& ctx, Color color);
    Vec2 MeasureText(const std::string& text, int fontSize, float width);
    std::vector<std::string> TextLines(const std::string& text, int fontSize, float width);

    bool CopyScaled(const RenderTexture& source, RenderTexture& target);
    bool ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst);
    // Hands rows top .. bottom - 1 of the frame to the window (the rest of it still shows the frame before).
    void Present(const RenderTexture& frame, int top, int bottom);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return renderer_; }

    Renderer::Stats stats;
    uint64_t frameNumber = 0;
    // The passes of this frame and of the last composed one (a frame whose lists equal the last ones is
    // not composed again).
    std::vector<DrawOp> passes[2], composed[2];
    bool composedOnce = false;
    Compositor compositor;

private:
    RenderBackend() = default;

    SoftRaster raster_;
    std::vector<DrawOp>* recording_ = nullptr;
    PixelRect clip_;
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
