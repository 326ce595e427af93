#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Component;
class Scene;

// Which camera draws an object: the game camera's world (background, figures, placed items) is drawn first
// and is what captures of "what the game camera saw" contain; the overlay (menus, windows, panels) is drawn
// above it.
enum class RenderLayer { World, Overlay };

// A scene object: name, tag, active flag, a transform (local position with depth z, local scale, a rectangle
// size and pivot for images and widgets) and ordered children. Sibling order is drawing order.
// Parents own their children; a scene owns its root objects.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Activation. Components see OnEnable/OnDisable when the object's activity in the hierarchy changes.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform. Positions are in canvas units relative to the parent's origin, y growing upward.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalPosition(float x, float y) { localPosition_ = {x, y, localPosition_.z}; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    void SetLocalScale(float s) { localScale_ = {s, s}; }
    // Rectangle of images and widgets, centred on the pivot (0.5, 0.5 = centre).
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    void SetSize(float w, float h) { size_ = {w, h}; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }

    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    void SetWorldPosition(Vec2 p);
    // The object's rectangle in world (canvas) units, after scale; mirrored scales give a positive size.
    Rect WorldRect() const;

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    // Moves this object under newParent (nullptr: a root of its scene) at the end of its children, or at
    // index.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Depth-first search below this object (not this object itself), inactive ones included.
    GameObject* FindChild(std::string_view name) const;
    // "a/b/c" path below this object.
    GameObject* FindPath(std::string_view path) const;
    GameObject* Root();
    Scene* OwnerScene() const;

    // Layer of the root decides the camera for the whole tree.
    RenderLayer Layer() const;
    void SetLayer(RenderLayer layer) { layer_ = layer; }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->ActiveSelf()) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_)
            if (includeInactive || child->ActiveSelf()) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool IsDestroyed() const { return destroyed_; }

    // Visits this object and every descendant in drawing order (parent before children, siblings in order).
    void Visit(const std::function<void(GameObject&)>& fn, bool includeInactive = true);

    // Removes children marked for destruction; called by the scene at the end of a frame.
    void CollectDestroyed();

private:
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend class Component;
    friend class Prefabs;

    void AttachComponent(std::unique_ptr<Component> c);
    std::unique_ptr<GameObject> DetachFromParent();
    void PropagateActivation(bool wasActive);
    void MarkDestroyed();

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Vec3 localPosition_;
    Vec2 localScale_{1, 1};
    Vec2 size_{0, 0};
    Vec2 pivot_{0.5f, 0.5f};
    RenderLayer layer_ = RenderLayer::Overlay;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (and everything below it) for destruction at the end of the frame; OnDisable and OnDestroy
// run at once so that nothing of it acts again.
void Destroy(GameObject* object);

}  // namespace engine
