/*
 * Counts taps in quick succession and lets the base click through only when the count is full.
 */
#include "publisher/tool/MultiTap5Button.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "publisher/Kv.h"

namespace KVTOOL {

void MultiTap5Button::OnPointerClick(engine::PointerEventData& data) {
    const float now = static_cast<float>(engine::Time::RealTime());
    // The gap is measured from the previous tap, not the first: taps at 0, 1.9 and 3.8 s count as
    // three, but one at 6 s counts as one again.
    if (now - _lastTap > ResetTime) _tapCount = 0;
    _lastTap = now;
    ++_tapCount;
    if (_tapCount < RequiredTapCount) return;
    Button::OnPointerClick(data);
    engine::Log::Info("打开调试");
    Kv::CoreManager::Instance().ShowYXDebugDialog();
    _tapCount = 0;
}

}  // namespace KVTOOL
