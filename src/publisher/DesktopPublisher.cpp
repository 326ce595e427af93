/*
 * Serves publisher calls on a machine without a publisher library: they end as a log line, as an
 * answer from the settings, or as a request to the engine platform. platform_ is a bare reference,
 * so the platform must outlive this object. Ad callbacks run before OpenAd returns, while a
 * permission answer goes through one closure that either the platform or RequestPermission itself
 * calls.
 */
#include "publisher/DesktopPublisher.h"

#include "engine/log/Log.h"

namespace Kv {
namespace {

void Note(const std::string& text) {
    engine::Log::Info("publisher: " + text);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// std::to_string writes floats with six decimals, so a 300 by 50 rectangle at 10, 20 reads
// "(10.000000, 20.000000, 300.000000 x 50.000000)".
std::string Describe(const ScreenRect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) +
           " x " + std::to_string(rect.height) + ")";
}

}  // namespace

DesktopPublisher::DesktopPublisher(engine::Platform& platform, PublisherSettings settings)
    : platform_(platform), settings_(std::move(settings)) {}

void DesktopPublisher::OpenAd(std::string_view placement, AdCallback onComplete, AdCallback onStart) {
    Note("OpenAd " + Quoted(placement) + (onComplete ? " with" : " without") +
         " completion: no ads on desktop, completed at once");
    // Start is reported before completion. Either callback may be empty, and calling an empty
    // std::function throws, hence both tests.
    if (onStart) onStart(true);
    if (onComplete) onComplete(true);
}

void DesktopPublisher::CloseAd(std::string_view placement) {
    Note("CloseAd " + Quoted(placement));
}

void DesktopPublisher::OpenYsAd(const ScreenRect& rect, std::string_view placement) {
    Note("OpenYsAd " + Quoted(placement) + " in " + Describe(rect) + ": no native ads on desktop");
}

void DesktopPublisher::OpenYsAdWhenReady(const ScreenRect& rect, std::string_view placement) {
    Note("OpenYsAdWhenReady " + Quoted(placement) + " in " + Describe(rect) + ": no native ads on desktop");
}

void DesktopPublisher::OpenPrivacyPolicy() {
    Note("OpenPrivacyPolicy " + settings_.privacyPolicyUrl);
    platform_.OpenLink(settings_.privacyPolicyUrl);
}

void DesktopPublisher::OpenUserAgreementByWeb() {
    Note("OpenUserAgreementByWeb " + settings_.userAgreementUrl);
    platform_.OpenLink(settings_.userAgreementUrl);
}

std::string DesktopPublisher::getConfigZelgameValue(std::string_view key) {
    // The map's std::less<> lets find take the string_view without building a string; an unknown
    // key gives an empty text.
    auto it = settings_.contactValues.find(key);
    return it == settings_.contactValues.end() ? std::string() : it->second;
}

void DesktopPublisher::ShowYXDebugDialog() {
    Note("ShowYXDebugDialog: the library has no debug dialog on desktop");
}

bool DesktopPublisher::GrantedPermission(std::string_view permission) {
    // The desktop has no permission system beyond the platform's storage answer.
    return permission == kStoragePermission ? platform_.StoragePermissionGranted() : true;
}

void DesktopPublisher::RequestPermission(const std::vector<std::string>& permissions,
                                         PermissionCallback callback) {
    bool storage = false;
    std::string names;
    for (const std::string& name : permissions) {
        storage = storage || name == kStoragePermission;
        names += (names.empty() ? "" : ", ") + name;
    }
    Note("RequestPermission " + names);
    // The closure owns its copies, so it stays valid even after the reference parameter is gone.
    // One answer covers the whole list: with two names and a refusal, both land in denied and
    // granted stays empty.
    auto answer = [permissions, callback = std::move(callback)](bool granted) {
        PermissionRecord record;
        (granted ? record.granted : record.denied) = permissions;
        if (callback) callback(granted, record);
    };
    // A single storage entry sends the whole request to the platform. Otherwise nobody is asked,
    // and even an empty list is granted.
    if (storage) {
        platform_.RequestStoragePermission(std::move(answer));
    } else {
        answer(true);
    }
}

void DesktopPublisher::OpenExitGame() {
    // A warning rather than a note: IsSupportExit answers false here, so a caller that asks it
    // first does not arrive.
    engine::Log::Warning("publisher: OpenExitGame called, but the desktop has no publisher exit dialog");
}

void DesktopPublisher::OpenMoreGame() {
    Note("OpenMoreGame: no more-games page on desktop");
}

void DesktopPublisher::TJCustomEvent(std::string_view id, const std::optional<EventAttributes>& attributes) {
    std::string text = "TJCustomEvent " + Quoted(id);
    // Absent attributes log no braces and an empty map logs "{}". Pairs come in key order, so b=2
    // and a=1 read "{a=1, b=2}".
    if (attributes) {
        std::string fields;
        for (const auto& [key, value] : *attributes)
            fields += (fields.empty() ? "" : ", ") + key + "=" + value;
        text += " {" + fields + "}";
    }
    Note(text);
}

void DesktopPublisher::ShockPhone() {
    platform_.Vibrate();
}

void DesktopPublisher::ShowToast(std::string_view text) {
    platform_.ShowToast(std::string(text));
}

void DesktopPublisher::ApplicationExit() {
    Note("ApplicationExit");
    platform_.RequestQuit();
}

bool DesktopPublisher::CallActivityFun(std::string_view name) {
    return platform_.CallActivityFun(name);
}

}  // namespace Kv
