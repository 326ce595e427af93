/*
 * Feeds the rolling buffer of the recorder object from the camera images of its capture device.
 * Hook registers a callback with the device, and Update retries until that succeeds. For each
 * image the callback runs OnCameraImage, which advances the element's clock and, when a capture is
 * due, copies the image into a recycled or new buffer. The clock, the frames and the spare buffer
 * belong to the element, not to this component.
 */
#include "capture/recorder/Recorder.h"

#include "capture/recorder/GIFElement.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace capture {

Recorder::~Recorder() {
    *self_ = nullptr;
}

// Compares the pointer without following it, because the recorder object may be destroyed before
// this component.
bool Recorder::ElementAlive() const {
    return gifElement && GIFElement::Instance() == gifElement;
}

void Recorder::OnEnable() {
    Hook();
}

void Recorder::OnDisable() {
    Unhook();
}

void Recorder::OnDestroy() {
    Unhook();
}

void Recorder::Update() {
    // The recorder object or its device may come up after this component.
    if (!hooked_) Hook();
}

void Recorder::Hook() {
    if (!gifElement) gifElement = GIFElement::Instance();
    CaptureDevice* device = gifElement ? gifElement->Device() : nullptr;
    // Covers the device already hooked as well as no device before and now, so repeated calls
    // never register twice.
    if (hooked_ == device) return;
    Unhook();
    if (!device) return;
    hooked_ = device;
    hookId_ = device->AddCameraHook([self = std::weak_ptr<Recorder*>(self_)] {
        if (const auto recorder = self.lock(); recorder && *recorder) (*recorder)->OnCameraImage();
    });
}

void Recorder::Unhook() {
    // Once the element is gone its device is gone too, so the hook is simply forgotten.
    if (hooked_ && ElementAlive()) hooked_->RemoveCameraHook(hookId_);
    hooked_ = nullptr;
    hookId_ = 0;
}

void Recorder::OnCameraImage() {
    if (!hooked_ || !ElementAlive()) return;
    GIFElement* e = gifElement;
    if (e->State != RecorderState::Recording) return;
    e->m_Time += engine::Time::UnscaledDeltaTime();  // not affected by the game's time scale
    // With 0.1 s per frame and 0.25 s on the clock, one capture is taken and 0.15 s stays, so the
    // next image is captured too.
    if (e->m_Time < e->m_TimePerFrame) return;

    // At the limit the oldest frame leaves first, and its buffer becomes the one written below.
    if (!e->m_Frames.empty() && static_cast<int64_t>(e->m_Frames.size()) >= e->m_MaxFrameCount) {
        e->m_RecycledRenderTexture = std::move(e->m_Frames.front());
        e->m_Frames.pop_front();
    }
    // One capture per rendered image whatever the lag; the surplus carries over to the next images.
    e->m_Time -= e->m_TimePerFrame;

    std::unique_ptr<CaptureBuffer> buffer = std::move(e->m_RecycledRenderTexture);
    const int width = e->CaptureWidth(), height = e->CaptureHeight();
    // A spare buffer of another size cannot be reused, for instance after the capture size has
    // changed.
    if (!buffer || buffer->Width() != width || buffer->Height() != height)
        buffer = hooked_->MakeBuffer(width, height);
    if (!buffer || !hooked_->CopyCameraImage(*buffer)) {
        if (!copyFailureLogged_) engine::Log::Error("Recorder: the camera image could not be captured");
        copyFailureLogged_ = true;
        // The buffer is kept for the next attempt, and the failure is logged once per component,
        // not per image.
        e->m_RecycledRenderTexture = std::move(buffer);
        return;
    }
    e->m_Frames.push_back(std::move(buffer));
}

}  // namespace capture
