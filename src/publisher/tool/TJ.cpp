/*
 * Turns game actions into custom events for the publisher's statistics. The two app events carry
 * no attributes; the others go through SelfGame, which sends one attribute and value under a
 * shared event name.
 */
#include "publisher/tool/TJ.h"

#include <array>

#include "publisher/Kv.h"

namespace KVTOOL {
namespace {

void SelfGame(const char* attribute, const std::string& value) {
    Kv::TjManager::Instance().TJCustomEvent("self_game", {{attribute, value}});
}

}  // namespace

void TJ::App_loading_show() {
    Kv::TjManager::Instance().TJCustomEvent("app_loading_show");
}

void TJ::App_home_show() {
    Kv::TjManager::Instance().TJCustomEvent("app_home_show");
}

std::string TJ::ModeName(int index) {
    // Girl, boy, boy-boy, girl-girl, girl-boy: the game-mode indices.
    static constexpr std::array<const char*, 5> kNames = {"女", "男", "男男", "女女", "女男"};
    // The size is cast to int so that a negative index is compared as negative. Index 3 gives
    // "女女"; -1 and 5 give an empty text, which Self_Game_Mode still sends.
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "";
}

void TJ::Self_Game_Mode(int index) {
    SelfGame("mode", ModeName(index));
}

void TJ::Self_Game_Items(const std::string& id) {
    SelfGame("items", id);
}

void TJ::Self_Game_Screen(int id) {
    SelfGame("screen", id != 0 ? "movie" : "capture");
}

void TJ::Self_Game_Works(int id) {
    SelfGame("works", id != 0 ? "load" : "save");
}

}  // namespace KVTOOL
