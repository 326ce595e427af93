// The SDL backend's keys: what the engine sees of a key going down, coming up and repeating, for the keys
// that stand for the device's back key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/SdlInput.h"

using namespace engine;

namespace {

// Drives the backend through SDL's real event queue: a test pushes events, and the next Frame
// turns them into Input state. That state describes a single frame, so checks come right after the
// Frame they are about.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the video subsystem starts, as SDL picks its driver then. The dummy
        // driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Time and Input are global, so what an earlier test left is wiped before the backend is
        // installed on this test's engine.
        Time::Reset();
        Input::Reset();
        SdlInput::Install(engine);
    }
    void TearDown() override {
        Input::Reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Frame() { engine.Frame(1 / 60.f); }

    Engine engine;
};

void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    // Only queues a copy of the event; Input changes at the next Frame.
    SDL_PushEvent(&e);
}

void PushMouseButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// The actions are plain function pointers, so the lambdas given for them can't capture anything.
struct BackKeyCase {
    const char* name;
    void (*down)();
    void (*up)();
};

TEST_F(SdlInputTest, EveryBackKeyIsEscapeGoingDownThenComingUp) {
    const BackKeyCase cases[] = {
        {"Escape", [] { PushKey(SDL_KEYDOWN, SDLK_ESCAPE); }, [] { PushKey(SDL_KEYUP, SDLK_ESCAPE); }},
        {"browser back", [] { PushKey(SDL_KEYDOWN, SDLK_AC_BACK); },
         [] { PushKey(SDL_KEYUP, SDLK_AC_BACK); }},
        {"mouse back button", [] { PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1); },
         [] { PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1); }},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.down();
        Frame();
        EXPECT_TRUE(Input::GetKeyDown("Escape"));
        EXPECT_FALSE(Input::GetKeyUp("Escape")) << "still held";
        // A frame without events: a key that is merely held must not count as released.
        Frame();
        EXPECT_FALSE(Input::GetKeyUp("Escape"));
        c.up();
        Frame();
        EXPECT_TRUE(Input::GetKeyUp("Escape"));
        EXPECT_FALSE(Input::GetKeyDown("Escape"));
        Frame();
        EXPECT_FALSE(Input::GetKeyUp("Escape")) << "one release, one frame";
    }
}

TEST_F(SdlInputTest, AHeldKeyOutsideATextFieldIsPressedOnce) {
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    // A repeat is another key-down event, told from a first press only by its repeat flag.
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("Escape")) << "the keyboard's repeats are no new presses";
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
}

}  // namespace
