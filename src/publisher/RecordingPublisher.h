// A publisher backend for tests: records every call in order with its arguments and answers the queries as
// the test tells it. Callbacks run once: at once by default, or when the test releases the held ones.
#pragma once

#include <map>

#include "publisher/PublisherBackend.h"

namespace Kv {

struct PublisherCall {
    std::string name;  // the operation, e.g. "OpenAd", "TJCustomEvent"
    std::vector<std::string>
        args;                  // its arguments as text; attributes as "key=value", a rectangle as "x,y,w,h"
    bool hasCallback = false;  // a completion or answer callback was passed
    bool operator==(const PublisherCall&) const = default;
};

class RecordingPublisher : public PublisherBackend {
public:
    // Answers (defaults: permission granted, every query false, empty contact texts).
    void SetPermissionGranted(bool granted) { granted_ = granted; }
    // The answer to permission requests; a grant also grants the permission from then on.
    void SetPermissionAnswer(bool granted) { answer_ = granted; }
    void SetSupportExit(bool value) { supportExit_ = value; }
    void SetMoreGameBtn(bool value) { moreGameBtn_ = value; }
    void SetConfigValue(const std::string& key, std::string value) { config_[key] = std::move(value); }
    // Host-activity answers: "ISDEBGMENU" (debug menu), "IsPingCe" (test mode), "GetEmailVivo", ...
    void SetActivityAnswer(const std::string& name, bool answer) { activity_[name] = answer; }

    // Keep ad completions and permission answers until released.
    void SetHoldCallbacks(bool hold) { hold_ = hold; }
    size_t CompleteHeldAds(bool completed);
    size_t AnswerHeldPermissionRequests(bool granted);

    const std::vector<PublisherCall>& Calls() const { return calls_; }
    std::vector<std::string> Names() const;
    size_t Count(std::string_view name) const;
    // Calls of one operation whose first argument (the placement, the event id) is `firstArgument`.
    size_t Count(std::string_view name, std::string_view firstArgument) const;
    void ClearCalls() { calls_.clear(); }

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
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
    void TJCustomEvent(std::string_view id, const std::optional<EventAttributes>& attributes) override;
    void ShockPhone() override;
    void ShowToast(std::string_view text) override;
    void ApplicationExit() override;
    bool CallActivityFun(std::string_view name) override;

private:
    struct HeldPermission {
        std::vector<std::string> permissions;
        PermissionCallback callback;
    };
    void Record(std::string name, std::vector<std::string> args = {}, bool hasCallback = false);
    void Answer(HeldPermission request, bool granted);

    bool granted_ = true;
    bool answer_ = true;
    bool supportExit_ = false;
    bool moreGameBtn_ = false;
    bool hold_ = false;
    std::map<std::string, std::string, std::less<>> config_;
    std::map<std::string, bool, std::less<>> activity_;
    std::vector<AdCallback> heldAds_;
    std::vector<HeldPermission> heldPermissions_;
    std::vector<PublisherCall> calls_;
};

}  // namespace Kv
