#include "app/MenuController.h"

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/time/Time.h"
#include "publisher/Kv.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {
namespace {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void OpenStorePage(const char* url) {
    engine::Platform* platform = engine::CurrentPlatform();
    if (!platform) return;
    if (auto status = platform->OpenLink(url); !status.Ok())
        engine::Log::Warning(std::string("MenuController: the store page ") + url +
                             " could not be opened: " + status.error);
}

}  // namespace

void MenuController::Start() {
    singleton = Singleton::instance;
    Show(Settings, false);
    // The main menu withdraws one hide request: the video advert shows here.
    KVTOOL::YuansHTPanel::SetHTState(true);
    // The theme the intro started runs on; after the editor, which stops it, it starts from the beginning.
    if (singleton && !singleton->IsPlayMusic()) singleton->PlayMusic();
    Show(GO_WindowReview, false);
    ShowTitle();
}

void MenuController::ShowTitle() {
    const int language = singleton ? singleton->GetLanguage() : 0;
    Show(GO_TitleK, language == 2);
    Show(GO_TitleJ, language == 1);
    Show(GO_TitleE, language != 1 && language != 2);
}

void MenuController::PlayClick() {
    if (SC_Sounds) SC_Sounds->PlayClick();
}

void MenuController::OnClickPlay() {
    // A second tap during the half second would replay the sound and load the screen twice.
    if (starting_) return;
    starting_ = true;
    if (SC_Sounds) SC_Sounds->PlayGame();
    StartCoroutine(GoToLoading());
    if (vibrationOn && vibrationOn()) {
        engine::Log::Info("震动");
        Kv::ToolManager::Instance().ShockPhone();
    }
}

engine::Task MenuController::GoToLoading() {
    // The game-start sound plays over the menu music for half a second of game time.
    co_await engine::WaitForSeconds(0.5);
    if (singleton && singleton->IsPlayMusic()) singleton->StopMusic();
    if (auto* engine = engine::Engine::Instance()) engine->Scenes().LoadScene("03.Loading");
}

void MenuController::OnClickOtherGames() {
    PlayClick();
    OpenStorePage(links.developerPage);
}

void MenuController::OnClickAd() {
    PlayClick();
    OpenStorePage(links.advertGamePage);
}

void MenuController::OnClickWindowReview() {
    engine::Time::SetTimeScale(0);
    PlayClick();
    if (singleton) singleton->SetShowReviewPopup(true);
    Show(GO_WindowReview, true);
}

void MenuController::OnClickSetting() {
    engine::Time::SetTimeScale(0);
    PlayClick();
    if (singleton) singleton->SetShowSettingPopup(true);
    Show(Settings, true);
}

void MenuController::OnClickExit() {
    PlayClick();
    if (engine::Platform* platform = engine::CurrentPlatform()) platform->RequestQuit();
}

}  // namespace pelora
