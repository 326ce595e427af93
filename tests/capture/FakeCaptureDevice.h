// A capture device for recorder tests: every camera image is numbered, and each capture is filled with a
// picture that carries its image's number, so tests can tell which images a movie holds.
#pragma once

#include <cstdint>
#include <vector>

#include "capture/recorder/CaptureDevice.h"

namespace rectest {

class FakeCaptureDevice : public capture::CaptureDevice {
public:
    float aspect = 720.0f / 1280.0f;
    bool failCopy = false;
    bool failReadBack = false;

    // Counters.
    int buffersMade = 0;
    int liveBuffers = 0;
    int mostLiveBuffers = 0;
    int copies = 0;
    std::vector<uint32_t> readBackImages;  // the image number of every capture read back, in order

    // Stands in for the renderer's world pass: numbers a new camera image and runs the hooks on it.
    void RenderCameraImage();
    uint32_t ImagesRendered() const { return image_; }

    // Bottom-row-first RGBA picture of image `n` at width x height: a gradient, a bar that moves with n,
    // and n itself in the bottom-left pixel (R, G).
    static std::vector<uint8_t> Picture(uint32_t n, int width, int height);

    float CameraAspect() const override { return aspect; }
    int AddCameraHook(CameraHook hook) override;
    void RemoveCameraHook(int id) override;
    size_t HookCount() const { return hooks_.size(); }
    std::unique_ptr<capture::CaptureBuffer> MakeBuffer(int width, int height) override;
    bool CopyCameraImage(capture::CaptureBuffer& buffer) override;
    bool ReadBack(const capture::CaptureBuffer& buffer, std::vector<uint8_t>& rgba) override;

private:
    struct Hook {
        int id;
        CameraHook fn;
    };
    std::vector<Hook> hooks_;
    int nextId_ = 1;
    uint32_t image_ = 0;
    bool inHook_ = false;
};

}  // namespace rectest
