// The engine's services object: one reset brings every piece of the engine's and the game's global state
// back to a fresh process's, in place, and the pieces are torn down in the one order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/core/Scene.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Kept to the very end of the process: the services object tears the probes down at exit too.
std::vector<std::string>& TornDown() {
    static auto* names = new std::vector<std::string>;
    return *names;
}

template <char Name>
struct Probe {
    int value = 0;
    ~Probe() { TornDown().push_back(std::string(1, Name)); }
};

TEST(Services, OneResetBringsEveryPieceBackInPlace) {
    Engine engine;
    Input::Install(engine);
    engine.Scenes().Register("S", [](Scene& s) { s.CreateObject("T"); });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.5f);
    testing_support::TempDir dir("pelora-services");
    PrefsStore store(dir.Path());
    RecordingPlatform platform;

    Time::SetTimeScale(0.25f);
    Time::SetTargetFrameRate(30);
    Input::Key("Escape");
    Input::PointerDown({0, 0});
    Prefabs::Register("Prefab/Thing", [](GameObject&) {});
    Tweens::MoveX(engine.Scenes().Find("T"), 10, 1);
    PlayerPrefs::SetStore(&store);
    SetCurrentPlatform(&platform);
    EventSystem* events = &EventSystem::Current();
    auto& game = Services::Get().Game<Probe<'g'>>();
    game.value = 7;
    ASSERT_EQ(Tweens::Running(), 1);

    Services::Get().Reset();

    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::RealTime(), 0);
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_FALSE(Prefabs::Has("Prefab/Thing"));
    EXPECT_EQ(Tweens::Running(), 0);
    EXPECT_EQ(PlayerPrefs::Store(), nullptr);
    EXPECT_EQ(CurrentPlatform(), nullptr);
    EXPECT_EQ(&Services::Get().Game<Probe<'g'>>(), &game) << "a piece keeps its address";
    EXPECT_EQ(&EventSystem::Current(), events);
    EXPECT_EQ(game.value, 0);
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(Input::GetKeyDown("Escape")) << "no key is left over from before";
}

TEST(Services, GamePiecesGoFirstTheLastMadeFirst) {
    Services::Get().Game<Probe<'a'>>();
    Services::Get().Game<Probe<'b'>>();
    Services::Get().Game<Probe<'c'>>();
    Services::Get().Reset();  // every probe of an earlier test is made again here
    TornDown().clear();
    Services::Get().Reset();
    std::vector<std::string> order;
    for (const std::string& name : TornDown())
        if (name == "a" || name == "b" || name == "c") order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
}

}  // namespace
}  // namespace engine
