#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// What a pointer handler hears: positions in world (canvas) units.
struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous pointer event
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel movement, for scroll handlers
    bool dragging = false;
    // A handler of the potential-drag step may switch the threshold off (sliders follow the pointer at once).
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    GameObject* pointerCurrentRaycast = nullptr;  // the object hit at the press
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes drags
};

// Handler interfaces. A component implementing one receives that event when the pointer routing picks its
// object: the nearest object at or above the hit object that has a live handler of the kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent to the drag receiver at the press, before any movement.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected object (the focused text field) hears when it stops being selected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

// Routes the one pointer (mouse and first touch; multi-touch is off) to objects.
//
// A press goes to the topmost object that accepts input: the overlay's raycast-target graphics, in reverse
// drawing order, come first; then the world's 2D colliders (the last ray-cast hit is on top), then the
// world's raycast-target graphics. Inactive objects, disabled graphics, graphics under an opacity group that
// does not block raycasts, and points outside an enclosing Mask are skipped. From the hit object the press
// goes to the nearest pointer-down handler at or above it (or, without one, the nearest click handler), and
// drags go to the nearest drag handler at or above it, which need not be the same object: a drag that starts
// on a button inside a scroll view goes to the scroll view, and the button then gets its release at once and
// no click. A drag starts once the pointer has moved dragThreshold pixels from the press. A click is a press
// and release on the same click handler without a drag.
class EventSystem {
public:
    static EventSystem& Current();

    // Pixels the pointer must move from the press before a drag starts.
    int dragThreshold = 10;
    // Screen pixels per canvas unit (the window's scale), so the threshold stays in real pixels.
    float pixelsPerUnit = 1;

    void PointerDown(Vec2 worldPoint);
    void PointerMove(Vec2 worldPoint);
    void PointerUp(Vec2 worldPoint);
    void Scroll(Vec2 worldPoint, Vec2 delta);

    // The object a press at the point would hit (before the handler search), or nullptr.
    GameObject* RaycastTop(Vec2 worldPoint) const;

    bool PointerPressed() const { return pressed_; }
    Vec2 PointerPosition() const { return data_.position; }
    const PointerEventData& Pointer() const { return data_; }

    // The selected object (a focused text field); selecting another, or nothing, deselects the previous one.
    GameObject* SelectedGameObject() const { return selected_; }
    void SetSelectedGameObject(GameObject* object);
    // Drops the selection without telling anyone (the selected object is going away).
    void ForgetSelected(const GameObject* object) {
        if (selected_ == object) selected_ = nullptr;
    }

    // Forgets the pointer state and the selection and restores the settings (tests, engine restarts).
    void Reset();

private:
    void CancelPress();

    PointerEventData data_;
    bool pressed_ = false;
    GameObject* selected_ = nullptr;
};

// True while the object is active in the hierarchy of a running scene and not destroyed.
bool IsLiveObject(const GameObject* object);
// True while the object belongs to the active scene or to the objects that survive scene changes; false while
// its scene is being unloaded, when callbacks into the game must not run (their targets may be gone).
bool InRunningScene(const GameObject* object);

}  // namespace engine
