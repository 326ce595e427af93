// physics/: 2D box colliders, the point ray cast that picks what the pointer is over, and trigger enter/exit.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A box in the object's rectangle space: size and offset from the object's position, both scaled with it.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() : Component(Role::Collider) {}
    Vec2 size{100, 100};
    Vec2 offset{0, 0};
    bool isTrigger = false;

    Rect WorldBounds() const;
    void OnDisable() override;
    void OnDestroy() override;
};

// Components that want to hear of trigger overlaps implement this (on either object of the pair).
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D* /*other*/) {}
    virtual void OnTriggerExit2D(BoxCollider2D* /*other*/) {}
};

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    int drawingOrder = 0;  // position in drawing order (later is on top)
};

class Physics2D {
public:
    // Every live collider whose box holds the world point, in drawing order: the last hit is the one drawn on
    // top, where the player sees it. Depth (z) does not reorder them.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 worldPoint);
    // Recomputes trigger overlaps and reports enters and exits; called once a frame by the frame loop.
    static void UpdateTriggers();
    static void Forget(BoxCollider2D* collider);
    static void Reset();
};

}  // namespace engine
