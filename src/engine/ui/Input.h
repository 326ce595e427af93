// ui/: pointer, key and text input and their routing to widgets and world objects; the widgets themselves.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Engine;

// The input service. The SDL backend (SdlInput.h) feeds it from the event queue once a frame; tests and
// scripts feed it directly. Pointer events are routed at once through the EventSystem; typed text and
// editing keys go to the focused text field; other keys can be polled with GetKeyDown for one frame.
//
// Canvas points are in canvas (world) units: origin at the canvas centre, y up.
class Input {
public:
    static constexpr float kCanvasWidth = 720;
    static constexpr float kCanvasHeight = 1280;

    static void PointerDown(Vec2 canvasPoint);
    static void PointerMove(Vec2 canvasPoint);
    static void PointerUp(Vec2 canvasPoint);
    // Releases the pointer where it is.
    static void PointerUp();
    // Mouse wheel (canvas units, y up scrolls content up).
    static void Scroll(Vec2 delta);
    // Text typed into the focused text field, UTF-8 (Hangul, emoji, ...). Invalid UTF-8 and control
    // characters are dropped.
    static void TypeText(std::string_view utf8);
    // The input method's unfinished composition (a Hangul syllable being built), shown but not yet typed.
    static void CompositionText(std::string_view utf8);
    // A named key: "Return", "Backspace", "Delete", "Escape" (the device back key), "Left", "Right",
    // "Home", "End", or any other key name. The focused text field takes its editing keys; every other key
    // can be seen with GetKeyDown during the next frame.
    static void Key(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    // The release of a named key, seen with GetKeyUp during the next frame. A key pressed while a text field
    // had the focus (a letter typed, the Escape that ended the typing, the Return that confirmed it) stays
    // the field's until it comes up: its release is not passed on.
    static void KeyUp(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // The pointer's last position in world units.
    static Vec2 PointerWorldPosition();
    static bool PointerPressed();

    // Screen pixel (from the top-left of the 720 x 1280 canvas) to canvas point.
    static Vec2 ScreenToCanvas(float px, float py) { return {px - kCanvasWidth / 2, kCanvasHeight / 2 - py}; }

    // Text input (the on-screen keyboard on phones) runs while a text field is focused. The backend installs
    // the sink that switches the platform's text input; without one the state is only recorded.
    static void SetTextInputActive(bool active);
    static bool TextInputActive();
    static void SetTextInputSink(std::function<void(bool)> sink);

    // Start of a frame: keys that came since the last frame become this frame's key-downs.
    static void BeginFrame();
    // Adds the frame step for injected input (headless runs without the SDL backend).
    static void Install(Engine& engine);
    // Forgets keys, pointer state, focus and the text-input sink (tests, engine restarts).
    static void Reset();
};

}  // namespace engine
