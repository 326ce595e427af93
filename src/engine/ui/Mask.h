#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle: the pointer reaches children only inside it,
// and the renderer draws them only inside it (a scroll view's viewport carries one).
class Mask : public Component {
public:
    // Whether the masking object's own graphic is drawn.
    bool showMaskGraphic = true;
};

}  // namespace engine
