/*
 * Connects one Toggle to the stored debug-video preference in both directions.
 */
#include "publisher/tool/DebugPanel.h"

#include "publisher/tool/CallActivity.h"
#include "publisher/tool/Toggle.h"

namespace KVTOOL {

void DebugPanel::Start() {
    if (!adToggle) return;
    // The stored value is set without notifying, so showing it does not write it back.
    adToggle->SetIsOnWithoutNotify(CallActivity::AdVideo());
    adToggle->onValueChanged.AddListener([](bool on) { CallActivity::SetAdVideo(on); });
}

}  // namespace KVTOOL
