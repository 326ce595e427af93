#pragma once

#include "engine/core/Component.h"

namespace pelora {

// On screens taller than 16:9 (phones with a notch or rounded corners) the top edge of its object's
// rectangle moves down by 52 units, keeping the bottom edge, so what sits at the top stays clear.
class AutoFit : public engine::Component {
public:
    static constexpr float kTopMargin = 52;

    void Start() override;
};

}  // namespace pelora
