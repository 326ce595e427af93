#pragma once

#include <string>

namespace KVTOOL {

// The host's switches for debug and test runs. On a device (and the normal desktop build, which behaves like
// one) the host activity answers through the publisher's bridge; in the "Editor" platform kind the local
// debug record CXDebug answers instead.
class CallActivity {
public:
    // The debug menu is allowed: debug button, frame-rate text, DebugActive elements.
    static bool DebugMenu();
    // The publisher's test mode.
    static bool IsPingCe();
    // The debug-video switch, the preference "DEBUGVIDEO" (0 by default; non-zero is on).
    static bool AdVideo();
    static void SetAdVideo(bool on);
    // Adverts are held back: the debug menu is allowed and the debug-video switch is on, or test mode.
    static bool IsAdDebug();
    // The contact line of the settings window: the feedback mail for one host, the support QQ for another,
    // otherwise empty.
    static std::string GetEmial();
};

}  // namespace KVTOOL
