// app/: the application frame: global state and preferences, scene flow, localisation and audio.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace pelora {

// The one global state component: the player's settings, the tutorial flag, the current outfit slot and game
// mode, the five popup flags of the modal windows, and the music player. Created in the intro scene, it
// survives every scene change; a copy in a later scene destroys itself at creation.
class Singleton : public engine::Component {
public:
    static inline Singleton* instance = nullptr;

    int iMarket = 0;
    float fMusicVolume = 1;
    float fSoundVolume = 1;
    engine::AudioSource* AS_Music = nullptr;
    int iLanguage = 0;
    int iMode = 0;
    int iCurrentData = 0;
    bool bTutorial = true;
    bool bShowSettingPopup = false;
    bool bShowInfoPopup = false;
    bool bShowTutorialPopup = false;
    bool bShowReviewPopup = false;
    bool bShowGameModePopup = false;

    ~Singleton() override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    float GetMusicVolume() const { return fMusicVolume; }
    void SetMusicVolume(float volume);
    float GetSoundVolume() const { return fSoundVolume; }
    void SetSoundVolume(float volume);
    int GetLanguage() const { return iLanguage; }
    void SetLanguage(int language);
    int GetMode() const { return iMode; }
    void SetMode(int mode);
    int GetCurrentData() const { return iCurrentData; }
    void SetCurrentData(int slot);
    bool GetTutorial() const { return bTutorial; }
    void SetTutorial(bool pending);

    bool GetShowSettingPopup() const { return bShowSettingPopup; }
    void SetShowSettingPopup(bool v) { bShowSettingPopup = v; }
    bool GetShowInfoPopup() const { return bShowInfoPopup; }
    void SetShowInfoPopup(bool v) { bShowInfoPopup = v; }
    bool GetShowTutorialPopup() const { return bShowTutorialPopup; }
    void SetShowTutorialPopup(bool v) { bShowTutorialPopup = v; }
    bool GetShowReviewPopup() const { return bShowReviewPopup; }
    void SetShowReviewPopup(bool v) { bShowReviewPopup = v; }
    bool GetShowGameModePopup() const { return bShowGameModePopup; }
    void SetShowGameModePopup(bool v) { bShowGameModePopup = v; }

    int GetMarket() const { return iMarket; }

    // Starts the music of the active scene: the main theme in the intro and the main menu, the game theme in
    // the editor, and the current clip unchanged elsewhere.
    void PlayMusic();
    void StopMusic();
    bool IsPlayMusic() const;

    // Start-up reading of the preferences; called once from Start.
    void fInit();

private:
    bool duplicate_ = false;
    bool initialised_ = false;
};

}  // namespace pelora
