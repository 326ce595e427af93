// What a publisher library backend supplies: every operation the game calls through the Kv managers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kv {

// The storage-write permission the capture buttons ask for.
inline constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// A rectangle in screen pixels (the layout element a native ad is drawn into).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Runs once when the placement has finished (shown and closed, or nothing to show). The game ignores the
// flag.
using AdCallback = std::function<void(bool completed)>;

struct PermissionRecord {
    std::vector<std::string> granted;
    std::vector<std::string> denied;
    std::string ToString() const;  // "granted=[...] denied=[...]", for the log
};
// Runs once with the player's answer.
using PermissionCallback = std::function<void(bool granted, const PermissionRecord& record)>;

using EventAttributes = std::map<std::string, std::string>;

class PublisherBackend {
public:
    virtual ~PublisherBackend() = default;

    // Ads.
    virtual void OpenAd(std::string_view placement, AdCallback onComplete, AdCallback onStart) = 0;
    virtual void CloseAd(std::string_view placement) = 0;
    virtual void OpenYsAd(const ScreenRect& rect, std::string_view placement) = 0;
    virtual void OpenYsAdWhenReady(const ScreenRect& rect, std::string_view placement) = 0;

    // Core services.
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreementByWeb() = 0;
    virtual std::string getConfigZelgameValue(std::string_view key) = 0;
    virtual void ShowYXDebugDialog() = 0;
    virtual bool GrantedPermission(std::string_view permission) = 0;
    virtual void RequestPermission(const std::vector<std::string>& permissions,
                                   PermissionCallback callback) = 0;

    // Exit dialog and more-games entry.
    virtual bool IsSupportExit() = 0;
    virtual void OpenExitGame() = 0;
    virtual bool IsMoreGameBtn() = 0;
    virtual void OpenMoreGame() = 0;

    // Statistics; `attributes` is absent for a plain event.
    virtual void TJCustomEvent(std::string_view id, const std::optional<EventAttributes>& attributes) = 0;

    // Device tools.
    virtual void ShockPhone() = 0;
    virtual void ShowToast(std::string_view text) = 0;
    virtual void ApplicationExit() = 0;

    // Host-activity bridge: the boolean answer of a method of the host activity.
    virtual bool CallActivityFun(std::string_view name) = 0;
};

}  // namespace Kv
