// Private to render/: the SDL side of drawing. Only the backend's .cpp files include SDL; this header only
// names its types.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TextSystem;

// Textures made from a TextureData for one renderer: one per mirroring (bit 0 horizontal, bit 1 vertical).
struct GpuTextures {
    uint64_t generation = 0;
    SDL_Texture* textures[4] = {nullptr, nullptr, nullptr, nullptr};
    ~GpuTextures();
};

struct GpuTarget {
    uint64_t generation = 0;
    SDL_Texture* texture = nullptr;
    ~GpuTarget();
};

class RenderBackend {
public:
    static std::unique_ptr<RenderBackend> Create(const RendererOptions& options, RenderStatus& status);
    ~RenderBackend();

    // The live backend and its generation: textures made by an earlier (destroyed) renderer carry an older
    // generation and are neither used nor freed (SDL freed them with their renderer).
    static RenderBackend* Live() { return live_; }
    static uint64_t LiveGeneration() { return live_ ? live_->generation_ : 0; }

    void BeginPass(RenderTexture& frame, Color clear, bool clearIt);
    void DrawSprite(const Sprite& sprite, int flip, float sx, float sy, float sw, float sh, float px,
                    float py, float pw, float ph, Color tint);
    void FillRect(float px, float py, float pw, float ph, Color color);
    void DrawText(Text& text, const DrawContext& ctx, Color color);
    Vec2 MeasureText(const std::string& text, int fontSize, float width);

    bool CopyScaled(const RenderTexture& source, RenderTexture& target);
    bool ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst);
    void Present(RenderTexture& frame);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return renderer_; }
    SDL_Texture* TargetTexture(RenderTexture& t);

    Renderer::Stats stats;
    uint64_t frameNumber = 0;

private:
    RenderBackend() = default;
    SDL_Texture* SpriteTexture(TextureData& data, int flip);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* headlessSurface_ = nullptr;
    bool videoInit_ = false;
    bool ttfInit_ = false;
    bool headless_ = true;
    bool software_ = true;
    uint64_t generation_ = 0;
    std::unique_ptr<TextSystem> text_;
    friend class TextSystem;
    static inline RenderBackend* live_ = nullptr;
    static inline uint64_t nextGeneration_ = 1;
};

}  // namespace engine
