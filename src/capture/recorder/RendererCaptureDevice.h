// Captures from the engine's renderer: the frame right after the game camera's world pass (background,
// figures, placed items), before the overlay windows and panels are drawn above it.
#pragma once

#include <memory>
#include <vector>

#include "capture/recorder/CaptureDevice.h"

namespace engine {
class Renderer;
class RenderTexture;
}  // namespace engine

namespace capture {

class RendererCaptureDevice : public CaptureDevice {
public:
    explicit RendererCaptureDevice(engine::Renderer& renderer);
    ~RendererCaptureDevice() override;

    // The running renderer's device, or null when no renderer is up.
    static std::unique_ptr<CaptureDevice> ForRunningRenderer();

    float CameraAspect() const override;
    int AddCameraHook(CameraHook hook) override;
    void RemoveCameraHook(int id) override;
    std::unique_ptr<CaptureBuffer> MakeBuffer(int width, int height) override;
    bool CopyCameraImage(CaptureBuffer& buffer) override;
    bool ReadBack(const CaptureBuffer& buffer, std::vector<uint8_t>& rgba) override;

private:
    bool RendererAlive() const;

    engine::Renderer& renderer_;
    const engine::RenderTexture* current_ = nullptr;  // the frame, while a camera hook runs
    std::vector<int> hooks_;
};

}  // namespace capture
