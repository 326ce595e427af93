/*
 * Decides whether a capture may start and otherwise tells or asks the player.
 * CheckStoragePermission looks at the permission, then at the remembered refusal, and only then
 * sends a request. OnAnswer receives the reply and stores a refusal in the preference that the
 * next check reads.
 */
#include "capture/flow/StoragePermission.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "publisher/Kv.h"

namespace capture {

namespace {

constexpr const char* kGrantedLog = "权限申请成功----";
constexpr const char* kGrantedToast = "权限申请成功";
constexpr const char* kRefusedToast = "权限申请失败";
constexpr const char* kPictureSettingsToast = "请前往设置界面打开存储权限";
constexpr const char* kMovieSettingsToast = "请前往系统应用权限管理打开存储权限";

void OnAnswer(bool granted, const Kv::PermissionRecord& record) {
    engine::Log::Info("RequestPermission   obj:" + record.ToString());
    if (granted) {
        Kv::ToolManager::Instance().ShowToast(kGrantedToast);
        return;
    }
    Kv::ToolManager::Instance().ShowToast(kRefusedToast);
    engine::PlayerPrefs::SetInt(kRequestPermissionKey, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace

// The permission is tested before the stored refusal, so a player who refused once and later
// grants it in the system settings gets through, although the preference still holds 1.
bool CheckStoragePermission(CaptureKind kind, const std::string& permission) {
    Kv::CoreManager& core = Kv::CoreManager::Instance();
    if (core.GrantedPermission(permission)) {
        engine::Log::Info(kGrantedLog);
        return true;
    }
    if (engine::PlayerPrefs::GetInt(kRequestPermissionKey, 0) != 0) {
        Kv::ToolManager::Instance().ShowToast(kind == CaptureKind::Picture ? kPictureSettingsToast
                                                                           : kMovieSettingsToast);
        return false;
    }
    // The answer only toasts and remembers a refusal, so it may come whenever the player answers.
    core.RequestPermission({permission}, OnAnswer);
    return false;
}

}  // namespace capture
