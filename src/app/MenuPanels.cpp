/*
 * Shows or hides two menu elements by publisher state: the debug button is decided once at start,
 * while the badge is set on enable and then polled each frame.
 */
#include "app/MenuPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "publisher/tool/CallActivity.h"
#include "publisher/tool/DebugPanel.h"
#include "publisher/tool/KvUIManager.h"
#include "publisher/tool/WTToolTimeManager.h"

namespace pelora {

void HomePanel::Start() {
    if (!b_Debug) return;
    b_Debug->gameObject()->SetActive(KVTOOL::CallActivity::DebugMenu());
    b_Debug->onClick.AddListener([] {
        // The manager is looked up at the press, so it need not exist yet when this panel starts.
        if (KVTOOL::KvUIManager::Inst) KVTOOL::KvUIManager::Inst->Show<KVTOOL::DebugPanel>();
    });
}

void MenuPanel::OnEnable() {
    ShowBadge();
}

void MenuPanel::Update() {
    // The network's answer may come while the menu is up.
    if (WingetBoosterVip && WingetBoosterVip->ActiveSelf() != KVTOOL::WTToolTimeManager::hasDetectDateTime())
        ShowBadge();
}

void MenuPanel::ShowBadge() {
    if (WingetBoosterVip) WingetBoosterVip->SetActive(KVTOOL::WTToolTimeManager::hasDetectDateTime());
}

}  // namespace pelora
