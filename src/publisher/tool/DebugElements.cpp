/*
 * Ties scene objects to the debug switch and to their own panels, without keeping any state.
 */
#include "publisher/tool/DebugElements.h"

#include "engine/core/GameObject.h"
#include "publisher/tool/CallActivity.h"
#include "publisher/tool/UIBase.h"

namespace KVTOOL {

void DebugActive::Start() {
    gameObject()->SetActive(CallActivity::DebugMenu());
}

void EditorSetPanel::Show() {
    // Show is virtual, so a derived panel's own version runs; an object without a panel is left
    // alone.
    if (auto* panel = gameObject()->GetComponent<UIBase>()) panel->Show();
}

void EditorSetPanel::Hide() {
    if (auto* panel = gameObject()->GetComponent<UIBase>()) panel->Hide();
}

}  // namespace KVTOOL
