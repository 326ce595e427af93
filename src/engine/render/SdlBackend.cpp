// SDL side of render/: the device (the dummy video driver headless; a resizable window with the accelerated
// renderer when SDL finds one, else the software renderer), presenting the CPU-composed frame scaled to the
// window (letterboxed by SDL_RenderSetLogicalSize, which also maps pointer input to canvas units), picture
// files in and out. Implemented: straight-alpha pictures, premultiplied drawing, tint, mirroring, bilinear
// scaled copies, read-back, rectangular clipping (masks). Left out: rotation, shaped masks, shaders.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextSystem.h"
#include "engine/render/TextureData.h"

namespace engine {

namespace {

// Set by SDL's event thread when the window must be shown again even though the frame did not change.
std::atomic<bool> gWindowDamaged{false};

// SDL calls this as each event is queued, possibly off the frame's thread, so it does no more than
// raise the atomic flag; TakeWindowDamage picks it up at the next Present. SDL ignores what an
// event watch returns, so no event is filtered out here.
int WatchWindow(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT) switch (e->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                gWindowDamaged = true;
                break;
            default:
                break;
        }
    return 1;
}

Rgba8 ToRgba8(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

// Sizes below 1 become 1, so there is always a pixel to address. pixels_ is sized from the clamped
// members, which works because they are declared before it. Zeroed words are fully transparent.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

// ---- the device ----

std::unique_ptr<RenderBackend> RenderBackend::Create(const RendererOptions& options, RenderStatus& status) {
    if (live_) {
        status = RenderStatus::Fail("a renderer is already running");
        return nullptr;
    }
    // From here on every early return destroys b, and the destructor releases just what the
    // handles and flags say was acquired, so each must be set as soon as its step succeeds.
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    b->headless_ = options.headless;
    // Must come before SDL_InitSubSystem, which picks the video driver; the 1 overrides a value
    // already in the environment.
    if (options.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        status = RenderStatus::Fail(std::string("SDL video: ") + SDL_GetError());
        return nullptr;
    }
    b->videoInit_ = true;
    if (!options.headless) {
        b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.windowWidth, options.windowHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!b->window_) {
            status = RenderStatus::Fail(std::string("SDL window: ") + SDL_GetError());
            return nullptr;
        }
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!b->renderer_) {
            Log::Warning("Renderer: no accelerated renderer, using the software renderer");
            b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!b->renderer_) {
            status = RenderStatus::Fail(std::string("SDL renderer: ") + SDL_GetError());
            return nullptr;
        }
        // SDL scales the canvas by the smaller of the two window ratios: a 540x960 window gives
        // 0.75 both ways, so no bars appear.
        SDL_RenderSetLogicalSize(b->renderer_, Renderer::CanvasWidth, Renderer::CanvasHeight);
        // SDL takes the filter from this hint when a texture is created, so it has to be set
        // before screen_ is made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Same size and word layout as the frame texture, so Present can upload rows without
        // converting them.
        b->screen_ = SDL_CreateTexture(b->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       Renderer::CanvasWidth, Renderer::CanvasHeight);
        if (!b->screen_) {
            status = RenderStatus::Fail(std::string("SDL screen texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_AddEventWatch(WatchWindow, nullptr);
        // Events sent before the watch was added were missed, so the first Present is made to hand
        // over the whole frame.
        gWindowDamaged = true;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(b->renderer_, &info);
        Log::Info(std::string("Renderer: presenting through SDL renderer ") + (info.name ? info.name : "?"));
    }
    // Not fatal: the backend still comes up, and ttfInit_ stays false so the destructor skips
    // TTF_Quit.
    if (TTF_Init() != 0)
        Log::Error(std::string("Renderer: SDL_ttf: ") + TTF_GetError());
    else
        b->ttfInit_ = true;
    // Set only once nothing can return early any more, so a failed Create leaves the place free
    // for another try.
    live_ = b.get();
    b->text_ = std::make_unique<TextSystem>(b.get());
    return b;
}

// Releases in reverse order of creation: the watch goes before the window, the text system before
// the SDL_ttf and renderer it was created after, and the texture before its renderer.
RenderBackend::~RenderBackend() {
    if (window_) SDL_DelEventWatch(WatchWindow, nullptr);
    text_.reset();
    if (screen_) SDL_DestroyTexture(screen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfInit_) TTF_Quit();
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (live_ == this) live_ = nullptr;
}

// Keeps a pointer to the list, which must stay in place while steps are recorded. Resetting the
// clip stops the last mask of one pass from cutting the next.
void RenderBackend::BeginRecording(std::vector<DrawOp>& list, const RenderTexture& target) {
    list.clear();
    recording_ = &list;
    clip_ = {0, 0, target.Width(), target.Height()};
}

// Needs a preceding BeginRecording, and no SetClip in between, for the clear to cover the whole
// target. It is not counted in drawCalls.
void RenderBackend::RecordClear(Color clear) {
    DrawOp op;
    op.kind = DrawOp::Kind::Clear;
    op.color = ToRgba8(clear);
    op.clip = clip_;
    recording_->push_back(std::move(op));
}

void RenderBackend::DrawSprite(const Sprite& sprite, int flip, float sx, float sy, float sw, float sh,
                               float px, float py, float pw, float ph, Color tint) {
    const TextureData& t = *sprite.texture;
    if (t.Width() <= 0 || t.Height() <= 0 || !recording_) return;
    DrawOp op;
    // Bit 1 mirrors left to right and bit 2 top to bottom, so 3 does both.
    op.flipX = flip & 1;
    op.flipY = flip & 2;
    op.color = ToRgba8(tint);
    op.clip = clip_;
    op.sx = sx, op.sy = sy, op.sw = sw, op.sh = sh;
    op.dx = px, op.dy = py, op.dw = pw, op.dh = ph;
    op.picture = &t;
    op.pictureId = t.Id();
    // Marked while recording, so a picture counts as in use even if the frame turns out unchanged;
    // ReleaseWhatTheLastSceneShowed frees by this number.
    t.MarkDrawn(frameNumber);
    recording_->push_back(std::move(op));
    ++stats.drawCalls;
}

void RenderBackend::DrawPixels(PixelSource src, float px, float py, Rgba8 tint,
                               std::shared_ptr<const void> owner) {
    if (!recording_) return;
    DrawOp op;
    op.color = tint;
    op.clip = clip_;
    // Source and destination sizes are equal, so a 120x32 block covers 120x32 frame pixels
    // unscaled.
    op.sw = static_cast<float>(src.width), op.sh = static_cast<float>(src.height);
    op.dx = px, op.dy = py, op.dw = op.sw, op.dh = op.sh;
    op.pixels = src.pixels;
    op.width = src.width, op.height = src.height;
    // The step shares ownership because its list outlives the frame: DrawFrame swaps it into
    // composed and compares the next frame against it.
    op.owner = std::move(owner);
    recording_->push_back(std::move(op));
    ++stats.drawCalls;
}

void RenderBackend::FillRect(float px, float py, float pw, float ph, Color color) {
    if (!recording_) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.color = ToRgba8(color);
    op.clip = clip_;
    op.dx = px, op.dy = py, op.dw = pw, op.dh = ph;
    recording_->push_back(std::move(op));
    ++stats.drawCalls;
}

void RenderBackend::Compose(RenderTexture& target, const std::vector<DrawOp>& ops) {
    compositor.Compose({target.Data(), target.Width(), target.Height()}, ops);
}

bool RenderBackend::CopyScaled(const RenderTexture& source, RenderTexture& target) {
    // Scaling in place would overwrite pixels still to be read.
    if (&source == &target) return false;
    raster_.ScaleBilinear({source.Data(), source.Width(), source.Height()},
                          {target.Data(), target.Width(), target.Height()});
    return true;
}

bool RenderBackend::ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst) {
    const int w = source.Width(), h = source.Height();
    out.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // With bottomRowFirst and a height of 1280, output row 0 comes from row 1279 and output
        // row 1279 from row 0.
        const uint32_t* row = source.Data() + static_cast<size_t>(bottomRowFirst ? h - 1 - y : y) * w;
        uint8_t* o = out.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) Unpremultiply(row[x], o + x * 4);
    }
    return true;
}

