// The capture component of the game camera: after each camera image, maybe one scaled copy into the buffer.
#pragma once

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

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // The capture step for one rendered camera image.
    void OnCameraImage();

private:
    void Hook();
    void Unhook();

    CaptureDevice* hooked_ = nullptr;
    int hookId_ = 0;
    bool copyFailureLogged_ = false;
};

}  // namespace capture
