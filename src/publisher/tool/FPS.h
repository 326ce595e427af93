#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace KVTOOL {

// The frame-rate readout of debug runs: once a second of real time, the frames counted divided by the
// seconds they took, truncated (60 frames in 1.01 s show 59). Hidden unless the debug menu is allowed.
class FPS : public engine::Component {
public:
    engine::Text* FpsText = nullptr;
    float time = 0;
    int frameCount = 0;

    void Start() override;
    void Update() override;
};

}  // namespace KVTOOL
