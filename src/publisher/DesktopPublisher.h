// The publisher backend of the desktop build: no ads, statistics or publisher dialogs exist there, so those
// calls are logged with their arguments; pages, toasts, vibration and exit go through the platform.
//   Ads: every OpenAd "completes" at once (the completion callback runs once, inside the call, with true),
//   so a flow that waits for an ad never stalls. Native ads are logged only.
//   Permissions: answered by the platform (granted on desktop); the callback runs once, inside the call.
//   IsSupportExit and IsMoreGameBtn are false: the game uses its own exit panel and shows no more-games
//   entry.
#pragma once

#include "engine/platform/Platform.h"
#include "publisher/PublisherBackend.h"
#include "publisher/PublisherSettings.h"

namespace Kv {

class DesktopPublisher : public PublisherBackend {
public:
    explicit DesktopPublisher(engine::Platform& platform, PublisherSettings settings = {});

    void OpenAd(std::string_view placement, AdCallback onComplete, AdCallback onStart) override;
    void CloseAd(std::string_view placement) override;
    void OpenYsAd(const ScreenRect& rect, std::string_view placement) override;
    void OpenYsAdWhenReady(const ScreenRect& rect, std::string_view placement) override;

    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    std::string getConfigZelgameValue(std::string_view key) override;
    void ShowYXDebugDialog() override;
    bool GrantedPermission(std::string_view permission) override;
    void RequestPermission(const std::vector<std::string>& permissions, PermissionCallback callback) override;

    bool IsSupportExit() override { return false; }
    void OpenExitGame() override;
    bool IsMoreGameBtn() override { return false; }
    void OpenMoreGame() override;

    void TJCustomEvent(std::string_view id, const std::optional<EventAttributes>& attributes) override;

    void ShockPhone() override;
    void ShowToast(std::string_view text) override;
    void ApplicationExit() override;

    bool CallActivityFun(std::string_view name) override;

private:
    engine::Platform& platform_;
    PublisherSettings settings_;
};

}  // namespace Kv
