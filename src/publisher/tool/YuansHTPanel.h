#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "publisher/PublisherBackend.h"

namespace engine {
class GameObject;
}

namespace KVTOOL {

// Where a native "load_msg" advert is drawn. Every caller of this game uses DOWN.
enum class YUANSTYPE { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

// The native-advert panel: one per run, made by the start-up hook from the template "UI/CXHTYSPanel" and kept
// across scenes. Its layout elements are the rectangles the publisher draws native adverts into ("load_msg"
// at the screen's edges, "mini_video" where the main menu has room); the game draws nothing there itself.
//
// "load_msg" is open or closed (SetYuans); "mini_video" is shown while no hide request is open (HTState):
// the count starts at 1, the main menu withdraws one, the loading screen adds one, and windows over the main
// menu add one while they are up.
class YuansHTPanel : public engine::Component {
public:
    static inline YuansHTPanel* Instance = nullptr;

    // Layout elements by YUANSTYPE, and the "mini_video" ones (set by the template).
    std::array<engine::GameObject*, 4> Yuans{};
    std::vector<engine::GameObject*> Ht;
    int htType = 0;           // the entry of Ht the video is drawn in
    bool yuansState = false;  // "load_msg" is open

    void Awake() override;
    ~YuansHTPanel() override;

    // Opens (true) or closes the "load_msg" advert in the rectangle of `type`; a repeated open or close is
    // ignored. Without a panel nothing happens.
    static void SetYuans(bool state, YUANSTYPE type);

    // No hide request of "mini_video" is open.
    static bool HTState();
    // true withdraws one hide request (never below none), false adds one; the video is shown exactly when
    // none is left open.
    static void SetHTState(bool value);
    // The open hide requests.
    static int htNumber();
    // Shows (true) or removes the "mini_video" advert; without a panel nothing happens.
    static void SetHT(bool state);

    // Where a layout element lies on the screen: pixels of the canvas from its top-left corner.
    static Kv::ScreenRect ScreenRectOf(const engine::GameObject& element);
};

}  // namespace KVTOOL
