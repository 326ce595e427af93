/*
 * Shows and hides a panel by switching its object and its canvas group together, with _isEnable
 * recording the result for derived panels. The canvas group and background button are found or
 * added on first need, so a panel object needs neither beforehand.
 */
#include "publisher/tool/UIBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"

namespace KVTOOL {

engine::CanvasGroup& UIBase::Group() {
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    return *_canvasGroup;
}

void UIBase::Show(std::any) {
    if (isReturn) return;
    engine::CanvasGroup& group = Group();
    // The button is kept after the first Show, so the listener is added once; adding it on each
    // Show would run BgClick several times per tap.
    if (!bgBut) {
        bgBut = gameObject()->GetComponent<engine::Button>();
        if (!bgBut) bgBut = gameObject()->AddComponent<engine::Button>();
        bgBut->onClick.AddListener([this] { BgClick(); });
    }
    gameObject()->SetActive(true);
    group.alpha = 1;
    group.interactable = true;
    group.blocksRaycasts = true;
    _isEnable = true;
}

void UIBase::Hide() {
    if (isReturn) return;
    engine::CanvasGroup& group = Group();
    gameObject()->SetActive(false);
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    _isEnable = false;
}

}  // namespace KVTOOL
