/*
 * Feeds pointer calls straight to the EventSystem and sorts key events between the focused text
 * field and code that polls. Key and KeyUp collect names in pending lists, and BeginFrame moves
 * them into the lists that GetKeyDown and GetKeyUp read, so it must run once a frame, before any
 * polling.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

struct InputState {
    std::vector<std::string> pendingKeys;
    std::vector<std::string> keysThisFrame;
    std::vector<std::string> pendingReleases;
    std::vector<std::string> releasesThisFrame;
    std::vector<std::string> heldByField;  // keys down whose press the focused text field took
    bool textInput = false;
    std::function<void(bool)> textInputSink;
};

InputState& State() {
    return Services::Get().Of<InputState>(Services::Piece::Input);
}

}  // namespace

void Input::PointerDown(Vec2 p) {
    EventSystem::Current().PointerDown(p);
}
void Input::PointerMove(Vec2 p) {
    EventSystem::Current().PointerMove(p);
}
void Input::PointerUp(Vec2 p) {
    EventSystem::Current().PointerUp(p);
}
void Input::PointerUp() {
    // Passing the stored position means no movement, so this release cannot start a drag.
    EventSystem::Current().PointerUp(EventSystem::Current().PointerPosition());
}
void Input::Scroll(Vec2 delta) {
    EventSystem::Current().Scroll(EventSystem::Current().PointerPosition(), delta);
}

void Input::TypeText(std::string_view utf8) {
    if (InputField* f = InputField::Focused()) f->InsertText(utf8);
}

void Input::CompositionText(std::string_view utf8) {
    if (InputField* f = InputField::Focused()) f->SetComposition(utf8);
}

// With a field focused, "a" is noted in heldByField, HandleKey returns false, and the name still
// reaches pendingKeys; only its later KeyUp is swallowed. For Return, both press and release stay
// with the field.
void Input::Key(std::string_view name) {
    auto& s = State();
    if (InputField* f = InputField::Focused()) {
        // Pressed while the player types: the key is the field's until it comes up, even when the typing
        // ends first (the last letter and Return within one frame).
        if (std::find(s.heldByField.begin(), s.heldByField.end(), name) == s.heldByField.end())
            s.heldByField.emplace_back(name);
        // The key must be noted before this call, because Return and Escape end the focus inside
        // it.
        if (f->HandleKey(name)) return;
    } else if (auto held = std::find(s.heldByField.begin(), s.heldByField.end(), name);
               held != s.heldByField.end()) {
        s.heldByField.erase(held);  // a fresh press: the earlier one came up unseen (the window lost focus)
    }
    s.pendingKeys.emplace_back(name);
}

bool Input::GetKeyDown(std::string_view name) {
    auto& keys = State().keysThisFrame;
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

void Input::KeyUp(std::string_view name) {
    auto& s = State();
    if (auto held = std::find(s.heldByField.begin(), s.heldByField.end(), name);
        held != s.heldByField.end()) {
        s.heldByField.erase(held);
        return;
    }
    // Outside a text field, a press and release between two frames both show in the next one.
    s.pendingReleases.emplace_back(name);
}

bool Input::GetKeyUp(std::string_view name) {
    auto& keys = State().releasesThisFrame;
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

Vec2 Input::PointerWorldPosition() {
    return EventSystem::Current().PointerPosition();
}

bool Input::PointerPressed() {
    return EventSystem::Current().PointerPressed();
}

void Input::SetTextInputActive(bool active) {
    auto& s = State();
    if (s.textInput == active) return;
    // Stored first, so a sink that asks TextInputActive gets the new value.
    s.textInput = active;
    if (s.textInputSink) s.textInputSink(active);
}

bool Input::TextInputActive() {
    return State().textInput;
}

void Input::SetTextInputSink(std::function<void(bool)> sink) {
    // The new sink hears only later changes, not the current state.
    State().textInputSink = std::move(sink);
}

void Input::BeginFrame() {
    auto& s = State();
    // The last frame's keys are overwritten here, polled or not. A moved-from vector has
    // unspecified contents, hence the clear.
    s.keysThisFrame = std::move(s.pendingKeys);
    s.pendingKeys.clear();
    s.releasesThisFrame = std::move(s.pendingReleases);
    s.pendingReleases.clear();
}

void Input::Install(Engine& engine) {
    engine.AddHook(FramePhase::Input, [] { BeginFrame(); });
}

// Runs no callbacks: the sink is dropped without hearing false, and the selected object gets no
// OnDeselect.
void Input::Reset() {
    State() = InputState{};
    EventSystem::Current().Reset();
    InputField::ResetFocus();
}

}  // namespace engine
