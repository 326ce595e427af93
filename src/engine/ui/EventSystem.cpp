/*
 * Turns pointer presses, moves, releases and wheel steps into calls on handler components. A press
 * or scroll finds the topmost object under the point, climbs to the nearest object that accepts
 * the event, and runs its handlers. data_ and pressed_ carry one press from PointerDown through
 * PointerMove to PointerUp, while selected_ outlives the press. Handlers run at once and may call
 * back in, so several steps save or clear state before a call and check it again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/Services.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

namespace {

bool IsUsable(const Component* c) {
    return c && !c->destroyed_ && c->live_ && c->Enabled();
}

template <typename I>
bool Accepts(Component* c, I*& out) {
    out = dynamic_cast<I*>(c);
    if (!out || !IsUsable(c)) return false;
    // The cast succeeds whenever the class implements I, so a PointerEvents component is also
    // asked whether it handles this kind.
    if (auto* pe = dynamic_cast<PointerEvents*>(c)) return pe->Handles<I>();
    return true;
}

// The nearest object at or above start with a live handler of kind I.
template <typename I>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            I* h = nullptr;
            if (Accepts<I>(c.get(), h)) return o;
        }
    }
    return nullptr;
}

// Runs fn on every live handler of kind I on the object; false when it has none.
template <typename I, typename Fn>
bool Execute(GameObject* object, Fn fn) {
    if (!object || !IsLiveObject(object)) return false;
    // Handlers may add components while they run, so the loop walks a copied list. Accepts checks
    // each one right before its call, which skips a component that an earlier handler disabled.
    std::vector<Component*> comps;
    for (auto& c : object->Components()) comps.push_back(c.get());
    bool handled = false;
    for (Component* c : comps) {
        I* h = nullptr;
        if (!Accepts<I>(c, h)) continue;
        fn(*h);
        handled = true;
    }
    return handled;
}

// Masks and opacity groups above the object that keep the point from reaching it.
bool ReachableThroughAncestors(const GameObject& object, Vec2 p, bool checkGroups) {
    if (!InsideMasks(object, p)) return false;
    if (!checkGroups) return true;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && IsUsable(g) && !g->blocksRaycasts)
                return false;
    return true;
}

bool HasRaycastGraphic(const GameObject& o) {
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && IsUsable(g)) return true;
    return false;
}

}  // namespace

bool IsLiveObject(const GameObject* object) {
    if (!object) return false;
    bool found = false;
    // Compares addresses without dereferencing object, so a pointer kept from an earlier event can
    // be asked about. Each call walks the live objects.
    VisitLiveObjects([&](GameObject& o) {
        if (&o == object) found = true;
    });
    return found;
}

bool InRunningScene(const GameObject* object) {
    SceneManager* sm = SceneManager::Instance();
    Scene* scene = object ? object->OwnerScene() : nullptr;
    return sm && scene && (scene == sm->ActiveScene() || scene == &sm->PersistentScene());
}

EventSystem& EventSystem::Current() {
    return Services::Get().Of<EventSystem>(Services::Piece::Events);
}

GameObject* EventSystem::RaycastTop(Vec2 p) const {
    std::vector<GameObject*> overlay, world;
    // Both lists keep visiting order, and topGraphic reads them backwards so that the last visited
    // object wins.
    VisitLiveObjects([&](GameObject& o) {
        if (HasRaycastGraphic(o)) (o.Layer() == RenderLayer::Overlay ? overlay : world).push_back(&o);
    });
    auto topGraphic = [&](const std::vector<GameObject*>& list) -> GameObject* {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->WorldRect().Contains(p) && ReachableThroughAncestors(**it, p, true)) return *it;
        return nullptr;
    };
    if (GameObject* hit = topGraphic(overlay)) return hit;
    auto hits = Physics2D::RaycastAll(p);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        GameObject* o = it->gameObject();
        // Collider hits obey masks but ignore opacity groups, hence the false.
        if (o && o->Layer() == RenderLayer::World && ReachableThroughAncestors(*o, p, false)) return o;
    }
    return topGraphic(world);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == selected_) return;
    GameObject* previous = selected_;
    // Set before the callbacks, so a selection made inside OnDeselect is not overwritten. A text
    // field calls ForgetSelected on itself while being deselected; by then this names another
    // object and the new choice survives.
    selected_ = object;
    if (previous && IsLiveObject(previous))
        Execute<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else meanwhile; only the latest choice hears OnSelect.
    if (object && selected_ == object)
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(Vec2 p) {
    if (pressed_) PointerUp(data_.position);  // one pointer: a second press finishes the first
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = p;
    pressed_ = true;

    GameObject* hit = RaycastTop(p);
    data_.pointerCurrentRaycast = hit;
    // Pressing anything but the selected object (or nothing at all) ends its selection: a focused text field
    // ends editing when the player presses elsewhere.
    if (selected_ && FindHandler<ISelectHandler>(hit) != selected_) SetSelectedGameObject(nullptr);

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    if (!pressed_) return;  // a handler ended the press (for example by pressing again)
    data_.pointerPress = press;
    data_.eligibleForClick = press != nullptr;

    // Searched from the hit object, not from the press receiver. The handlers get data_ itself, so
    // clearing useDragThreshold there takes effect in PointerMove.
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
    if (data_.pointerDrag)
        Execute<IInitializePotentialDragHandler>(data_.pointerDrag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(data_);
        });
}

void EventSystem::PointerMove(Vec2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    if (!pressed_ || !data_.pointerDrag) return;
    if (!IsLiveObject(data_.pointerDrag)) {
        data_.pointerDrag = nullptr;
        data_.dragging = false;
        return;
    }
    if (!data_.dragging) {
        // At 0.5 pixels per unit and a threshold of 10, a move of 18 units gives 9 and waits,
        // while 20 units gives 10 and starts the drag.
        float moved = (p - data_.pressPosition).Length() * pixelsPerUnit;
        if (data_.useDragThreshold && moved < static_cast<float>(dragThreshold)) return;
        data_.dragging = true;
        data_.eligibleForClick = false;
        GameObject* drag = data_.pointerDrag;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // The drag belongs to another object than the press (a scroll view around a button): the pressed
        // object is released now and gets no click.
        if (data_.pointerPress && data_.pointerPress != drag) {
            GameObject* press = data_.pointerPress;
            // Cleared before the call so that PointerUp does not release the same object again.
            data_.pointerPress = nullptr;
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        }
        // The handlers just run may have ended the press or changed the receiver; otherwise the
        // same move also delivers the first OnDrag.
        if (!pressed_ || data_.pointerDrag != drag) return;
    }
    Execute<IDragHandler>(data_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::PointerUp(Vec2 p) {
    if (!pressed_) {
        data_.position = p;
        return;
    }
    // A release at a new point counts as a move first. With a drag receiver, scale 1 and threshold
    // 10, pressing at x = 0 and releasing at x = 30 begins and ends a drag and gives no click.
    if (p != data_.position) PointerMove(p);
    if (!pressed_) return;
    // The release handlers work on this copy. The shared state already says "released" when they
    // run, so a handler may start a new press without disturbing the rest of this one.
    PointerEventData data = data_;
    pressed_ = false;
    data_.pointerPress = data_.pointerDrag = nullptr;
    data_.dragging = false;

    GameObject* hitUp = RaycastTop(p);
    if (data.pointerPress)
        Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Compares click handlers, not hit objects: pressing one child of a button and releasing over
    // another still clicks the button, provided the button itself took the press.
    if (data.pointerPress && data.eligibleForClick &&
        FindHandler<IPointerClickHandler>(hitUp) == data.pointerPress)
        Execute<IPointerClickHandler>(data.pointerPress,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::Scroll(Vec2 p, Vec2 delta) {
    // Uses its own event data, so scrolling during a press leaves the drag state alone.
    PointerEventData data;
    data.position = data.pressPosition = p;
    data.scrollDelta = delta;
    GameObject* target = FindHandler<IScrollHandler>(RaycastTop(p));
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::CancelPress() {
    pressed_ = false;
    data_ = PointerEventData{};
}

void EventSystem::Reset() {
    CancelPress();
    selected_ = nullptr;
    // Repeats the initial values in the header; the two must change together.
    dragThreshold = 10;
    pixelsPerUnit = 1;
}

}  // namespace engine
