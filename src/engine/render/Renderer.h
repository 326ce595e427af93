#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Engine;
class RenderBackend;
class Scene;

// A result that crosses the renderer's boundary (devices, files): ok, or the reason it failed.
struct RenderStatus {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static RenderStatus Fail(std::string why) { return {false, std::move(why)}; }
};

struct RendererOptions {
    // Headless: the dummy video driver and the software renderer, nothing on screen, identical pictures.
    bool headless = true;
    int windowWidth = 540, windowHeight = 960;
    std::string title = "PeloraStory";
    bool vsync = true;
    // Pictures opened from files are decoded by background workers once the first frame is drawn, in the
    // order they were opened, so that windows and tabs opened later find them ready (an interactive window
    // wants this; headless runs decode each picture when it is first drawn or read).
    bool decodeAhead = false;
};

// Moments in the frame at which captures may copy the frame texture.
enum class CapturePoint : unsigned {
    AfterWorld = 1,    // the game camera's world only: what the game camera saw
    AfterOverlay = 2,  // the whole screen
};
constexpr CapturePoint operator|(CapturePoint a, CapturePoint b) {
    return static_cast<CapturePoint>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasPoint(CapturePoint set, CapturePoint p) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(p)) != 0;
}

// The frame's drawing: every frame both passes go into one frame texture of the canvas size (world roots,
// then overlay roots, each tree in sibling order), which is then presented to the window and from which
// every capture reads. One renderer at a time; SDL lives only behind it.
class Renderer {
public:
    static constexpr int CanvasWidth = 720;
    static constexpr int CanvasHeight = 1280;

    using CaptureHook = std::function<void(CapturePoint point, RenderTexture& frame)>;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The live renderer (the one initialised last), or nullptr.
    static Renderer* Instance() { return instance_; }

    RenderStatus Init(const RendererOptions& options = {});
    void Shutdown();
    bool Initialized() const { return backend_ != nullptr; }
    bool Headless() const { return options_.headless; }

    // Hooks drawing and presenting into the engine's frame loop and teaches the tweens how to fade
    // (opacity group first, else image or text).
    void Attach(Engine& engine);

    // Draws both passes into the frame texture, running the capture hooks after each pass. A frame that
    // would show exactly what the frame texture holds (nothing moved, changed, appeared or went) is not
    // drawn again, unless a capture hook wants the passes.
    void DrawFrame();
    // The next DrawFrame draws the whole frame anew, changed or not.
    void Invalidate();
    // Shows the frame texture in the window when a new frame was drawn or the window needs it again
    // (nothing headless).
    void Present();
    // Pictures opened and not decoded yet (a loading screen's progress while they are decoded ahead).
    static size_t PicturesWaiting();

    void SetClearColor(Color c) { clearColor_ = c; }
    int AddCaptureHook(CapturePoint points, CaptureHook hook);
    void RemoveCaptureHook(int id);

    // The frame texture (canvas size). Between frames it holds the whole last frame.
    RenderTexture& Frame();
    // Copies source into target scaled to the target's size with bilinear filtering.
    bool CopyScaled(const RenderTexture& source, RenderTexture& target);
    // Reads a texture back as RGBA8 bytes (top row first, or bottom row first as the engine the game was
    // written for returns); out is resized to width × height × 4.
    bool ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst = false);
    // Saves the last frame as a PNG file.
    RenderStatus SaveScreenshot(const std::filesystem::path& file);

    // Font file used for every text; empty means: PELORA_FONT, else fontconfig's "WenQuanYi Micro Hei".
    static void SetFontPath(std::string path);
    static std::string ResolveFontPath();
    // The font for emoji and symbols the main font lacks ("Symbola"), or empty when none is installed.
    static std::string ResolveSymbolFontPath();
    // Size in canvas units of a text laid out at a font size, wrapped to width (0: no wrapping).
    Vec2 MeasureText(const std::string& text, int fontSize, float width = 0);
    // The lines in which that text is drawn.
    std::vector<std::string> TextLines(const std::string& text, int fontSize, float width);

    // The SDL window and renderer for other backend files (input, platform), as opaque pointers.
    void* NativeWindow() const;
    void* NativeRenderer() const;

    // Frame statistics of the last DrawFrame (for tests and the benchmark).
    struct Stats {
        int objectsVisited = 0;
        int drawCalls = 0;
        int culled = 0;
        int textRenders = 0;    // texts laid out and rasterised anew this frame
        int hidden = 0;         // drawing steps left out because later opaque pixels cover them
        bool composed = false;  // false: the frame equalled the last one and was not drawn again
        int bandsComposed = 0;  // bands of rows drawn again (the rest showed what they already showed)
        // Rows top .. bottom - 1 hold every pixel drawn again (none when top == bottom).
        int changedTop = 0, changedBottom = 0;
    };
    const Stats& LastStats() const;

private:
    void RunCaptureHooks(CapturePoint point);
    void ReleaseWhatTheLastSceneShowed();

    bool framesDrawn_ = false;
    bool presentDue_ = false;
    // Rows of the frame changed since the last present (top < bottom when any): only they are handed over.
    int damageTop_ = 0, damageBottom_ = 0;
    const Scene* lastScene_ = nullptr;

    RendererOptions options_;
    Color clearColor_ = Color::Black();
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<RenderTexture> frame_;
    struct Hook {
        int id;
        CapturePoint points;
        CaptureHook fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Hook>> hooks_;
    int nextHookId_ = 1;
    static inline Renderer* instance_ = nullptr;
};

}  // namespace engine
