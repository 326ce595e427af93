#pragma once

#include "engine/core/Component.h"

namespace engine {

// An opacity-and-input group: its alpha multiplies into everything drawn by its object and the objects below
// it; the ui module reads interactable and blocksRaycasts for pointer input. A group at alpha 0 hides its
// whole subtree (nothing below it is drawn).
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(Role::CanvasGroup) {}
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts from this group's alpha instead of multiplying with the groups above.
    bool ignoreParentGroups = false;
};

}  // namespace engine
