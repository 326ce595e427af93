// The game camera's output as the recorder uses it: scaled copies into capture buffers, read back on saving.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace capture {

// One small capture of the camera image (RGBA8 on the GPU for the renderer). Released on the main thread.
class CaptureBuffer {
public:
    virtual ~CaptureBuffer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// The renderer-backed device copies the world pass of every frame (what the game camera saw, without the
// overlay above it); tests use a fake that stamps known pixels. Everything runs on the main thread.
class CaptureDevice {
public:
    using CameraHook = std::function<void()>;
    virtual ~CaptureDevice() = default;

    // Width / height of the camera image.
    virtual float CameraAspect() const = 0;
    // `hook` runs after each rendered camera image, while that image can be copied. Returns an id.
    virtual int AddCameraHook(CameraHook hook) = 0;
    virtual void RemoveCameraHook(int id) = 0;

    // A new buffer of width x height (RGBA8, bilinear filtering, clamped addressing).
    virtual std::unique_ptr<CaptureBuffer> MakeBuffer(int width, int height) = 0;
    // Inside a camera hook: copies the camera image, scaled to the buffer's size, into the buffer.
    virtual bool CopyCameraImage(CaptureBuffer& buffer) = 0;
    // Reads a buffer back as Width x Height RGBA pixels, bottom row first.
    virtual bool ReadBack(const CaptureBuffer& buffer, std::vector<uint8_t>& rgba) = 0;
};

}  // namespace capture
