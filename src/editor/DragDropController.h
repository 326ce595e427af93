#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

namespace pelora {

class Singleton;
class GameController;
class Trash;

// Turns pointer presses on placed objects into picks and moves: a press picks the object on top under the
// pointer (the last hit of a point ray cast), arms the trash with its name and puts the editor into its drag
// layout; dragging moves the object in world space; the release hands it back to the editor, which drops it
// on the trash or leaves it where it is. A tap without a drag on a speech bubble opens its text for typing.
// Every draggable object carries pointer hooks bound to this controller (Attach).
class DragDropController : public engine::Component {
public:
    Singleton* singleton = nullptr;
    GameController* GC_Controller = nullptr;
    engine::Vec2 vLastPointer;
    engine::GameObject* goTarget = nullptr;
    engine::Vec3 vPosition;  // where the drag would put the target, before it is kept on the canvas
    std::vector<engine::RaycastHit2D> hits;
    Trash* T_Trash = nullptr;
    bool bDragging = false;

    void Start() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnDragBegin();
    void OnDrag();

    // Gives the object the press, release, drag-start and drag hooks of this controller.
    void Attach(engine::GameObject* object);

    // Presses and releases are ignored while a message, settings or tutorial window, the save/load panel or
    // the menu panel is open.
    bool Blocked() const;

    // The lowest a dropped item's centre may stay: the canvas's bottom, or while the item panel is shown a
    // little above the top of the tab row, so that a press on the item's centre still reaches it.
    float LowestCentre() const;
    static constexpr float kAboveTabRow = 30;

private:
    static engine::Vec2 PointerWorldPosition();
};

}  // namespace pelora
