/*
 * Turns a player's gestures into engine input events and runs frames between them, so that the
 * game sees each stage of a gesture in a frame of its own. Positions come in as canvas pixels from
 * the top-left and pass through Input::ScreenToCanvas before they reach the input. Hold, MoveTo
 * and Release share holding_ and at_; Tap and Drag leave both alone.
 */
#include "boot/Player.h"

#include <cmath>

#include "boot/GameHost.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"

namespace boot {

using engine::Input;
using engine::Vec2;

Vec2 Player::ScreenCentre(const engine::GameObject& object) {
    // World rectangles have their origin at the canvas centre with y upwards, so a centre of (0,
    // 0) becomes half the width and half the height.
    Vec2 c = object.WorldRect().Center();
    return {c.x + Input::kCanvasWidth / 2, Input::kCanvasHeight / 2 - c.y};
}

std::string Player::OutOfReach(const engine::GameObject& object) {
    const Vec2 c = ScreenCentre(object);
    if (c.x < 0 || c.y < 0 || c.x >= Input::kCanvasWidth || c.y >= Input::kCanvasHeight)
        return "lies outside the visible canvas (its centre is at " + std::to_string(std::lround(c.x)) +
               ", " + std::to_string(std::lround(c.y)) + ")";
    // The mask test takes the world centre, not the converted point c.
    if (!engine::InsideMasks(object, object.WorldRect().Center()))
        return "is clipped by its mask (scrolled out of view)";
    return {};
}

void Player::Tap(float px, float py) {
    Vec2 p = Input::ScreenToCanvas(px, py);
    Input::PointerMove(p);
    Input::PointerDown(p);
    host_.Step();
    Input::PointerUp(p);
    host_.Step();
}

void Player::Drag(float x1, float y1, float x2, float y2, int steps) {
    // At least one step, so the pointer travels to the end point before it is released there.
    if (steps < 1) steps = 1;
    Vec2 a = Input::ScreenToCanvas(x1, y1), b = Input::ScreenToCanvas(x2, y2);
    Input::PointerMove(a);
    Input::PointerDown(a);
    host_.Step();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Input::PointerMove(Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        host_.Step();
    }
    Input::PointerUp(b);
    host_.Step();
}

void Player::DragObjects(const engine::GameObject& from, const engine::GameObject& to, int steps) {
    // Both centres are read before the first frame; a target that moves during the drag is not
    // followed.
    Vec2 a = ScreenCentre(from), b = ScreenCentre(to);
    Drag(a.x, a.y, b.x, b.y, steps);
}

void Player::Press(const engine::GameObject& object) {
    Vec2 c = ScreenCentre(object);
    Tap(c.x, c.y);
}

void Player::Hold(float px, float py) {
    // A press still held ends first, at its own place and with a frame of its own.
    if (holding_) Release();
    at_ = {px, py};
    Vec2 p = Input::ScreenToCanvas(px, py);
    Input::PointerMove(p);
    Input::PointerDown(p);
    holding_ = true;
    host_.Step();
}

void Player::MoveTo(float px, float py, int steps) {
    if (steps < 1) steps = 1;
    // A copy, because at_ changes in the loop and each step is measured from the start.
    const Vec2 from = at_;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        at_ = {from.x + (px - from.x) * t, from.y + (py - from.y) * t};
        Input::PointerMove(Input::ScreenToCanvas(at_.x, at_.y));
        host_.Step();
    }
}

void Player::Release() {
    if (!holding_) return;
    holding_ = false;
    Input::PointerUp(Input::ScreenToCanvas(at_.x, at_.y));
    host_.Step();
}

void Player::Type(const std::string& text) {
    Input::TypeText(text);
    host_.Step();
}

void Player::Key(const std::string& name) {
    // A tap of the key: down and up again within the frame.
    Input::Key(name);
    Input::KeyUp(name);
    host_.Step();
}

void Player::Wait(double seconds) {
    host_.StepSeconds(seconds);
}

}  // namespace boot
