#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <map>

#include "engine/Services.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Live colliders in drawing order.
std::vector<BoxCollider2D*> CollectColliders() {
    std::vector<BoxCollider2D*> out;
    VisitLiveObjects([&](GameObject& o) {
        for (auto& c : o.Components())
            if (c->role() == Component::Role::Collider && c->IsActiveAndEnabled())
                out.push_back(static_cast<BoxCollider2D*>(c.get()));
    });
    return out;
}

// The physics piece of the engine's services object: the trigger overlaps of the last frame.
using OverlapSet = std::set<std::pair<BoxCollider2D*, BoxCollider2D*>>;
OverlapSet& Overlaps() {
    return Services::Get().Of<OverlapSet>(Services::Piece::Physics);
}

void Notify(BoxCollider2D* self, BoxCollider2D* other, bool enter) {
    if (!self || self->destroyed_ || !self->gameObject()) return;
    // Copy: a listener may add components.
    std::vector<Component*> comps;
    for (auto& c : self->gameObject()->Components()) comps.push_back(c.get());
    for (Component* c : comps) {
        auto* l = dynamic_cast<TriggerListener*>(c);
        if (!l || c->destroyed_) continue;
        if (enter)
            l->OnTriggerEnter2D(other);
        else
            l->OnTriggerExit2D(other);
    }
}

}  // namespace

Rect BoxCollider2D::WorldBounds() const {
    Vec2 pos = gameObject()->WorldPosition();
    Vec2 s = gameObject()->WorldScale();
    float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    Vec2 c{pos.x + offset.x * s.x, pos.y + offset.y * s.y};
    return {c.x - w / 2, c.y - h / 2, w, h};
}

void BoxCollider2D::OnDisable() {
    Physics2D::Forget(this);
}
void BoxCollider2D::OnDestroy() {
    Physics2D::Forget(this);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 worldPoint) {
    std::vector<RaycastHit2D> hits;
    int order = 0;
    for (BoxCollider2D* box : CollectColliders()) {
        ++order;
        if (box->WorldBounds().Contains(worldPoint)) hits.push_back({box, order});
    }
    // Already in drawing order. Depth values (z) are the game's own numbers and need not follow the order
    // things are drawn in, so they do not reorder the hits.
    return hits;
}

void Physics2D::UpdateTriggers() {
    auto colliders = CollectColliders();
    std::set<std::pair<BoxCollider2D*, BoxCollider2D*>> now;
    std::vector<Rect> bounds;
    bounds.reserve(colliders.size());
    for (auto* c : colliders) bounds.push_back(c->WorldBounds());
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]->isTrigger) continue;
        for (size_t j = 0; j < colliders.size(); ++j) {
            if (i == j || colliders[i]->gameObject() == colliders[j]->gameObject()) continue;
            if (colliders[j]->isTrigger && j < i) continue;  // a trigger pair counts once
            if (bounds[i].Overlaps(bounds[j])) now.insert({colliders[i], colliders[j]});
        }
    }
    auto& before = Overlaps();
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> exits, enters;
    for (auto& p : before)
        if (!now.count(p)) exits.push_back(p);
    for (auto& p : now)
        if (!before.count(p)) enters.push_back(p);
    before = std::move(now);
    for (auto& [a, b] : exits) {
        Notify(a, b, false);
        Notify(b, a, false);
    }
    for (auto& [a, b] : enters) {
        Notify(a, b, true);
        Notify(b, a, true);
    }
}

void Physics2D::Forget(BoxCollider2D* collider) {
    auto& set = Overlaps();
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> gone;
    for (auto& p : set)
        if (p.first == collider || p.second == collider) gone.push_back(p);
    for (auto& p : gone) {
        set.erase(p);
        // The other side hears of the exit, as when an object leaves a trigger by being switched off.
        BoxCollider2D* other = p.first == collider ? p.second : p.first;
        Notify(other, collider, false);
    }
}

void Physics2D::Reset() {
    Overlaps().clear();
}

}  // namespace engine
