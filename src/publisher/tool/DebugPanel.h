#pragma once

#include "publisher/tool/UIBase.h"

namespace KVTOOL {

class Toggle;

// The main menu's small debug panel: one switch for the debug-video setting ("DEBUGVIDEO"). A tap on the
// background closes it.
class DebugPanel : public UIBase {
public:
    Toggle* adToggle = nullptr;

    void Start() override;
    void BgClick() override { Hide(); }
};

}  // namespace KVTOOL
