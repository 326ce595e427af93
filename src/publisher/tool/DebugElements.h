#pragma once

#include "engine/core/Component.h"

namespace KVTOOL {

// An element shown only when the debug menu is allowed (checked once, when it starts).
class DebugActive : public engine::Component {
public:
    void Start() override;
};

// Shows or hides the panel on its own object, with no data; its two handlers are bound to buttons.
class EditorSetPanel : public engine::Component {
public:
    void Show();
    void Hide();
};

}  // namespace KVTOOL
