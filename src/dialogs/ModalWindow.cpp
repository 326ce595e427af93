#include "dialogs/ModalWindow.h"

#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace pelora {

void ModalWindow::OnEnable() {
    engine::Tweens::Kill(gameObject());
    closing_ = false;
    gameObject()->SetLocalScale(1);
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetAlpha(1);
}

void ModalWindow::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    engine::Tweens::Scale(gameObject(), 0.0f, 0.4f).SetEase(engine::Ease::InBack).SetUpdate(true);
    engine::Tweens::Fade(gameObject(), 0.0f, 0.4f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this] { CallbackShowOff(); });
}

void ModalWindow::CallbackShowOff() {
    engine::Time::SetTimeScale(1);
    if (clearPopupFlag) clearPopupFlag();
    closing_ = false;
    gameObject()->SetActive(false);
}

}  // namespace pelora
