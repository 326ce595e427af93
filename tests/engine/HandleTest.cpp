// A component handle knows when its component is gone.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Handle.h"

namespace {

struct Probe : engine::Component {};

TEST(Handle, AnswersTheComponentUntilItIsDestroyed) {
    engine::Engine engine;
    engine.Scenes().Register(
        "S", [](engine::Scene& scene) { scene.CreateObject("Holder")->AddComponent<Probe>(); });
    engine.Scenes().LoadScene("S");
    engine.Frame(1.0f / 60);
    engine::GameObject* holder = engine.Scenes().Find("Holder");
    ASSERT_NE(holder, nullptr);
    Probe* probe = holder->GetComponent<Probe>();
    engine::Handle<Probe> handle(probe);
    EXPECT_EQ(handle.Get(), probe);

    holder->SetActive(false);
    EXPECT_EQ(handle.Get(), probe) << "disabled is not gone";

    engine::Destroy(holder);
    EXPECT_EQ(handle.Get(), nullptr) << "gone from the moment it is destroyed, before its memory is freed";
    // The raw pointer can still be handed over here because the memory is not freed before the
    // next frame; after that frame it must not be used again.
    EXPECT_EQ(engine::Handle<Probe>(probe).Get(), nullptr) << "a handle taken then is empty too";
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(handle);
}

// The handle is declared before the engine and so outlives it. Neither Destroy nor another frame
// comes before the last check, so tearing down the engine alone has to empty the handle, and Get
// must answer without reading the freed component.
TEST(Handle, OutlivesTheSceneItPointedInto) {
    engine::Handle<Probe> handle;
    EXPECT_EQ(handle.Get(), nullptr);
    {
        engine::Engine engine;
        engine.Scenes().Register(
            "S", [](engine::Scene& scene) { scene.CreateObject("Holder")->AddComponent<Probe>(); });
        engine.Scenes().LoadScene("S");
        engine.Frame(1.0f / 60);
        handle = engine::Handle<Probe>(engine.Scenes().Find("Holder")->GetComponent<Probe>());
        EXPECT_TRUE(handle);
    }
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
