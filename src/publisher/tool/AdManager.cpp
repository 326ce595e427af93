#include "publisher/tool/AdManager.h"

#include "engine/log/Log.h"
#include "publisher/Kv.h"
#include "publisher/tool/CallActivity.h"
#include "publisher/tool/GameLog.h"
#include "publisher/tool/KvPlayerPrefs.h"
#include "publisher/tool/WTToolTimeManager.h"

namespace KVTOOL {

AdManager& AdManager::Instance() {
    // It holds no state of its own: everything it knows is in the preferences.
    static AdManager instance;
    return instance;
}

bool AdManager::firstEnterGame() const {
    return KvPlayerPrefs::GetInt(kFirstEnterGameKey, 0) == 0;
}

void AdManager::SetFirstEnterGame(bool /*value*/) {
    KvPlayerPrefs::SetInt(kFirstEnterGameKey, 1);
}

bool AdManager::plaqueStart() const {
    return KvPlayerPrefs::GetInt(kPlaqueStartKey, 0) == 0;
}

void AdManager::SetPlaqueStart(bool /*value*/) {
    // Quitting within the 30 seconds leaves the key at 0; the next launch writes 1.
    WTToolTimeManager::CallBackTimeOne(kHoldOffSeconds, [] { KvPlayerPrefs::SetInt(kPlaqueStartKey, 1); });
}

void AdManager::RunStartHoldOff() {
    if (firstEnterGame()) {
        SetFirstEnterGame(true);
        SetPlaqueStart(true);
    } else {
        KvPlayerPrefs::SetInt(kPlaqueStartKey, 1);
    }
}

void AdManager::OpenAd(const std::string& adName) {
    const bool banner = adName == "banner";
    if (!banner && (plaqueStart() || firstEnterGame())) return;
    GameLog::Log(std::string(GameLog::kTag) + "打开插屏广告:" + adName);
    if (CallActivity::IsAdDebug()) return;
    if (banner)
        Kv::ADManager::Instance().OpenAd(adName);
    else
        Kv::ADManager::Instance().OpenAd(adName, [](bool) {});  // how it ended does not matter to the game
}

void GameWinRule::Opened(engine::Component& window, const bool& isShowAd) {
    const unsigned opening = ++openings_;
    // The rule and the flag are members of the window: both are read only after the handle said it exists.
    WTToolTimeManager::CallBackTimeOne(kSeconds, [alive = engine::Handle<engine::Component>(&window),
                                                  rule = this, flag = &isShowAd, opening] {
        if (!alive.Get() || !*flag || rule->openings_ != opening) return;
        AdManager::Instance().OpenAd("game_win");
    });
}

}  // namespace KVTOOL
