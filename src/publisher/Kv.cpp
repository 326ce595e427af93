/*
 * Routes the calls of the game-facing managers to one backend kept in the engine's services
 * object. The managers hold no data; the shared state is that single slot, which SetBackend fills
 * and Reach reads. Reach looks the backend up anew on each call, so a replacement takes effect
 * from the next call on. Install a backend before the first call that matters, because earlier
 * calls are dropped, not queued.
 */
#include "publisher/Kv.h"

#include "engine/Services.h"
#include "engine/log/Log.h"

namespace Kv {
namespace {

// The publisher layer's piece of the engine's services object: the installed backend.
struct PublisherLayer {
    std::shared_ptr<PublisherBackend> backend;
};

// Returns the slot itself, not a copy, so that what SetBackend assigns is what the next Reach
// finds.
std::shared_ptr<PublisherBackend>& Installed() {
    return engine::Services::Get().Game<PublisherLayer>().backend;
}

// The installed backend, or null after logging that `operation` went nowhere.
PublisherBackend* Reach(std::string_view operation) {
    // The pointer is borrowed and the slot's share keeps the backend alive: use it for the one
    // call and do not store it, since SetBackend may release the object.
    PublisherBackend* backend = Installed().get();
    if (!backend)
        engine::Log::Warning("publisher: no backend installed, " + std::string(operation) + " ignored");
    return backend;
}

}  // namespace

// Names are joined by a comma without a space: a and b granted with nothing denied gives
// "granted=[a,b] denied=[]".
std::string PermissionRecord::ToString() const {
    auto join = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
        return text;
    };
    return "granted=[" + join(granted) + "] denied=[" + join(denied) + "]";
}

// Drops the slot's share of the previous backend. Passing null uninstalls it, and calls go back to
// the logged warning.
void SetBackend(std::shared_ptr<PublisherBackend> backend) {
    Installed() = std::move(backend);
}
// The caller gets a share of its own, which stays valid after a replacement; it is null when
// nothing is installed.
std::shared_ptr<PublisherBackend> GetBackend() {
    return Installed();
}

ADManager& ADManager::Instance() {
    // Built on the first call and shared from then on; the language makes this initialization safe
    // across threads. The other managers do the same.
    static ADManager instance;
    return instance;
}
void ADManager::OpenAd(std::string_view placement, AdCallback onComplete, AdCallback onStart) {
    // With no backend neither callback runs, so a flow that waits for completion needs one
    // installed.
    if (auto* b = Reach("OpenAd")) b->OpenAd(placement, std::move(onComplete), std::move(onStart));
}
void ADManager::CloseAd(std::string_view placement) {
    if (auto* b = Reach("CloseAd")) b->CloseAd(placement);
}
void ADManager::OpenYsAd(const ScreenRect& rect, std::string_view placement) {
    if (auto* b = Reach("OpenYsAd")) b->OpenYsAd(rect, placement);
}
void ADManager::OpenYsAdWhenReady(const ScreenRect& rect, std::string_view placement) {
    if (auto* b = Reach("OpenYsAdWhenReady")) b->OpenYsAdWhenReady(rect, placement);
}

CoreManager& CoreManager::Instance() {
    static CoreManager instance;
    return instance;
}
void CoreManager::OpenPrivacyPolicy() {
    if (auto* b = Reach("OpenPrivacyPolicy")) b->OpenPrivacyPolicy();
}
void CoreManager::OpenUserAgreementByWeb() {
    if (auto* b = Reach("OpenUserAgreementByWeb")) b->OpenUserAgreementByWeb();
}
std::string CoreManager::getConfigZelgameValue(std::string_view key) {
    auto* b = Reach("getConfigZelgameValue");
    return b ? b->getConfigZelgameValue(key) : std::string();
}
void CoreManager::ShowYXDebugDialog() {
    if (auto* b = Reach("ShowYXDebugDialog")) b->ShowYXDebugDialog();
}
bool CoreManager::GrantedPermission(std::string_view permission) {
    auto* b = Reach("GrantedPermission");
    // Without a backend the permission counts as not granted; the test of b also guards the call
    // through it.
    return b && b->GrantedPermission(permission);
}
void CoreManager::RequestPermission(const std::vector<std::string>& permissions,
                                    PermissionCallback callback) {
    if (auto* b = Reach("RequestPermission")) b->RequestPermission(permissions, std::move(callback));
}

PayManager& PayManager::Instance() {
    static PayManager instance;
    return instance;
}
bool PayManager::IsSupportExit() {
    auto* b = Reach("IsSupportExit");
    return b && b->IsSupportExit();
}
void PayManager::OpenExitGame() {
    if (auto* b = Reach("OpenExitGame")) b->OpenExitGame();
}
bool PayManager::IsMoreGameBtn() {
    auto* b = Reach("IsMoreGameBtn");
    return b && b->IsMoreGameBtn();
}
void PayManager::OpenMoreGame() {
    if (auto* b = Reach("OpenMoreGame")) b->OpenMoreGame();
}

TjManager& TjManager::Instance() {
    static TjManager instance;
    return instance;
}
void TjManager::TJCustomEvent(std::string_view id) {
    // nullopt marks a plain event, which a backend can tell from an event with an empty map.
    if (auto* b = Reach("TJCustomEvent")) b->TJCustomEvent(id, std::nullopt);
}
void TjManager::TJCustomEvent(std::string_view id, const EventAttributes& attributes) {
    // The map is copied into a temporary optional that lives until the call returns, so a backend
    // that needs the attributes later must copy them.
    if (auto* b = Reach("TJCustomEvent")) b->TJCustomEvent(id, attributes);
}

ToolManager& ToolManager::Instance() {
    static ToolManager instance;
    return instance;
}
void ToolManager::ShockPhone() {
    if (auto* b = Reach("ShockPhone")) b->ShockPhone();
}
void ToolManager::ShowToast(std::string_view text) {
    if (auto* b = Reach("ShowToast")) b->ShowToast(text);
}
void ToolManager::ApplicationExit() {
    if (auto* b = Reach("ApplicationExit")) b->ApplicationExit();
}

AndroidBridge& AndroidBridge::Instance() {
    static AndroidBridge instance;
    return instance;
}
bool AndroidBridge::CallActivityFun(std::string_view name) {
    auto* b = Reach("CallActivityFun");
    // False means either that the host said no or that no backend is installed; only the log tells
    // them apart.
    return b && b->CallActivityFun(name);
}

}  // namespace Kv
