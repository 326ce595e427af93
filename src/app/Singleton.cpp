#include "app/Singleton.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace pelora {

using engine::PlayerPrefs;

namespace {

// The setters that flush at once: the value stays in effect for this run either way, and a flush that
// fails is said in the log (a wait for another program's lock ends in the store's own log line).
void FlushSetting(const char* key, int value) {
    const engine::PrefsStatus status = PlayerPrefs::Save();
    if (status.Failed())
        engine::Log::Warning(std::string("Singleton: \"") + key + "\" = " + std::to_string(value) +
                             " holds for this run only: " + status.error);
}

}  // namespace

Singleton::~Singleton() {
    if (instance == this) instance = nullptr;
}

void Singleton::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        // A copy placed in a later scene: the first instance and its music keep going.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    if (auto* engine = engine::Engine::Instance()) engine->Scenes().DontDestroyOnLoad(gameObject());
    // Read at creation rather than at start: a scene started directly (the editor without the intro) has
    // components whose start reads the settings in the same frame, before this component's start.
    fInit();
    initialised_ = true;
}

void Singleton::Start() {
    if (duplicate_ || instance != this || initialised_) return;
    fInit();
}

void Singleton::fInit() {
    engine::Time::SetVSync(false);
    engine::Time::SetTargetFrameRate(60);
    iMarket = 0;
    fMusicVolume = PlayerPrefs::GetFloat("MusicVolume", 1);
    fSoundVolume = PlayerPrefs::GetFloat("SoundVolume", 1);
    iLanguage = PlayerPrefs::GetInt("Language", 0);
    iCurrentData = PlayerPrefs::GetInt("CurrentData", 0);
    iMode = PlayerPrefs::GetInt("GameMode", 0);
    // The tutorial flag is stored as an integer: 1 pending, 0 done.
    bTutorial = PlayerPrefs::GetInt("Tutorial", 1) != 0;
    bShowSettingPopup = bShowInfoPopup = bShowTutorialPopup = bShowReviewPopup = bShowGameModePopup = false;

    AS_Music = gameObject()->GetComponent<engine::AudioSource>();
    if (!AS_Music) {
        engine::Log::Warning("Singleton: no audio player on its object; music is off");
    } else {
        // From here on the listener volume controls only the sound effects.
        AS_Music->ignoreListenerVolume = true;
    }
    engine::AudioListener::SetVolume(fSoundVolume);
    if (AS_Music) AS_Music->volume = fMusicVolume;
}

void Singleton::SetMusicVolume(float volume) {
    fMusicVolume = volume;
    if (AS_Music && AS_Music->ignoreListenerVolume) AS_Music->volume = volume;
    PlayerPrefs::SetFloat("MusicVolume", volume);
}

void Singleton::SetSoundVolume(float volume) {
    fSoundVolume = volume;
    engine::AudioListener::SetVolume(volume);
    PlayerPrefs::SetFloat("SoundVolume", volume);
}

void Singleton::SetLanguage(int language) {
    iLanguage = language;
    PlayerPrefs::SetInt("Language", language);
}

void Singleton::SetMode(int mode) {
    iMode = mode;
    PlayerPrefs::SetInt("GameMode", mode);
    FlushSetting("GameMode", mode);
}

void Singleton::SetCurrentData(int slot) {
    iCurrentData = slot;
    PlayerPrefs::SetInt("CurrentData", slot);
    FlushSetting("CurrentData", slot);
}

void Singleton::SetTutorial(bool pending) {
    bTutorial = pending;
    PlayerPrefs::SetInt("Tutorial", pending ? 1 : 0);
    FlushSetting("Tutorial", pending ? 1 : 0);
}

void Singleton::PlayMusic() {
    if (!AS_Music) return;
    auto* engine = engine::Engine::Instance();
    const std::string scene = engine ? engine->Scenes().ActiveSceneName() : std::string();
    const char* path = nullptr;
    if (scene == "01.Intro" || scene == "02.Main")
        path = "Music/Main";
    else if (scene == "04.Game")
        path = "Music/Game";
    if (path) {
        // A missing clip keeps the player's current clip (and the log names the path).
        if (auto clip = engine::AudioClip::LoadResource(path)) AS_Music->clip = clip;
        AS_Music->Stop();
    }
    AS_Music->Play();
}

void Singleton::StopMusic() {
    if (AS_Music) AS_Music->Stop();
}

bool Singleton::IsPlayMusic() const {
    return AS_Music && AS_Music->IsPlaying();
}

void Singleton::OnApplicationPause(bool paused) {
    if (paused) PlayerPrefs::Save();
}

}  // namespace pelora
