// A weak reference to a component: it answers nullptr once the component has been destroyed, so a callback
// that runs later (a delayed call, a finished request) never reaches a component that is gone.
//
//   engine::Handle<InfoController> info(this);
//   ... later ...
//   if (InfoController* alive = info.Get()) alive->...;
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T* component) : target_(component) {
        if (component) life_ = component->LifeToken();
    }

    // The component, or nullptr once it is destroyed (or when the handle is empty).
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
