#pragma once

#include <string>

#include "engine/core/Component.h"

namespace pelora {

// A text that follows the player's language: each time its object is shown, the text on the same object
// takes the Japanese wording for language 1, the Korean one for 2 and the default wording otherwise. For
// panels that outlive a language change (the panels of the panel manager).
class LocalisedText : public engine::Component {
public:
    std::string korean;
    std::string japanese;
    std::string fallback;

    void OnEnable() override;
};

}  // namespace pelora
