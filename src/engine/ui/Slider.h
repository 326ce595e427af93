#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue set by pressing or dragging along the slider's rectangle (the
// track). A press on the handle keeps the handle under the pointer; a press elsewhere on the track jumps
// there. The slider follows the pointer at once, without waiting for the drag threshold.
//
// Visuals: the handle (any object whose parent spans the track) is placed along its parent's width (or
// height), and the fill (the same) is sized from the start of its parent up to the value.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;
    Event<float> onValueChanged;

    float GetValue() const { return value_; }
    // Clamps (and rounds for whole numbers); onValueChanged hears a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(Vec2 p);
    bool Vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0;
    Vec2 handleOffset_;  // pointer to handle centre at the press, so a press on the handle does not jump
    bool dragging_ = false;
};

}  // namespace engine
