/*
 * Copies the renderer's last frame into a picture of its own, which callers then share as
 * read-only.
 */
#include "capture/screen/ScreenGrab.h"

#include "engine/render/Renderer.h"

namespace capture {

ScreenImagePtr GrabScreen(std::string& error) {
    engine::Renderer* renderer = engine::Renderer::Instance();
    if (!renderer || !renderer->Initialized()) {
        error = "no renderer is running";
        return nullptr;
    }
    auto image = std::make_shared<ScreenImage>();
    const engine::RenderTexture& frame = renderer->Frame();
    image->width = frame.Width();
    image->height = frame.Height();
    // The size is set before the pixels are read; when reading fails, the half-filled picture is
    // dropped and null is returned.
    if (!renderer->ReadPixels(frame, image->rgba)) {
        error = "the frame cannot be read back";
        return nullptr;
    }
    return image;
}

}  // namespace capture
