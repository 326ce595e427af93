// SDL backend of render/: the device (headless software renderer on a surface, or a window with the
// accelerated renderer when SDL finds one), sprite textures, render targets, scaled copies, read-back and
// presenting. Implemented: straight-alpha blending with tint, nearest sampling of sprites on the software
// renderer (linear on accelerated ones), bilinear scaled copies, mirrored textures made once per picture.
// Left out: rotation, clipping masks, shaders.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextSystem.h"
#include "engine/render/TextureData.h"

namespace engine {

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Rect SnapRect(float x, float y, float w, float h) {
    // Edges are rounded, not sizes, so neighbouring slices and tiles meet without gaps.
    const int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
    const int x1 = static_cast<int>(std::lround(x + w)), y1 = static_cast<int>(std::lround(y + h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// ---- textures owned by engine objects ----

GpuTextures::~GpuTextures() {
    if (generation != RenderBackend::LiveGeneration()) return;  // freed with their renderer
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
}

GpuTarget::~GpuTarget() {
    if (texture && generation == RenderBackend::LiveGeneration()) SDL_DestroyTexture(texture);
}

TextureData::TextureData(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    pixels_.resize(static_cast<size_t>(std::max(width_, 0)) * std::max(height_, 0) * 4);
}

TextureData::~TextureData() = default;

void TextureData::SetGpu(std::unique_ptr<GpuTextures> gpu) {
    gpu_ = std::move(gpu);
}

uint32_t TextureData::PixelRgba(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

TextureDataPtr LoadTextureFile(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4, pixels.data() + static_cast<size_t>(y) * rgba->w * 4);
    SDL_UnlockSurface(rgba);
    auto data = std::make_shared<TextureData>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return data;
}

bool SavePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height,
                 std::string* error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0 && error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
    return rc == 0;
}

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() {
    delete gpu_;
}

// ---- the device ----

std::unique_ptr<RenderBackend> RenderBackend::Create(const RendererOptions& options, RenderStatus& status) {
    if (live_) {
        status = RenderStatus::Fail("a renderer is already running");
        return nullptr;
    }
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    b->headless_ = options.headless;
    if (options.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        status = RenderStatus::Fail(std::string("SDL video: ") + SDL_GetError());
        return nullptr;
    }
    b->videoInit_ = true;
    if (options.headless) {
        b->headlessSurface_ = SDL_CreateRGBSurfaceWithFormat(0, Renderer::CanvasWidth, Renderer::CanvasHeight,
                                                             32, SDL_PIXELFORMAT_ARGB8888);
        if (b->headlessSurface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->headlessSurface_);
    } else {
        b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.windowWidth, options.windowHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!b->window_) {
            status = RenderStatus::Fail(std::string("SDL window: ") + SDL_GetError());
            return nullptr;
        }
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        b->renderer_ =
            SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
        if (!b->renderer_) {
            Log::Warning("Renderer: no accelerated renderer, using the software renderer");
            b->renderer_ =
                SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!b->renderer_) {
        status = RenderStatus::Fail(std::string("SDL renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || options.headless;
    if (!options.headless)
        SDL_RenderSetLogicalSize(b->renderer_, Renderer::CanvasWidth, Renderer::CanvasHeight);
    if (TTF_Init() != 0) {
        Log::Error(std::string("Renderer: SDL_ttf: ") + TTF_GetError());
    } else {
        b->ttfInit_ = true;
    }
    b->generation_ = nextGeneration_++;
    live_ = b.get();
    b->text_ = std::make_unique<TextSystem>(b.get());
    Log::Info(std::string("Renderer: SDL renderer ") + (info.name ? info.name : "?"));
    return b;
}

RenderBackend::~RenderBackend() {
    text_.reset();  // text textures go while their renderer lives
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (headlessSurface_) SDL_FreeSurface(headlessSurface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfInit_) TTF_Quit();
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (live_ == this) live_ = nullptr;
}

SDL_Texture* RenderBackend::TargetTexture(RenderTexture& t) {
    GpuTarget* g = t.Gpu();
    if (g && g->generation == generation_ && g->texture) return g->texture;
    if (g && g->generation != generation_) g->texture = nullptr;  // made by a renderer that is gone
    if (!g) {
        g = new GpuTarget();
        t.SetGpu(g);
    }
    g->generation = generation_;
    g->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.Width(),
                                   t.Height());
    if (!g->texture) {
        Log::Error(std::string("Renderer: cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(g->texture, SDL_BLENDMODE_NONE);
    // Cleared once, so a fresh target reads back as transparent black.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, g->texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return g->texture;
}

SDL_Texture* RenderBackend::SpriteTexture(TextureData& data, int flip) {
    GpuTextures* g = data.Gpu();
    if (!g || g->generation != generation_) {
        auto fresh = std::make_unique<GpuTextures>();
        fresh->generation = generation_;
        g = fresh.get();
        data.SetGpu(std::move(fresh));
    }
    if (g->textures[flip]) return g->textures[flip];
    const int w = data.Width(), h = data.Height();
    if (w <= 0 || h <= 0) return nullptr;
    // ARGB8888 is the software renderer's own format: copies need no conversion.
    std::vector<Uint32> argb(static_cast<size_t>(w) * h);
    const uint8_t* src = data.Pixels().data();
    for (int y = 0; y < h; ++y) {
        const int sy = (flip & 2) ? h - 1 - y : y;
        for (int x = 0; x < w; ++x) {
            const int sx = (flip & 1) ? w - 1 - x : x;
            const uint8_t* p = src + (static_cast<size_t>(sy) * w + sx) * 4;
            argb[static_cast<size_t>(y) * w + x] =
                (Uint32(p[3]) << 24) | (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    g->textures[flip] = t;
    return t;
}

void RenderBackend::BeginPass(RenderTexture& frame, Color clear, bool clearIt) {
    SDL_SetRenderTarget(renderer_, TargetTexture(frame));
    if (clearIt) {
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderClear(renderer_);
    }
}

void RenderBackend::DrawSprite(const Sprite& sprite, int flip, float sx, float sy, float sw, float sh,
                               float px, float py, float pw, float ph, Color tint) {
    const SDL_Rect dst = SnapRect(px, py, pw, ph);
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Texture* tex = SpriteTexture(*sprite.texture, flip);
    if (!tex) return;
    const float W = static_cast<float>(sprite.texture->Width()),
                H = static_cast<float>(sprite.texture->Height());
    // The mirrored texture holds the sprite's rectangle mirrored within the whole picture.
    const float fx = (flip & 1) ? W - sx - sw : sx;
    const float fy = (flip & 2) ? H - sy - sh : sy;
    SDL_Rect src = SnapRect(fx, fy, sw, sh);
    src.w = std::max(src.w, 1);
    src.h = std::max(src.h, 1);
    SDL_SetTextureColorMod(tex, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(tex, ToByte(tint.a));
    SDL_RenderCopy(renderer_, tex, &src, &dst);
    ++stats.drawCalls;
}

void RenderBackend::FillRect(float px, float py, float pw, float ph, Color color) {
    const SDL_Rect dst = SnapRect(px, py, pw, ph);
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(renderer_, &dst);
    ++stats.drawCalls;
}

bool RenderBackend::CopyScaled(const RenderTexture& source, RenderTexture& target) {
    if (&source == &target) return false;
    SDL_Texture* src = TargetTexture(const_cast<RenderTexture&>(source));
    SDL_Texture* dst = TargetTexture(target);
    if (!src || !dst) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetTextureScaleMode(src, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_SetTextureAlphaMod(src, 255);
    SDL_SetRenderTarget(renderer_, dst);
    const bool ok = SDL_RenderCopy(renderer_, src, nullptr, nullptr) == 0;
    if (!ok) Log::Error(std::string("Renderer: scaled copy failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, previous);
    return ok;
}

bool RenderBackend::ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst) {
    SDL_Texture* tex = TargetTexture(const_cast<RenderTexture&>(source));
    if (!tex) return false;
    const int w = source.Width(), h = source.Height();
    out.resize(static_cast<size_t>(w) * h * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) == 0;
    if (!ok) Log::Error(std::string("Renderer: read-back failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, previous);
    if (ok && bottomRowFirst) {
        const size_t row = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(out.begin() + y * row, out.begin() + (y + 1) * row,
                             out.begin() + (h - 1 - y) * row);
    }
    return ok;
}

void RenderBackend::Present(RenderTexture& frame) {
    if (headless_) return;
    SDL_Texture* tex = TargetTexture(frame);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (tex) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_, tex, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

// ---- Renderer parts that need SDL directly ----

RenderStatus Renderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!backend_) return RenderStatus::Fail("no renderer");
    std::vector<uint8_t> rgba;
    if (!ReadPixels(*frame_, rgba)) return RenderStatus::Fail("cannot read the frame back");
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!SavePngFile(file, rgba.data(), CanvasWidth, CanvasHeight, &error)) return RenderStatus::Fail(error);
    return {};
}

void* Renderer::NativeWindow() const {
    return backend_ ? backend_->Window() : nullptr;
}

void* Renderer::NativeRenderer() const {
    return backend_ ? backend_->Sdl() : nullptr;
}

}  // namespace engine
