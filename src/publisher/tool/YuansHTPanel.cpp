/*
 * Keeps two native adverts in step with the game through static calls that reach the current panel
 * by Instance. "load_msg" follows a flag on the panel, while "mini_video" follows a count of hide
 * requests held in the engine's services. Both turn a layout element into a screen rectangle
 * before asking the ad manager to open.
 */
#include "publisher/tool/YuansHTPanel.h"

#include "engine/Services.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Input.h"
#include "publisher/Kv.h"
#include "publisher/tool/GameLog.h"

namespace KVTOOL {
namespace {

// The hide requests of the video advert: class-wide, so they stay counted while no panel exists.
struct HideRequests {
    int open = 1;
};
int& Requests() {
    return engine::Services::Get().Game<HideRequests>().open;
}

}  // namespace

void YuansHTPanel::Awake() {
    if (Instance && Instance != this)
        engine::Log::Warning("YuansHTPanel: a second native-advert panel replaces the first");
    Instance = this;
}

YuansHTPanel::~YuansHTPanel() {
    // A panel that was already replaced must not clear the pointer to its successor.
    if (Instance == this) Instance = nullptr;
}

// Flips y, because the world rectangle is measured from the centre upwards. On a 720 by 1280
// canvas, x 170, y -220, 180 square gives left 530 and top 640 - (-40) = 680.
Kv::ScreenRect YuansHTPanel::ScreenRectOf(const engine::GameObject& element) {
    const engine::Rect r = element.WorldRect();
    return {r.x + engine::Input::kCanvasWidth / 2.0f, engine::Input::kCanvasHeight / 2.0f - (r.y + r.h), r.w,
            r.h};
}

void YuansHTPanel::SetYuans(bool state, YUANSTYPE type) {
    YuansHTPanel* panel = Instance;
    if (!panel) return;
    if (state && !panel->yuansState) {
        engine::GameObject* element = panel->Yuans[static_cast<size_t>(type)];
        if (!element) {
            engine::Log::Warning("YuansHTPanel: the panel has no rectangle for this native advert");
            return;
        }
        // Set only once the rectangle is found, so a failed open can be tried again.
        panel->yuansState = true;
        engine::Log::Error(std::string(GameLog::kTag) + "打开原生广告");
        Kv::ADManager::Instance().OpenYsAd(ScreenRectOf(*element), "load_msg");
    } else if (!state && panel->yuansState) {
        panel->yuansState = false;
        engine::Log::Error(std::string(GameLog::kTag) + "关闭原生广告");
        Kv::ADManager::Instance().CloseAd("load_msg");
    }
}

bool YuansHTPanel::HTState() {
    return Requests() == 0;
}

void YuansHTPanel::SetHTState(bool value) {
    int& open = Requests();
    // At zero a further withdrawal leaves the count alone but asks for the video again.
    if (open == 0 && value) {
        SetHT(true);
        return;
    }
    // The count changes even without a panel; from 2, two withdrawals are needed before the video
    // shows.
    open += value ? -1 : 1;
    SetHT(open == 0);
}

int YuansHTPanel::htNumber() {
    return Requests();
}

void YuansHTPanel::SetHT(bool state) {
    YuansHTPanel* panel = Instance;
    if (!panel) return;
    if (!state) {
        Kv::ADManager::Instance().CloseAd("mini_video");
        return;
    }
    const size_t at = static_cast<size_t>(panel->htType);
    if (panel->htType < 0 || at >= panel->Ht.size() || !panel->Ht[at]) {
        engine::Log::Warning("YuansHTPanel: the panel has no rectangle for the video advert");
        return;
    }
    Kv::ADManager::Instance().OpenYsAdWhenReady(ScreenRectOf(*panel->Ht[at]), "mini_video");
}

}  // namespace KVTOOL
