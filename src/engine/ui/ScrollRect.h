#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// A scroll view: dragging anywhere inside it (also on the buttons of its content) moves the content child
// horizontally and/or vertically, clamped so the content keeps covering the viewport (content smaller than
// the viewport stays put at its pivot). The viewport (the scroll view's own object when not set) carries a
// Mask, added at start when missing, so content outside it can neither be pressed nor seen.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    // Canvas units per wheel step.
    float scrollSensitivity = 40;
    // Hears the normalized position (0..1 each axis; x 0 = left edge, y 1 = top edge) after every move.
    Event<Vec2> onValueChanged;

    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return dragging_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { dragging_ = false; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    GameObject* View() const { return viewport ? viewport : gameObject(); }
    // World offset that brings the content back inside its bounds, after moving it by delta (world units).
    Vec2 ClampOffset(Vec2 delta) const;
    // Moves the content by a world delta along the enabled axes, clamped.
    void MoveContentTo(Vec2 localPosition);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
};

}  // namespace engine
