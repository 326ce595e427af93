/*
 * Decides when a component's callbacks run, from its enabled and destroyed flags, its object's
 * place in the hierarchy and whether the scene is running. Flag changes arrive through SetEnabled,
 * object changes through Activate and Deactivate. These lead to Enable or Disable, where awoken_
 * and live_ make a repeated call do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/tasks/Task.h"

namespace engine {

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene* scene = gameObject_ ? gameObject_->OwnerScene() : nullptr;
    if (!scene || !scene->Running()) return;
    if (enabled)
        Lifecycle::Enable(this);
    else
        Lifecycle::Disable(this);
}

bool Component::StartCoroutine(Task task) {
    // Tests activity rather than live_, so Awake can already start tasks although live_ is still
    // false then.
    if (!IsActiveAndEnabled()) return false;
    if (!tasks_) tasks_ = std::make_unique<TaskRunner>();
    tasks_->Add(std::move(task));
    return true;
}

void Component::StopAllCoroutines() {
    if (tasks_) tasks_->StopAll();
}

size_t Component::RunningCoroutines() const {
    return tasks_ ? tasks_->Count() : 0;
}

std::weak_ptr<const void> Component::LifeToken() const {
    // A destroyed component hands out a token that is already gone.
    if (destroyed_) return {};
    // The component keeps the strong reference and hands out weak ones, so resetting life_ expires
    // its handles.
    if (!life_) life_ = std::make_shared<const char>(0);
    return life_;
}

void Lifecycle::Enable(Component* c) {
    if (c->destroyed_ || !c->IsActiveAndEnabled()) return;
    if (!c->awoken_) {
        // Set before the call, so an Enable reached from inside Awake cannot run Awake again.
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled or destroyed it.
        if (c->destroyed_ || !c->IsActiveAndEnabled()) return;
    }
    if (!c->live_) {
        c->live_ = true;
        c->OnEnable();
    }
}

void Lifecycle::Disable(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    c->StopAllCoroutines();
    c->OnDisable();
}

void Lifecycle::DestroyComponent(Component* c) {
    if (c->destroyed_) return;
    // Runs while the life token is still held, so handles work during OnDisable but answer nullptr
    // in OnDestroy.
    Disable(c);
    c->destroyed_ = true;
    c->life_.reset();  // handles report it gone from here on
    if (c->awoken_) c->OnDestroy();
}

void Lifecycle::Activate(GameObject* root) {
    Scene* scene = root->OwnerScene();
    if (!scene || !scene->Running()) return;
    if (ActivationHold::Held()) {
        ActivationHold::Defer(root);
        return;
    }
    // Awake and OnEnable in drawing order; a component may add objects, so visit by index.
    root->Visit(
        [](GameObject& o) {
            if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
            for (size_t i = 0; i < o.Components().size(); ++i) Enable(o.Components()[i].get());
        },
        false);
}

void Lifecycle::Deactivate(GameObject* root) {
    // Inactive objects must be walked too: a root that was just switched off would otherwise end
    // the visit at once.
    root->Visit([](GameObject& o) {
        for (size_t i = 0; i < o.Components().size(); ++i) {
            Component* c = o.Components()[i].get();
            if (c->live_ && !c->IsActiveAndEnabled()) Disable(c);
        }
    });
}

}  // namespace engine
