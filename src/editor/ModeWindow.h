#pragma once

namespace engine {
class GameObject;
}

namespace pelora {

class ModeController;
class SoundsController;
class GameController;

// Builds the game-mode window on the canvas: a backdrop that takes every press ("ModeController.GO_Panel"),
// the window "GO_WindowGameMode" with the five mode buttons ("OnClickMode0" ... "OnClickMode4", each with its
// picture and radio mark), the warning text, the accept button and the close button. The window is built
// shown, as the scene holds it; the editor hides it at start.
ModeController* BuildModeWindow(engine::GameObject* canvas, SoundsController* sounds, GameController* editor);

}  // namespace pelora
