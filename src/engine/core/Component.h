#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

namespace engine {

// A behaviour attached to a scene object. The engine calls, in this order:
//   Awake      once, when the object is first active in a running scene (after a builder has set fields);
//   OnEnable   each time the component becomes live (enabled, and its object active in the hierarchy);
//   Start      once, before the first Update;
//   Update     every frame while live;  LateUpdate after every Update and task of the frame;
//   OnDisable  each time it stops being live;  OnDestroy once, when destroyed.
// Deferred tasks started by a component stop when it stops being live or is destroyed.
class Component {
public:
    // The kinds the frame's walks over every object look for (the renderer's graphics, opacity groups and
    // masks, the physics' colliders), named by their constructors, so the walks need no type check of each
    // component.
    enum class Role : uint8_t { Other, Graphic, CanvasGroup, Mask, Collider };

    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Role role() const { return role_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a deferred task owned by this component (see tasks/Task.h). Returns false when the component is
    // not live, in which case the task is dropped, as the engine this game was written for does.
    bool StartCoroutine(Task task);
    void StopAllCoroutines();
    size_t RunningCoroutines() const;

    // Lives exactly as long as the component is not destroyed; engine::Handle watches it.
    std::weak_ptr<const void> LifeToken() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application is sent to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Engine bookkeeping.
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;

protected:
    explicit Component(Role role) : role_(role) {}

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    const Role role_ = Role::Other;
    bool enabled_ = true;
    std::unique_ptr<TaskRunner> tasks_;
    mutable std::shared_ptr<const char> life_;  // made when a handle first asks
    friend class Lifecycle;
};

// Drives the lifecycle steps; used by the scene manager and the frame loop.
class Lifecycle {
public:
    // Runs Awake and OnEnable on every component below root that should be live but is not.
    static void Activate(GameObject* root);
    // Runs OnDisable on every live component below root that should no longer be live.
    static void Deactivate(GameObject* root);
    static void Disable(Component* c);
    static void Enable(Component* c);
    static void DestroyComponent(Component* c);
    static TaskRunner* Tasks(Component* c) { return c->tasks_.get(); }
};

}  // namespace engine
