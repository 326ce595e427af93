#pragma once

#include "engine/core/Component.h"

namespace engine {

// An opacity-and-input group: its alpha multiplies into every graphic below it; when not interactable the
// widgets below it ignore input; when it does not block raycasts the pointer passes through its graphics.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
