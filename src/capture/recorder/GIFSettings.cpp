/*
 * Gives the printable names of the recorder's states and derives the capture height from the width
 * and the camera's aspect.
 */
#include "capture/recorder/GIFSettings.h"

#include <cmath>

namespace capture {

const char* RecorderStateName(RecorderState state) {
    switch (state) {
        case RecorderState::Recording:
            return "Recording";
        case RecorderState::Paused:
            return "Paused";
        case RecorderState::PreProcessing:
            return "PreProcessing";
    }
    return "Paused";
}

int32_t RoundToEven(float value) {
    // Explicit, so the result does not depend on the floating-point rounding mode.
    const float floor = std::floor(value);
    const float fraction = value - floor;
    float rounded = fraction > 0.5f ? floor + 1 : floor;
    // A tie goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and becomes
    // 4.
    if (fraction == 0.5f) rounded = std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
    return static_cast<int32_t>(rounded);
}

int32_t GIFSettings::m_height(float cameraAspect) const {
    // The negated test also catches NaN, which like zero or a negative aspect gives a square
    // capture.
    if (!(cameraAspect > 0)) return m_width;
    return RoundToEven(static_cast<float>(m_width) / cameraAspect);
}

}  // namespace capture
