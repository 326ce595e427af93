#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Tints of a widget's target graphic, multiplied into the graphic's own colour.
struct ColorBlock {
    Color normal = Color::White();
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
};

// The base of the widgets that take input: the interactable flag (also switched off by any enclosing
// opacity group that is not interactable) and the colour tint of the target graphic while pressed or
// disabled. The tint is put on and taken off the graphic's colour; a colour that the game sets meanwhile
// is kept as the new resting colour.
class Selectable : public Component, public ISelectHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    // interactable, live, and no enclosing opacity group switches input off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }

protected:
    void SetPressed(bool pressed);
    void ApplyTint();

private:
    Color CurrentTint() const;
    bool pressed_ = false;
    Graphic* tinted_ = nullptr;  // the graphic carrying the tint
    Color restColor_;            // its colour without the tint
    Color applied_;              // the colour we put on it
    Color tint_ = Color::White();
};

}  // namespace engine
