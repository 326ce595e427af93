#pragma once

namespace pelora {

// Registers the free-item templates "Prefab/Image_EtcFront", "Prefab/Image_EtcBack", "Prefab/Image_Pet",
// "Prefab/Image_SpeechBubble" and "Prefab/Image_Font": an image driven by a still sprite or an animation, a
// box collider, the kind's tag, and for speech bubbles a child text field "IF_SpeechBubble" (switched off
// until the player taps the bubble). Registering again replaces them.
void RegisterItemTemplates();

}  // namespace pelora