bool RenderBackend::TakeWindowDamage() {
    // The exchange reads and clears in one step, so an event arriving in between is not lost.
    return !headless_ && gWindowDamaged.exchange(false);
}

void RenderBackend::Present(const RenderTexture& frame, int top, int bottom) {
    if (headless_ || !renderer_) return;
    // Only the changed rows travel to the screen texture: a whole frame is 3.7 MB, and in the page handing it
    // over cost more than drawing what changed.
    const SDL_Rect rows{0, top, frame.Width(), bottom - top};
    // The pointer starts at the first changed row: top 100 skips 100 x 720 = 72000 words. The
    // pitch is in bytes, 2880 for a 720-pixel row. Rows outside the span keep what earlier calls
    // uploaded.
    SDL_UpdateTexture(screen_, &rows, frame.Data() + static_cast<size_t>(top) * frame.Width(),
                      frame.Width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // After a present the back buffer's contents are undefined, so the window is cleared, bars
    // included, and the whole texture copied even when few rows changed.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

// ---- Renderer parts that need SDL directly ----

RenderStatus Renderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!backend_) return RenderStatus::Fail("no renderer");
    std::vector<uint8_t> rgba;
    if (!ReadPixels(*frame_, rgba)) return RenderStatus::Fail("cannot read the frame back");
    std::error_code ec;
    // The error code keeps this from throwing; its value is not read, and a folder that could not
    // be made shows up as a failure of SavePngFile.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!SavePngFile(file, rgba.data(), CanvasWidth, CanvasHeight, &error)) return RenderStatus::Fail(error);
    return {};
}

// Null when headless, since Create opens a window only otherwise. The backend keeps ownership, so
// the pointer is no longer valid after Shutdown.
void* Renderer::NativeWindow() const {
    return backend_ ? backend_->Window() : nullptr;
}

void* Renderer::NativeRenderer() const {
    return backend_ ? backend_->Sdl() : nullptr;
}

}  // namespace engine
