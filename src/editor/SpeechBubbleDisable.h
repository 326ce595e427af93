#pragma once

#include "engine/core/Component.h"

namespace engine {
class InputField;
}

namespace pelora {

// Sits on a speech bubble's text field: when the player has finished typing, the field is switched off
// again, so that the bubble is picked and dragged as a whole until it is tapped once more.
class SpeechBubbleDisable : public engine::Component {
public:
    engine::InputField* IF_SpeechBubble = nullptr;

    void DisableSpeechBubble();
};

}  // namespace pelora
