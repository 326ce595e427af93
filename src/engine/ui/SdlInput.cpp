// SDL input backend.
// Implements: one pointer from the mouse's left button and the first finger (SDL turns touches into mouse
// events; other fingers are ignored, so multi-touch is off), already in canvas pixels through the renderer's
// logical size; mouse wheel; text input (SDL_TEXTINPUT) and the input method's composition
// (SDL_TEXTEDITING), switched on with SDL_StartTextInput only while a text field is focused; keys by SDL's
// key names, with the Android back key, the keyboard's browser-back key and the mouse's back button reported
// as "Escape" (the back key) and the keypad's enter as "Return"; the window's close, focus and minimising
// and the application going to and coming back from the background, handed to AppLifecycle (quit request,
// the engine's pause, the audio output's pause).
// Leaves out: hover, right and middle buttons, game controllers.
#include "engine/ui/SdlInput.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "Escape";  // the phone's back key and the keyboard's browser back
    if (key == SDLK_KP_ENTER || key == SDLK_RETURN2) return "Return";
    return SDL_GetKeyName(key);
}

// Window pixels per canvas unit, so the drag threshold stays in real screen pixels.
void UpdatePixelScale(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (sx > 0) EventSystem::Current().pixelsPerUnit = sx;
}

void HandleWindowEvent(const SDL_WindowEvent& e, AppLifecycle& app) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            app.Handle(AppEvent::FocusLost);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app.Handle(AppEvent::FocusGained);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            app.Handle(AppEvent::Minimised);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            app.Handle(AppEvent::Restored);
            break;
        default:
            break;
    }
}

void Handle(const SDL_Event& e, AppLifecycle& app) {
    switch (e.type) {
        case SDL_QUIT:
            app.Handle(AppEvent::Close);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, app);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app.Handle(AppEvent::EnterBackground);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app.Handle(AppEvent::EnterForeground);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_X1) Input::Key("Escape");  // the mouse's back button
            if (e.button.button != SDL_BUTTON_LEFT) break;
            UpdatePixelScale(e.button.windowID);
            Input::PointerDown(
                Input::ScreenToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            Input::PointerMove(
                Input::ScreenToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_X1) Input::KeyUp("Escape");
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Input::PointerUp(
                Input::ScreenToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Input::Scroll({dir * e.wheel.preciseX, dir * e.wheel.preciseY});
            break;
        }
        case SDL_TEXTINPUT:
            Input::TypeText(e.text.text);
            break;
        case SDL_TEXTEDITING:
            Input::CompositionText(e.edit.text);
            break;
        case SDL_KEYDOWN:
            // A held key repeats only into a text field (a held Backspace); elsewhere a key is pressed once.
            if (e.key.repeat && !InputField::Focused()) break;
            Input::Key(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::KeyUp(KeyName(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

}  // namespace

bool SdlInput::IsKeyName(std::string_view name) {
    if (name == "Keypad Enter") return true;
    // SDL knows its names without being started; a name it reports for a key reads back to that key.
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    return key != SDLK_UNKNOWN && KeyName(key) == name;
}

void SdlInput::Install(Engine& engine) {
    // Touches arrive as mouse events of the first finger only; mouse events are not turned into touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SDL starts with text input on; it runs only while a field is focused.
    SDL_StopTextInput();
    Input::SetTextInputSink([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    auto app = std::make_shared<AppLifecycle>(engine);
    engine.AddHook(FramePhase::Input, [app] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event, *app);
        Input::BeginFrame();  // keys read just now are this frame's presses and releases
    });
}

}  // namespace engine
