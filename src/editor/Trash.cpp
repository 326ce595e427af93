#include "editor/Trash.h"

#include "editor/ItemAssets.h"

#include <cmath>

#include "editor/GameController.h"
#include "engine/time/Time.h"
#include "items/HtmlColour.h"

namespace pelora {

void Trash::Update() {
    if (idlePaused_ || !GO_Icon) return;
    // A slow bob of the icon on real time, so it also moves while a window has stopped the game clock.
    idleTime_ += engine::Time::UnscaledDeltaTime();
    const float s = 1.0f + 0.08f * std::sin(idleTime_ * 2.0f * 3.14159265f * 1.2f);
    GO_Icon->SetLocalScale(s);
}

void Trash::Paint(const char* colour) {
    colorTrash = pelora::assets::ColourOfCode(colour);
    if (Img_Trash) Img_Trash->color = colorTrash;
}

void Trash::OnTriggerEnter2D(engine::BoxCollider2D* other) {
    if (!other || !other->gameObject() || other->gameObject()->Name() != sObjectName) return;
    idlePaused_ = true;
    Paint(kArmed);
    if (GC_Controller) GC_Controller->DeleteIcon(true);
}

void Trash::OnTriggerExit2D(engine::BoxCollider2D*) {
    Paint(kNeutral);
    if (GC_Controller) GC_Controller->DeleteIcon(false);
}

}  // namespace pelora
