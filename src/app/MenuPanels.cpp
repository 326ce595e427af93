#include "app/MenuPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "publisher/tool/CallActivity.h"
#include "publisher/tool/DebugPanel.h"
#include "publisher/tool/KvUIManager.h"

namespace pelora {
namespace {

// Whether a trusted date is known. The network time service answers this once it runs; before any answer
// from the network a date counts as known only where the debug menu is allowed.
bool TrustedDateKnown() {
    return KVTOOL::CallActivity::DebugMenu();
}

}  // namespace

void HomePanel::Start() {
    if (!b_Debug) return;
    b_Debug->gameObject()->SetActive(KVTOOL::CallActivity::DebugMenu());
    b_Debug->onClick.AddListener([] {
        if (KVTOOL::KvUIManager::Inst) KVTOOL::KvUIManager::Inst->Show<KVTOOL::DebugPanel>();
    });
}

void MenuPanel::OnEnable() {
    if (WingetBoosterVip) WingetBoosterVip->SetActive(TrustedDateKnown());
}

}  // namespace pelora
