#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Pointer events bound to functions, for objects whose owner lives elsewhere (the editor binds its drag
// controller's methods to every draggable item this way). Only the slots that are set count as handlers, so
// an object that binds only a click still lets a drag reach the scroll view around it.
class PointerEvents : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    using Slot = std::function<void(PointerEventData&)>;
    Slot onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& d) override { Call(onPointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Call(onPointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Call(onPointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Call(onBeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Call(onDrag, d); }
    void OnEndDrag(PointerEventData& d) override { Call(onEndDrag, d); }

    // Whether the slot for handler interface I is set.
    template <typename I>
    bool Handles() const {
        if constexpr (std::is_same_v<I, IPointerDownHandler>) return bool(onPointerDown);
        if constexpr (std::is_same_v<I, IPointerUpHandler>) return bool(onPointerUp);
        if constexpr (std::is_same_v<I, IPointerClickHandler>) return bool(onPointerClick);
        if constexpr (std::is_same_v<I, IBeginDragHandler>) return bool(onBeginDrag);
        // A drag target is whatever binds any part of a drag.
        if constexpr (std::is_same_v<I, IDragHandler>) return onDrag || onBeginDrag || onEndDrag;
        if constexpr (std::is_same_v<I, IEndDragHandler>) return bool(onEndDrag);
        return false;
    }

private:
    static void Call(const Slot& s, PointerEventData& d) {
        if (s) {
            Slot copy = s;  // the slot may rebind itself
            copy(d);
        }
    }
};

}  // namespace engine
