/*
 * Folds window and application events into three flags (focused, minimised, background) and
 * derives from them whether the engine is paused and whether sound is silenced. Handle sets one
 * flag and calls Update, which compares the derived state with the previous one and acts only on a
 * change, so repeated events do nothing.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"

namespace engine {

void AppLifecycle::Handle(AppEvent event) {
    switch (event) {
        case AppEvent::Close:
            // The same quit as the game's own exit buttons: the frame loop ends and the host flushes the
            // store.
            if (Platform* platform = CurrentPlatform())
                platform->RequestQuit();
            else
                engine_.RequestQuit();
            return;
        case AppEvent::FocusLost:
            focused_ = false;
            break;
        case AppEvent::FocusGained:
            focused_ = true;
            break;
        case AppEvent::Minimised:
            minimised_ = true;
            break;
        case AppEvent::Restored:
            minimised_ = false;
            break;
        case AppEvent::EnterBackground:
            background_ = true;
            break;
        case AppEvent::EnterForeground:
            background_ = false;
            break;
    }
    Update();
}

void AppLifecycle::Update() {
    const bool silenced = minimised_ || background_;
    const bool paused = silenced || !focused_;
    // Minimising often brings two events: FocusLost pauses the engine with sound still on, then
    // Minimised only stops the sound.
    if (silenced && !silenced_) Audio::SetApplicationPaused(true);
    if (paused != paused_) {
        paused_ = paused;
        Log::Info(paused ? "application paused (its window is unfocused, minimised or in the background)"
                         : "application resumed");
        engine_.Pause(paused);
    }
    // A window restored without focus gets its sound back here while the engine stays paused.
    if (!silenced && silenced_) Audio::SetApplicationPaused(false);
    silenced_ = silenced;
}

}  // namespace engine
