/*
 * Holds the helpers through which scene objects are shown, tinted, given a picture and reordered.
 * They accept a null object and then do nothing or return an empty result. A picture is either a
 * still sprite or an animation, and ShowPicture picks between the two setters, each of which
 * clears what the other would leave behind.
 */
#include "editor/ItemPictures.h"

#include "editor/ItemAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"

namespace pelora::pictures {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

engine::Image* ImageOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

void Tint(engine::GameObject* o, engine::Color c) {
    if (auto* image = ImageOf(o)) image->color = c;
}

std::string SpriteName(engine::GameObject* o) {
    auto* image = ImageOf(o);
    return image && image->sprite ? image->sprite->name : std::string();
}

bool HasAnimation(engine::GameObject* o) {
    auto* animator = o ? o->GetComponent<engine::SpriteAnimator>() : nullptr;
    return animator && animator->animation;
}

void CopySize(engine::GameObject* from, engine::GameObject* to) {
    if (from && to) to->SetSize(from->Size());
}

void SetDepth(engine::GameObject* o, float z) {
    if (!o) return;
    const auto p = o->LocalPosition();
    o->SetLocalPosition({p.x, p.y, z});
}

void ShowStill(engine::GameObject* o, engine::SpritePtr sprite) {
    if (!o) return;
    // The animation is detached first, so that it cannot replace the still sprite on a later
    // frame.
    if (auto* animator = o->GetComponent<engine::SpriteAnimator>()) animator->animation = nullptr;
    if (auto* image = ImageOf(o)) image->SetSprite(std::move(sprite));
}

void ShowAnimated(engine::GameObject* o, engine::SpriteAnimationPtr animation) {
    if (!o) return;
    auto* animator = o->GetComponent<engine::SpriteAnimator>();
    // The animator is added on first use, so an object built with just an image can be animated
    // too.
    if (!animator) animator = o->AddComponent<engine::SpriteAnimator>();
    if (animation) {
        animator->Play(std::move(animation));
    } else {
        animator->animation = nullptr;
        if (auto* image = ImageOf(o)) image->SetSprite(nullptr);
    }
}

void ShowPicture(engine::GameObject* o, const std::string& path, bool animated) {
    if (animated)
        ShowAnimated(o, assets::Animation(path));
    else
        ShowStill(o, assets::Sprite(path));
}

void PlaceAfter(engine::GameObject* o, engine::GameObject* ref) {
    if (!o || !ref || o == ref || o->Parent() != ref->Parent()) return;
    int target = ref->SiblingIndex() + 1;
    // Taking the object out shifts later siblings down by one. Moving index 1 after index 4 gives
    // 5 - 1 = 4, while moving index 6 after index 2 gives 3 unchanged.
    if (o->SiblingIndex() < ref->SiblingIndex()) --target;
    o->SetSiblingIndex(target);
}

void PlaceBefore(engine::GameObject* o, engine::GameObject* ref) {
    if (!o || !ref || o == ref || o->Parent() != ref->Parent()) return;
    int target = ref->SiblingIndex();
    // The same shift applies: moving index 1 before index 4 gives 3, and the reference stays at 4.
    if (o->SiblingIndex() < ref->SiblingIndex()) --target;
    o->SetSiblingIndex(target);
}

}  // namespace pelora::pictures
