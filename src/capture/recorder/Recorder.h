// The capture component of the game camera: after each camera image, maybe one scaled copy into the buffer.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace capture {

class CaptureDevice;
class GIFElement;

// While enabled and the recorder is recording, adds the camera's unscaled frame time to the element's clock
// and takes at most one capture per rendered image, reusing the oldest buffer once the rolling buffer is
// full. The camera image itself goes to the screen unchanged.
class Recorder : public engine::Component {
public:
    GIFElement* gifElement = nullptr;  // null: the scene's recorder object

    ~Recorder() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // The capture step for one rendered camera image.
    void OnCameraImage();

private:
    void Hook();
    void Unhook();
    // The recorder object is still there (and with it the device it owns).
    bool ElementAlive() const;

    CaptureDevice* hooked_ = nullptr;
    int hookId_ = 0;
    bool copyFailureLogged_ = false;
    // What a camera hook calls back; cleared when this component goes, so a hook left in a device (whose
    // recorder object went first) never reaches it.
    std::shared_ptr<Recorder*> self_ = std::make_shared<Recorder*>(this);
};

}  // namespace capture
