// The share component's settings records and states.
#pragma once

#include <string>

#include "app/StoreLinks.h"

namespace capture {

// Where the share control stands: closed, a small icon of the screenshot, or the open share window.
enum class ButtonShareState { isClosed = 0, isIcon = 1, isShareWindows = 2 };
const char* ButtonShareStateText(ButtonShareState state);

// Where a share goes. No share hands the picture to another application here; Native shares with the share
// text, the others without it.
enum class ShareType { Native = 0, Facebook = 1, Twitter = 2, Whatsapp = 3 };

struct ShareSettings {
    bool androidForceSDCardPermission = true;  // kept for the settings record; nothing reads it
    bool showButtonShareWhenSceneRestartIfScreenshotAvailable = true;
    // Written through QSSHARE::SetShareState, which raises the state's event first.
    ButtonShareState state = ButtonShareState::isClosed;
};

// The share part of the game's common settings: the default share text is the text before the link, the
// store link of the running platform, and the text after it. Every kind this game runs as (the desktop
// behaves like the phone build) shares the Android store's link.
struct CommonAppSettings {
    std::string shareTextBeforeUrl = "#PeloraStory\n";
    std::string shareTextAfterUrl;
    std::string storeLink = pelora::StoreLinks{}.gamePage;

    std::string ShareText() const { return shareTextBeforeUrl + storeLink + shareTextAfterUrl; }
};

}  // namespace capture
