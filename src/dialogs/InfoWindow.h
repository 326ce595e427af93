#pragma once

namespace engine {
class GameObject;
}

namespace pelora {

class InfoController;
class SoundsController;

// Builds the message window under the canvas: the dimmed backdrop "InfoController.GO_Panel", the window
// "GO_WindowInfo" with the text "Txt_Info" and its six buttons, and the controller on the window.
InfoController* BuildInfoWindow(engine::GameObject* canvas, SoundsController* sounds);

}  // namespace pelora
