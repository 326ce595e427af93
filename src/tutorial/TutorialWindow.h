#pragma once

namespace engine {
class GameObject;
}

namespace pelora {

class SoundsController;
class TutorialController;

// Builds the tutorial window under the canvas: the dimming backdrop "TutorialController.GO_Panel" (it
// takes every press, so nothing under the open window reacts), the window "GO_WindowTutorial" with the page
// picture "Img_Capture", the decoration "GO_2", the texts "Txt_Title", "Txt_Page", "Txt_Tutorial1",
// "Txt_Tutorial2", the buttons "TutorialController.OnClickPrev", ".OnClickNext", ".OnClickClose", and the
// controller on the window. The window is built shown; the scene's owner hides it at its start.
TutorialController* BuildTutorialWindow(engine::GameObject* canvas, SoundsController* sounds);

}  // namespace pelora
