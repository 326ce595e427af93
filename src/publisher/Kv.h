// publisher/: the publisher's service library interface (namespace Kv) over a replaceable backend.
#pragma once

#include <memory>

#include "publisher/PublisherBackend.h"

namespace Kv {

// Each manager is reached through its shared Instance and forwards every call to the installed backend
// (DesktopPublisher in the game, RecordingPublisher in tests).
// The backend every manager forwards to. Until one is installed each call logs a warning and does nothing
// (queries answer false or an empty text). Install at start-up; tests install a fake and reset afterwards.
void SetBackend(std::shared_ptr<PublisherBackend> backend);
std::shared_ptr<PublisherBackend> GetBackend();

class ADManager {
public:
    static ADManager& Instance();
    // Shows the placement if one is ready; `onComplete` runs once when it is over ("banner" passes none).
    void OpenAd(std::string_view placement, AdCallback onComplete = {}, AdCallback onStart = {});
    void CloseAd(std::string_view placement);
    void OpenYsAd(const ScreenRect& rect, std::string_view placement);
    void OpenYsAdWhenReady(const ScreenRect& rect, std::string_view placement);
};

class CoreManager {
public:
    static CoreManager& Instance();
    void OpenPrivacyPolicy();
    void OpenUserAgreementByWeb();
    // Contact texts by key: "Email" or "QQ".
    std::string getConfigZelgameValue(std::string_view key);
    void ShowYXDebugDialog();
    bool GrantedPermission(std::string_view permission);
    void RequestPermission(const std::vector<std::string>& permissions, PermissionCallback callback);
};

class PayManager {
public:
    static PayManager& Instance();
    bool IsSupportExit();
    void OpenExitGame();
    bool IsMoreGameBtn();
    void OpenMoreGame();
};

class TjManager {
public:
    static TjManager& Instance();
    void TJCustomEvent(std::string_view id);
    void TJCustomEvent(std::string_view id, const EventAttributes& attributes);
};

class ToolManager {
public:
    static ToolManager& Instance();
    void ShockPhone();
    void ShowToast(std::string_view text);
    void ApplicationExit();
};

class AndroidBridge {
public:
    static AndroidBridge& Instance();
    // Asks the host activity ("ISDEBGMENU", "IsPingCe", "GetEmailVivo", "GetEmailOppo", "LOGENABLE").
    bool CallActivityFun(std::string_view name);
};

}  // namespace Kv
