/*
 * Keeps the object tree: ownership, activity, transforms derived from the parent chain, sibling
 * order and searches. Only local values are stored, so world values and the owning scene are
 * worked out by walking up the parents on each call. Changes that can alter activity record the
 * old state, change the tree or flag, then let PropagateActivation run the callbacks. Destruction
 * has two steps: MarkDestroyed runs the callbacks at once, and CollectDestroyed frees the memory
 * later.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    Tweens::Kill(this);
    // Children first, then own components, so that OnDestroy sees a parent that still exists.
    children_.clear();
    // Components already destroyed through MarkDestroyed are skipped, so OnDestroy does not run
    // twice.
    for (auto& c : components_)
        if (!c->destroyed_) Lifecycle::DestroyComponent(c.get());
    components_.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes, since PropagateActivation compares old with new.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    PropagateActivation(wasActive);
}

void GameObject::PropagateActivation(bool wasActive) {
    bool nowActive = ActiveInHierarchy();
    // Switching an object under an inactive parent ends here: it was inactive before and still is,
    // so no callback runs.
    if (wasActive == nowActive) return;
    if (nowActive)
        Lifecycle::Activate(this);
    else
        Lifecycle::Deactivate(this);
}

Vec2 GameObject::WorldScale() const {
    Vec2 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

Vec2 GameObject::WorldPosition() const {
    Vec2 pos = localPosition_.XY();
    // Each step scales by the parent, then adds its offset: local (10, 0) under a parent at (100,
    // 50) with scale 2 gives (120, 50).
    for (const GameObject* p = parent_; p; p = p->parent_)
        pos = Vec2{pos.x * p->localScale_.x, pos.y * p->localScale_.y} + p->localPosition_.XY();
    return pos;
}

void GameObject::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        localPosition_ = {p.x, p.y, localPosition_.z};
        return;
    }
    Vec2 origin = parent_->WorldPosition();
    Vec2 scale = parent_->WorldScale();
    // Inverse of WorldPosition: world x 120 with origin 100 and scale 2 gives local 10. An axis
    // with zero scale cannot be inverted and gets 0.
    Vec2 local{scale.x != 0 ? (p.x - origin.x) / scale.x : 0, scale.y != 0 ? (p.y - origin.y) / scale.y : 0};
    localPosition_ = {local.x, local.y, localPosition_.z};
}

Rect GameObject::WorldRect() const {
    Vec2 s = WorldScale();
    float w = size_.x * std::abs(s.x), h = size_.y * std::abs(s.y);
    Vec2 c = WorldPosition();
    // A mirrored axis mirrors the pivot too.
    float px = s.x < 0 ? 1 - pivot_.x : pivot_.x;
    // For example, width 100, pivot 0.25 and scale -1 on an axis give 0.75, so the rectangle runs
    // from -75 to 25 around the position instead of -25 to 75.
    float py = s.y < 0 ? 1 - pivot_.y : pivot_.y;
    return {c.x - w * px, c.y - h * py, w, h};
}

int GameObject::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, finds no match and
    // reports 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto item = std::move((*list)[from]);
    list->erase(list->begin() + from);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D, so the object ends exactly at the requested index.
    list->insert(list->begin() + to, std::move(item));
}

void GameObject::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Hands ownership to the caller and clears both links. The object must have a parent or a scene,
// which SetParent checks first.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            scene_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before detaching, because OwnerScene finds the scene through the links that
    // DetachFromParent clears.
    Scene* targetScene = newParent ? nullptr : OwnerScene();
    if (!parent_ && !scene_) return;  // not in any tree: nothing owns it
    bool wasActive = ActiveInHierarchy();
    Vec2 world = WorldPosition();
    Vec2 worldScale = WorldScale();
    auto self = DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (targetScene) {
        scene_ = targetScene;
        targetScene->roots_.push_back(std::move(self));
    }
    if (keepWorldPosition) {
        SetWorldPosition(world);
        Vec2 ps = parent_ ? parent_->WorldScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 becomes local 0.5; a zero parent scale falls
        // back to 1.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1};
    }
    PropagateActivation(wasActive);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    // All direct children are compared before any is searched deeper, so a direct child wins over
    // a deeper match under an earlier sibling.
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    for (auto& c : children_)
        if (auto* f = c->FindChild(name)) return f;
    return nullptr;
}

// Follows the first child matching each segment and does not go back to try a later sibling of the
// same name. An empty path gives this object, and a missing segment gives nullptr.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* GameObject::OwnerScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

RenderLayer GameObject::Layer() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->layer_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // Set before Enable, since Awake may need the object. Without a hold, Awake runs before
    // AddComponent returns, so fields the caller sets afterwards are not there yet.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Scene* scene = OwnerScene();
    if (scene && scene->Running() && ActiveInHierarchy()) {
        if (ActivationHold::Held())
            ActivationHold::Defer(this);
        else
            Lifecycle::Enable(raw);
    }
}

void GameObject::Visit(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    // An inactive object hides its whole subtree here, even children whose own flag is set.
    if (!includeInactive && !activeSelf_) return;
    fn(*this);
    // Index loop: fn may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(fn, includeInactive);
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // Set before the callbacks, so a Destroy of the same object from OnDisable or OnDestroy
    // returns at once.
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyed();
    for (auto& c : components_)
        if (!c->destroyed_) Lifecycle::DestroyComponent(c.get());
}

void GameObject::CollectDestroyed() {
    // Erasing frees the whole subtree of a marked child; the recursion then looks for marked
    // objects below the survivors.
    std::erase_if(children_, [](const std::unique_ptr<GameObject>& c) { return c->destroyed_; });
    for (auto& c : children_) c->CollectDestroyed();
}

void Destroy(GameObject* object) {
    if (!object) return;
    object->MarkDestroyed();
}

}  // namespace engine
