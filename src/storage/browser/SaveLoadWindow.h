// The save/load panel's window: three slot rows, the page row and the close button, hidden at start.
#pragma once

namespace engine {
class GameObject;
}

namespace pelora {

class GameController;
class SoundsController;
class SaveLoadController;

// Builds the window "GO_SaveLoad" under `canvas` with its controller, and beside it the store's feedback
// ("SaveLoadController.SF_Feedback"). The caller connects the message window (IC_Controller of both, and
// the message window's SL_Controller) once it exists.
SaveLoadController* BuildSaveLoadWindow(engine::GameObject* canvas, SoundsController* sounds,
                                        GameController* editor);

}  // namespace pelora
