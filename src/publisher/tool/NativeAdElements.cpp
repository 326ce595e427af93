#include "publisher/tool/NativeAdElements.h"

#include "publisher/Kv.h"
#include "publisher/tool/YuansHTPanel.h"

namespace KVTOOL {

void MonoYuans::Start() {
    YuansHTPanel::SetYuans(true, YUANSTYPE::DOWN);
}

void MonoYuans::OnDestroy() {
    YuansHTPanel::SetYuans(false, YUANSTYPE::DOWN);
}

void OpenIsHT::OnEnable() {
    // The task belongs to the element: disabled within the 1.5 seconds, it asks for nothing.
    StartCoroutine(OpenWhenSettled());
}

engine::Task OpenIsHT::OpenWhenSettled() {
    co_await engine::WaitForSeconds(kDelaySeconds);
    Kv::ADManager::Instance().OpenYsAdWhenReady(YuansHTPanel::ScreenRectOf(*gameObject()), "mini_video");
}

void OpenIsHT::OnDisable() {
    Kv::ADManager::Instance().CloseAd("mini_video");
}

}  // namespace KVTOOL
