/*
 * Implements the capture device on top of the engine's renderer. A camera hook is registered to
 * run after the world is drawn, and while it runs current_ points at the frame, which
 * CopyCameraImage scales into a buffer from MakeBuffer. ReadBack later fetches such a buffer's
 * pixels. Calls that need the renderer first check that it is still the running one.
 */
#include "capture/recorder/RendererCaptureDevice.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace capture {

namespace {

class RenderBuffer : public CaptureBuffer {
public:
    RenderBuffer(int width, int height) : texture(width, height) {}
    int Width() const override { return texture.Width(); }
    int Height() const override { return texture.Height(); }
    engine::RenderTexture texture;
};

}  // namespace

RendererCaptureDevice::RendererCaptureDevice(engine::Renderer& renderer) : renderer_(renderer) {}

// The registered callbacks capture this device, so they must be removed before it goes.
RendererCaptureDevice::~RendererCaptureDevice() {
    if (RendererAlive())
        for (int id : hooks_) renderer_.RemoveCaptureHook(id);
}

// Gives null until a renderer exists and is initialized, so a caller has to be ready to ask again.
std::unique_ptr<CaptureDevice> RendererCaptureDevice::ForRunningRenderer() {
    engine::Renderer* renderer = engine::Renderer::Instance();
    if (!renderer || !renderer->Initialized()) return nullptr;
    return std::make_unique<RendererCaptureDevice>(*renderer);
}

// Compares addresses alone, so it can be asked after the renderer has been destroyed.
bool RendererCaptureDevice::RendererAlive() const {
    return engine::Renderer::Instance() == &renderer_;
}

float RendererCaptureDevice::CameraAspect() const {
    return static_cast<float>(engine::Renderer::CanvasWidth) /
           static_cast<float>(engine::Renderer::CanvasHeight);
}

int RendererCaptureDevice::AddCameraHook(CameraHook hook) {
    // Nothing is registered in this case, and the 0 returned is not entered in hooks_.
    if (!RendererAlive()) return 0;
    const int id = renderer_.AddCaptureHook(
        engine::CapturePoint::AfterWorld,
        [this, hook = std::move(hook)](engine::CapturePoint, engine::RenderTexture& frame) {
            // The frame is lent for the length of the hook; clearing the pointer afterwards makes
            // a later CopyCameraImage return false instead of using a stale image.
            current_ = &frame;
            hook();
            current_ = nullptr;
        });
    hooks_.push_back(id);
    return id;
}

void RendererCaptureDevice::RemoveCameraHook(int id) {
    const auto it = std::find(hooks_.begin(), hooks_.end(), id);
    // An id that was not handed out here, or was removed before, is ignored.
    if (it == hooks_.end()) return;
    hooks_.erase(it);
    if (RendererAlive()) renderer_.RemoveCaptureHook(id);
}

std::unique_ptr<CaptureBuffer> RendererCaptureDevice::MakeBuffer(int width, int height) {
    return std::make_unique<RenderBuffer>(width, height);
}

bool RendererCaptureDevice::CopyCameraImage(CaptureBuffer& buffer) {
    if (!current_ || !RendererAlive()) return false;
    // The cast is unchecked, so the buffer must come from this class's MakeBuffer.
    return renderer_.CopyScaled(*current_, static_cast<RenderBuffer&>(buffer).texture);
}

// Needs no current frame, so unlike CopyCameraImage it also works outside a camera hook.
bool RendererCaptureDevice::ReadBack(const CaptureBuffer& buffer, std::vector<uint8_t>& rgba) {
    if (!RendererAlive()) return false;
    return renderer_.ReadPixels(static_cast<const RenderBuffer&>(buffer).texture, rgba, true);
}

}  // namespace capture
