#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace KVTOOL {

// The shared scheduler of the banner and the interstitial adverts. On the very first launch interstitials
// are held back for 30 seconds of real time (the banner never is); every request is logged and dropped while
// the adverts' debug switch is on.
class AdManager {
public:
    static constexpr const char* kFirstEnterGameKey = "FIRSTENTERGAME_AD";
    static constexpr const char* kPlaqueStartKey = "PLAQUESTART_AD";
    // Seconds of real time that interstitials are held back on the first launch.
    static constexpr float kHoldOffSeconds = 30;

    static AdManager& Instance();

    // The first launch has not been handled yet ("FIRSTENTERGAME_AD" is 0). Setting it, whatever the
    // value, writes 1.
    bool firstEnterGame() const;
    void SetFirstEnterGame(bool value);
    // Interstitials are held back ("PLAQUESTART_AD" is 0). Setting it, whatever the value, writes 1 after
    // 30 seconds of real time.
    bool plaqueStart() const;
    void SetPlaqueStart(bool value);

    // The start-up hook's first step: on the first launch hold interstitials back for 30 seconds; on every
    // later launch let them through at once.
    void RunStartHoldOff();

    // Asks the publisher for a placement ("banner", "exit_game", "level_win", "game_win").
    void OpenAd(const std::string& adName);

private:
    AdManager() = default;
};

// The one-second "game_win" rule of a window (the message dialog, the save/load browser, the tutorial): each
// opening starts a real-time delayed call that requests the advert if that same opening is still on when it
// runs. A window closed within the second, closed and opened again, or destroyed meanwhile requests nothing
// for that opening. The window keeps one rule as a member and calls Opened from its enable step.
class GameWinRule {
public:
    static constexpr float kSeconds = 1;

    // `isShowAd` is the window's own flag (set while it is shown); it is read only while the window exists.
    void Opened(engine::Component& window, const bool& isShowAd);

private:
    unsigned openings_ = 0;
};

}  // namespace KVTOOL
