/*
 * Decides whether a widget takes input and keeps its graphic's colour equal to the resting colour
 * times the current tint. ApplyTint runs on enabling, on a press change and in LateUpdate, and it
 * remembers the colour it last wrote so that it can tell a foreign change from its own.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled() || destroyed_) return false;
    for (const GameObject* o = gameObject(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->Enabled() && !g->interactable)
                return false;
    return true;
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Leave the graphic in its own colour while the widget is off.
    if (tinted_ && tinted_ == targetGraphic && tinted_->color == applied_) tinted_->color = restColor_;
    tinted_ = nullptr;
    tint_ = Color::White();
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    ApplyTint();
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabled;
    return pressed_ ? colors.pressed : colors.normal;
}

void Selectable::ApplyTint() {
    if (tinted_ != targetGraphic) {
        if (tinted_ && tinted_->color == applied_) tinted_->color = restColor_;
        tinted_ = nullptr;
    }
    if (!targetGraphic) return;
    // An inactive widget also fails IsInteractable, so without this check it would get the
    // disabled tint instead of white.
    Color tint = IsActiveAndEnabled() ? CurrentTint() : Color::White();
    if (!tinted_) {
        tinted_ = targetGraphic;
        restColor_ = targetGraphic->color;
        tint_ = Color::White();
        applied_ = restColor_;
    } else if (targetGraphic->color != applied_) {
        // With rest 0.5 and tint 0.8 the graphic holds 0.4; if it now reads 0.6, that becomes the
        // rest and 0.48 is written.
        restColor_ = targetGraphic->color;  // the game recoloured the graphic
    }
    tint_ = tint;
    applied_ = restColor_ * tint_;
    targetGraphic->color = applied_;
}

}  // namespace engine
