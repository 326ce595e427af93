/*
 * Answers debug and test questions from one of two sources. DebugMenu and IsPingCe pick CXDebug or
 * the host bridge by RunsInEditor on each call, while the debug-video switch is a stored
 * preference in both cases; IsAdDebug combines the three.
 */
#include "publisher/tool/CallActivity.h"

#include "engine/prefs/PlayerPrefs.h"
#include "publisher/Kv.h"
#include "publisher/tool/CXDebug.h"

namespace KVTOOL {
namespace {

bool AskHost(const char* method) {
    return Kv::AndroidBridge::Instance().CallActivityFun(method);
}

}  // namespace

bool CallActivity::DebugMenu() {
    return RunsInEditor() ? CXDebug::Instance().IsMenu() : AskHost("ISDEBGMENU");
}

bool CallActivity::IsPingCe() {
    return RunsInEditor() ? CXDebug::Instance().IsPingce() : AskHost("IsPingCe");
}

bool CallActivity::AdVideo() {
    return engine::PlayerPrefs::GetInt("DEBUGVIDEO", 0) != 0;
}

void CallActivity::SetAdVideo(bool on) {
    engine::PlayerPrefs::SetInt("DEBUGVIDEO", on ? 1 : 0);
}

bool CallActivity::IsAdDebug() {
    return (DebugMenu() && AdVideo()) || IsPingCe();
}

std::string CallActivity::GetEmial() {
    // Unlike the two flags above, these questions go to the host bridge in every platform kind.
    // The mail is asked about first, so it wins if the host says yes to both.
    auto& core = Kv::CoreManager::Instance();
    if (AskHost("GetEmailVivo")) return "反馈邮箱:" + core.getConfigZelgameValue("Email");
    if (AskHost("GetEmailOppo")) return "客服QQ:" + core.getConfigZelgameValue("QQ");
    return {};
}

}  // namespace KVTOOL
