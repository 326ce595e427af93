/*
 * Runs the quit question and couples two adverts to its visibility. Show and Hide let UIBase
 * change the state, then compare it with the state before; the buttons end in quitting or in
 * Dismiss.
 */
#include "publisher/tool/ExitPanel.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "publisher/Kv.h"
#include "publisher/tool/KvUIManager.h"
#include "publisher/tool/YuansHTPanel.h"

namespace KVTOOL {

void ExitPanel::Start() {
    if (ButExit) ButExit->onClick.AddListener([this] { OnExit(); });
    if (ButContinue) ButContinue->onClick.AddListener([this] { OnContinue(); });
    if (ButClose) ButClose->onClick.AddListener([this] { OnClose(); });
}

void ExitPanel::Show(std::any data) {
    const bool wasShown = _isEnable;
    UIBase::Show(std::move(data));
    // Adverts change only on a real switch from hidden to shown. A second Show, or one on a panel
    // frozen by isReturn, leaves them alone.
    if (_isEnable && !wasShown) {
        YuansHTPanel::SetYuans(true, YUANSTYPE::DOWN);
        YuansHTPanel::SetHTState(false);
    }
}

void ExitPanel::Hide() {
    const bool wasShown = _isEnable;
    UIBase::Hide();
    // Only a panel that was up has adverts to take back: a hide request is withdrawn once per show.
    if (!_isEnable && wasShown) {
        YuansHTPanel::SetYuans(false, YUANSTYPE::DOWN);
        YuansHTPanel::SetHTState(true);
    }
}

void ExitPanel::OnExit() {
    engine::Log::Info("退出游戏");
    Kv::ToolManager::Instance().ApplicationExit();
}

void ExitPanel::OnContinue() {
    engine::Log::Info("继续游戏");
    Dismiss();
}

void ExitPanel::OnClose() {
    engine::Log::Info("关闭退出界面");
    Dismiss();
}

void ExitPanel::Dismiss() {
    // The back key ignores presses while this flag is set, so it must be cleared on every
    // dismissal, or the panel could not be opened by that key again.
    if (KvUIManager::Inst) KvUIManager::Inst->SetIsQuit(false);
    Hide();
}

}  // namespace KVTOOL
