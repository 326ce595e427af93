#include "app/PublisherMoments.h"

#include "publisher/Kv.h"

namespace pelora::publisher {

namespace {
// The bottom strip of the screen where the native advert is drawn (screen pixels of the 720 x 1280 canvas).
constexpr Kv::ScreenRect kBottomNativeAd{0, 1180, 720, 100};
// Where the main menu shows its video advert.
constexpr Kv::ScreenRect kMainMenuVideoAd{440, 880, 260, 260};
}  // namespace

void OpenAd(std::string_view placement) {
    // The game ignores how an interstitial ended.
    Kv::ADManager::Instance().OpenAd(placement, [](bool) {});
}

void SetBottomNativeAd(bool open) {
    if (open)
        Kv::ADManager::Instance().OpenYsAd(kBottomNativeAd, "load_msg");
    else
        Kv::ADManager::Instance().CloseAd("load_msg");
}

void SetMainMenuVideoAdHidden(bool hidden) {
    if (hidden)
        Kv::ADManager::Instance().CloseAd("mini_video");
    else
        Kv::ADManager::Instance().OpenYsAdWhenReady(kMainMenuVideoAd, "mini_video");
}

void SelfGameItems(const std::string& id) {
    Kv::TjManager::Instance().TJCustomEvent("self_game", {{"items", id}});
}

void SelfGameScreen(int id) {
    Kv::TjManager::Instance().TJCustomEvent("self_game", {{"screen", id != 0 ? "movie" : "capture"}});
}

}  // namespace pelora::publisher
