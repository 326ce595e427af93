#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace pelora {

class ReviewController;
class SoundsController;

// Builds the review prompt under a scene's canvas: the dimming backdrop "ReviewController.GO_Panel" (it takes
// every press), the window (named `windowName`, the main menu's field name by default) with the message
// "Txt_ReviewText", the buttons "OnClickReview" and "ReviewController.OnClickClose", and the controller on
// the window. The window is built shown; the main menu hides it at its start.
ReviewController* BuildReviewWindow(engine::GameObject* canvas, SoundsController* sounds,
                                    const std::string& windowName = "GO_WindowReview");

}  // namespace pelora
