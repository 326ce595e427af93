#include "publisher/tool/KvUIManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "publisher/Kv.h"
#include "publisher/tool/AdManager.h"
#include "publisher/tool/CallActivity.h"
#include "publisher/tool/ExitPanel.h"
#include "publisher/tool/GameLog.h"
#include "publisher/tool/TJ.h"
#include "publisher/tool/UIBase.h"

namespace KVTOOL {

KvUIManager::~KvUIManager() {
    if (Inst == this) Inst = nullptr;
}

void KvUIManager::Awake() {
    Inst = this;
    for (UIBase* panel : _uibase) {
        if (!panel) continue;
        if (!DicUIPanel.emplace(typeid(*panel), panel).second)
            engine::Log::Error(std::string("KvUIManager: a second panel of class ") + typeid(*panel).name() +
                               " is ignored; each class is registered once");
    }
}

void KvUIManager::Start() {
    TJ::App_home_show();
    StartCoroutine(AskForTestMode());
    AdManager::Instance().OpenAd("banner");
}

engine::Task KvUIManager::AskForTestMode() {
    co_await engine::WaitForSecondsRealtime(1);
    GameLog::Log(std::string("IsPingCe: ") + (CallActivity::IsPingCe() ? "true" : "false"));
}

void KvUIManager::Update() {
    // Each key acts when it comes up, as a phone's back key does.
    if (engine::Input::GetKeyUp("Escape")) OnBackKey();
    // The audio keys are letters: while the player types into a text field they are text, not commands.
    if (engine::InputField::Focused()) return;
    if (engine::Input::GetKeyUp("B")) {
        engine::Log::Info(std::string("<<:") + (engine::AudioListener::Paused() ? "True" : "False"));
        engine::AudioListener::SetPause(false);
    }
    if (engine::Input::GetKeyUp("N")) {
        engine::Log::Info(std::string("<<:") + (engine::AudioListener::Paused() ? "True" : "False"));
        engine::AudioListener::SetPause(true);
    }
}

void KvUIManager::OnBackKey() {
    if (Kv::PayManager::Instance().IsSupportExit()) {
        Kv::PayManager::Instance().OpenExitGame();
        return;
    }
    if (_isQuit) return;
    engine::PlayerPrefs::Save();
    AdManager::Instance().OpenAd("exit_game");
    // Without an exit panel nothing would ever clear the flag again, and the back key would be dead for the
    // rest of the run.
    if (Show<ExitPanel>())
        _isQuit = true;
    else
        engine::Log::Warning("KvUIManager: the back key found no exit panel to show");
}

UIBase* KvUIManager::Show(const UIBase& key, std::any data) {
    return ShowType(typeid(key), std::move(data));
}

void KvUIManager::Hide(const UIBase& key) {
    HideType(typeid(key));
}

UIBase* KvUIManager::ShowType(std::type_index type, std::any data) {
    auto it = DicUIPanel.find(type);
    if (it == DicUIPanel.end()) return nullptr;
    it->second->Show(std::move(data));
    return it->second;
}

void KvUIManager::HideType(std::type_index type) {
    if (auto it = DicUIPanel.find(type); it != DicUIPanel.end()) it->second->Hide();
}

}  // namespace KVTOOL
