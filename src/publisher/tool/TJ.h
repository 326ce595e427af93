#pragma once

#include <string>

namespace KVTOOL {

// The game's statistics events: each operation sends one custom event to the publisher's statistics at
// once; nothing is stored or batched, and the outcome is ignored.
class TJ {
public:
    // "app_loading_show": the start-up hook has run.
    static void App_loading_show();
    // "app_home_show": the panel manager has started (once per run).
    static void App_home_show();
    // "self_game" with "mode" = the mode's name: "女" 0, "男" 1, "男男" 2, "女女" 3, "女男" 4, "" otherwise.
    static void Self_Game_Mode(int index);
    // "self_game" with "items" = id (the top category and the item joined by an underscore: "3_12").
    static void Self_Game_Items(const std::string& id);
    // "self_game" with "screen" = "movie" for a non-zero id, else "capture".
    static void Self_Game_Screen(int id);
    // "self_game" with "works" = "load" for a non-zero id, else "save".
    static void Self_Game_Works(int id);

    // The name Self_Game_Mode sends for a game-mode index.
    static std::string ModeName(int index);
};

}  // namespace KVTOOL
