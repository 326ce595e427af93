#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace boot {

class GameHost;

// The player's hands: real pointer presses, drags, typing and keys through the engine's input, with frames
// run in between as they would pass on a phone. Points are canvas pixels from the top-left.
class Player {
public:
    explicit Player(GameHost& host) : host_(host) {}

    void Tap(float px, float py);
    // Press, move in steps (one frame each), release.
    void Drag(float x1, float y1, float x2, float y2, int steps = 12);
    void DragObjects(const engine::GameObject& from, const engine::GameObject& to, int steps = 12);
    // A press and release at the object's centre.
    void Press(const engine::GameObject& object);
    // The pointer held across calls: down at a point (one frame), moved in steps (one frame each), up.
    void Hold(float px, float py);
    void MoveTo(float px, float py, int steps = 12);
    void Release();
    bool Holding() const { return holding_; }
    void Type(const std::string& text);
    // A tap of a named key: pressed and released within one frame.
    void Key(const std::string& name);
    void Wait(double seconds);

    // The object's centre in canvas pixels from the top-left.
    static engine::Vec2 ScreenCentre(const engine::GameObject& object);
    // Why a finger cannot touch the object's centre: it lies outside the visible canvas, or a mask above it
    // (a scroll view's viewport) clips it away there. Empty when it can.
    static std::string OutOfReach(const engine::GameObject& object);

private:
    GameHost& host_;
    bool holding_ = false;
    engine::Vec2 at_;  // where the held pointer is, in canvas pixels from the top-left
};

}  // namespace boot
