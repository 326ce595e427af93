#include "editor/DragDropController.h"

#include <algorithm>

#include "app/Singleton.h"
#include "editor/GameController.h"
#include "editor/Trash.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace pelora {

void DragDropController::Start() {
    singleton = Singleton::instance;
}

engine::Vec2 DragDropController::PointerWorldPosition() {
    return engine::Input::PointerWorldPosition();
}

bool DragDropController::Blocked() const {
    const Singleton* s = singleton ? singleton : Singleton::instance;
    if (s && (s->GetShowSettingPopup() || s->GetShowTutorialPopup() || s->GetShowInfoPopup())) return true;
    return GC_Controller && (GC_Controller->GetSaveLoad() || GC_Controller->GetMenu());
}

void DragDropController::OnPointerDown() {
    if (Blocked()) return;
    const engine::Vec2 p = PointerWorldPosition();
    hits = engine::Physics2D::RaycastAll(p);
    if (hits.empty()) return;
    // The last hit is the one drawn on top. Its collider sits on the object itself, which is the object
    // named like the collider; taking it directly stays right even if two objects ever shared a name.
    engine::GameObject* target = hits.back().gameObject();
    if (!target) return;
    goTarget = target;
    if (T_Trash) T_Trash->SetObjectName(target->Name());
    if (GC_Controller) GC_Controller->DragBegin(goTarget);
}

void DragDropController::OnDragBegin() {
    bDragging = true;
    vLastPointer = PointerWorldPosition();
    if (goTarget) {
        const engine::Vec2 at = goTarget->WorldPosition();
        vPosition = {at.x, at.y, goTarget->LocalPosition().z};
    }
}

float DragDropController::LowestCentre() const {
    float lowest = -engine::Input::kCanvasHeight / 2;
    // While the item panel is shown it lies over the scene, and the tab row (hidden during the drag) comes
    // back above it: an item left below the row's top could no longer be pressed, and hiding the menus
    // would move it off the screen.
    if (!GC_Controller || !GC_Controller->GO_MenuClothes || !GC_Controller->GO_MenuCategory) return lowest;
    if (!GC_Controller->GO_MenuClothes->ActiveInHierarchy()) return lowest;
    const engine::Rect row = GC_Controller->GO_MenuCategory->WorldRect();
    return std::max(lowest, row.y + row.h + kAboveTabRow);
}

void DragDropController::OnDrag() {
    if (!goTarget) return;
    const engine::Vec2 p = PointerWorldPosition();
    // vPosition follows the finger wherever it goes; the item follows it only as far as the canvas reaches,
    // so its centre never leaves the canvas and it is back under the finger when the finger comes back.
    vPosition.x += p.x - vLastPointer.x;
    vPosition.y += p.y - vLastPointer.y;
    constexpr float halfWidth = engine::Input::kCanvasWidth / 2,
                    halfHeight = engine::Input::kCanvasHeight / 2;
    goTarget->SetWorldPosition(
        {std::clamp(vPosition.x, -halfWidth, halfWidth), std::clamp(vPosition.y, -halfHeight, halfHeight)});
    vLastPointer = p;
}

void DragDropController::OnPointerUp() {
    if (Blocked()) return;
    // A target that went away during the press (a reset from elsewhere) only gets the editor's layout back.
    if (goTarget && !engine::IsLiveObject(goTarget)) {
        goTarget = nullptr;
        if (GC_Controller) GC_Controller->DragEnd(nullptr, false);
    }
    const bool openText =
        !bDragging && goTarget && goTarget->Name().find("Image_SpeechBubble") != std::string::npos;
    // Only an item dragged onto the trash is dropped there. An item that merely lies where the trash comes
    // up (placed low while the clothes menu was hidden) arms it at the press, and a tap on it must not
    // delete it.
    if (!bDragging && GC_Controller) GC_Controller->DeleteIcon(false);
    engine::GameObject* dropped = bDragging ? goTarget : nullptr;
    if (goTarget && GC_Controller) GC_Controller->DragEnd(goTarget, openText);
    // An item let go under the item panel (dragged past the trash) comes back up above the tab row.
    if (dropped && engine::IsLiveObject(dropped) && dropped->ActiveInHierarchy()) {
        const engine::Vec2 at = dropped->WorldPosition();
        if (const float lowest = LowestCentre(); at.y < lowest) dropped->SetWorldPosition({at.x, lowest});
    }
    goTarget = nullptr;
    if (T_Trash) T_Trash->SetObjectName("");
    bDragging = false;
}

void DragDropController::Attach(engine::GameObject* object) {
    if (!object) return;
    auto* hooks = object->GetComponent<engine::PointerEvents>();
    if (!hooks) hooks = object->AddComponent<engine::PointerEvents>();
    hooks->onPointerDown = [this](engine::PointerEventData&) { OnPointerDown(); };
    hooks->onPointerUp = [this](engine::PointerEventData&) { OnPointerUp(); };
    hooks->onBeginDrag = [this](engine::PointerEventData&) { OnDragBegin(); };
    hooks->onDrag = [this](engine::PointerEventData&) { OnDrag(); };
}

}  // namespace pelora
