#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle: the pointer reaches children only inside it,
// and the renderer draws them only inside it (a scroll view's viewport carries one).
class Mask : public Component {
public:
    Mask() : Component(Role::Mask) {}
    // Whether the masking object's own graphic is drawn.
    bool showMaskGraphic = true;
};

// True when no live mask at or above the object keeps the world point out: the one rule by which pointer
// routing, and whatever else asks whether a point of an object can be seen, honour masks.
bool InsideMasks(const GameObject& object, Vec2 worldPoint);

}  // namespace engine
