/*
 * Keeps one clamped value and converts it to and from a 0..1 fraction of the track. Presses and
 * drags go through UpdateFromPointer to SetNormalizedValue, and each value change ends in Set,
 * which places the fill and handle before it notifies. A reversed direction flips the fraction
 * once on reading the pointer and once on drawing, so the two stay in step.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Lerp(minValue, maxValue, Clamp01(t)));
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (Reversed()) t = 1 - t;
    auto place = [&](GameObject* o, bool fill) {
        if (!o || !o->Parent()) return;
        Vec2 area = o->Parent()->Size();
        float len = Vertical() ? area.y : area.x;
        Vec3 pos = o->LocalPosition();
        Vec2 size = o->Size();
        float start = -len / 2;
        // Reversed, length 200, value 0.25: t is 0.75 here, so the fill is 50 long, centred at 75,
        // and covers 50..100. The handle lands at -100 + 150 = 50, on the fill's edge.
        if (fill) {
            // From the start of the track (the end for reversed sliders) up to the value.
            float extent = Reversed() ? (1 - t) * len : t * len;
            float centre = Reversed() ? len / 2 - extent / 2 : start + extent / 2;
            (Vertical() ? size.y : size.x) = extent;
            (Vertical() ? pos.y : pos.x) = centre;
            o->SetSize(size);
        } else {
            (Vertical() ? pos.y : pos.x) = start + t * len;
        }
        o->SetLocalPosition(pos);
    };
    place(fillRect, true);
    place(handleRect, false);
}

void Slider::UpdateFromPointer(Vec2 p) {
    Rect track = gameObject()->WorldRect();
    if (handleRect && handleRect->Parent()) track = handleRect->Parent()->WorldRect();
    Vec2 q = p - handleOffset_;
    // On a track 100..300, a pointer at 255 with offset 5 gives (250 - 100) / 200 = 0.75. A track
    // without length gives 0.
    float t = Vertical() ? (track.h > 0 ? (q.y - track.y) / track.h : 0)
                         : (track.w > 0 ? (q.x - track.x) / track.w : 0);
    t = Clamp01(t);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    SetPressed(true);
    handleOffset_ = {};
    if (handleRect && handleRect->ActiveInHierarchy() && handleRect->WorldRect().Contains(data.position))
        handleOffset_ = data.position - handleRect->WorldRect().Center();
    dragging_ = true;
    UpdateFromPointer(data.position);
}

void Slider::OnPointerUp(PointerEventData&) {
    SetPressed(false);
    dragging_ = false;
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    // Only a press accepted by OnPointerDown sets dragging_, so a drag that began on a disabled
    // slider has no effect.
    if (!IsInteractable() || !dragging_) return;
    UpdateFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
