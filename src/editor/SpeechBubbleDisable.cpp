/*
 * Switches the assigned text field off; without one the call does nothing.
 */
#include "editor/SpeechBubbleDisable.h"

#include "engine/ui/InputField.h"

namespace pelora {

void SpeechBubbleDisable::DisableSpeechBubble() {
    if (IF_SpeechBubble) IF_SpeechBubble->SetEnabled(false);
}

}  // namespace pelora
