#pragma once

#include <string>
#include <string_view>

namespace pelora::publisher {

// The moments at which the game hands over to the publisher library: interstitial adverts, the bottom native
// advert and statistics events.

// An interstitial placement ("level_win", "game_win").
void OpenAd(std::string_view placement);
// The bottom native advert ("load_msg"), opened and closed by the windows that show it.
void SetBottomNativeAd(bool open);
// The main menu's video advert ("mini_video"), hidden while the settings window is open over the menu.
void SetMainMenuVideoAdHidden(bool hidden);
// "self_game" with "items" = id (category and row joined by an underscore).
void SelfGameItems(const std::string& id);
// "self_game" with "screen" = "movie" for a non-zero id, else "capture": a capture has started.
void SelfGameScreen(int id);

}  // namespace pelora::publisher
