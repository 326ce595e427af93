/*
 * Simulates a camera whose images are plain numbers, so a test can match read-back pixels to one
 * image. RenderCameraImage raises the number and runs the hooks; a hook calls CopyCameraImage,
 * which stores just that number in a buffer, and ReadBack later draws the picture from it. Copies
 * are refused outside a hook run. Buffers update the device's counters through a reference, so the
 * device must outlive them.
 */
#include "FakeCaptureDevice.h"

#include <algorithm>

namespace rectest {

namespace {

class FakeBuffer : public capture::CaptureBuffer {
public:
    FakeBuffer(FakeCaptureDevice& owner, int width, int height)
        : owner_(owner), width_(width), height_(height) {
        ++owner_.buffersMade;
        owner_.mostLiveBuffers = std::max(owner_.mostLiveBuffers, ++owner_.liveBuffers);
    }
    ~FakeBuffer() override { --owner_.liveBuffers; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    uint32_t image = 0;

private:
    FakeCaptureDevice& owner_;
    int width_, height_;
};

}  // namespace

void FakeCaptureDevice::RenderCameraImage() {
    ++image_;
    inHook_ = true;
    // Looping over a copy lets a hook add or remove hooks; the change takes effect with the next
    // image.
    const auto hooks = hooks_;
    for (const Hook& h : hooks) h.fn();
    inHook_ = false;
}

std::vector<uint8_t> FakeCaptureDevice::Picture(uint32_t n, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    // Image 20 at width 72 puts the bar at 140 % 72 = 68, so just columns 68 to 71 of its 12 fit.
    const int bar = static_cast<int>(n * 7 % static_cast<uint32_t>(std::max(width, 1)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            const bool inBar = x >= bar && x < bar + 12;
            p[0] = inBar ? 250 : static_cast<uint8_t>(x * 255 / std::max(width - 1, 1));
            p[1] = inBar ? 40 : static_cast<uint8_t>(y * 255 / std::max(height - 1, 1));
            p[2] = inBar ? 60 : 128;
            p[3] = 255;
        }
    // Written after the loop, which would otherwise overwrite it. Image 300 gives R 44 and G 1.
    rgba[0] = static_cast<uint8_t>(n & 0xFF);
    rgba[1] = static_cast<uint8_t>((n >> 8) & 0xFF);
    return rgba;
}

int FakeCaptureDevice::AddCameraHook(CameraHook hook) {
    hooks_.push_back({nextId_, std::move(hook)});
    return nextId_++;
}

void FakeCaptureDevice::RemoveCameraHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

std::unique_ptr<capture::CaptureBuffer> FakeCaptureDevice::MakeBuffer(int width, int height) {
    return std::make_unique<FakeBuffer>(*this, width, height);
}

bool FakeCaptureDevice::CopyCameraImage(capture::CaptureBuffer& buffer) {
    if (failCopy || !inHook_) return false;
    ++copies;
    static_cast<FakeBuffer&>(buffer).image = image_;
    return true;
}

bool FakeCaptureDevice::ReadBack(const capture::CaptureBuffer& buffer, std::vector<uint8_t>& rgba) {
    if (failReadBack) return false;
    const auto& b = static_cast<const FakeBuffer&>(buffer);
    readBackImages.push_back(b.image);
    rgba = Picture(b.image, b.Width(), b.Height());
    return true;
}

}  // namespace rectest
