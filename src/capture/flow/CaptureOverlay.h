// The overlay of the capture flow: the white flash of a picture, and the dimmed background and panel shown
// while a movie is made. They are overlay objects, so the movie (what the game camera sees) never shows
// them.
#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace capture {

struct CaptureOverlay {
    engine::GameObject* flash = nullptr;                // GO_Flash: covers the screen, white
    engine::GameObject* recordingBackground = nullptr;  // GO_RecordingBackground
    engine::GameObject* recording = nullptr;            // GO_Recording: the panel
    engine::Text* recordingText = nullptr;              // Txt_Recording
};

// Builds the three objects on the canvas, hidden, in front of what is already there.
CaptureOverlay BuildCaptureOverlay(engine::GameObject* canvas);

}  // namespace capture
