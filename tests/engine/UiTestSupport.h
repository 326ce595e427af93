// Shared set-up of the pointer and widget tests: a headless engine with one scene built by the test, and
// small builders for boxes and widgets at canvas positions.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace ui_test {

using namespace engine;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Input::Install(engine);
    }
    void TearDown() override { Input::Reset(); }

    Scene& Build(const std::function<void(Scene&)>& builder) {
        engine.Scenes().Register("S", builder);
        engine.Scenes().LoadScene("S");
        Step();
        return *engine.Scenes().ActiveScene();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(1 / 60.f);
    }
    GameObject* Find(const std::string& name) { return engine.Scenes().Find(name); }

    static void Tap(Vec2 p) {
        Input::PointerDown(p);
        Input::PointerUp(p);
    }
    // Press at a, move to b in steps, release at b.
    static void Drag(Vec2 a, Vec2 b, int steps = 4) {
        Input::PointerDown(a);
        for (int i = 1; i <= steps; ++i) Input::PointerMove(a + (b - a) * (static_cast<float>(i) / steps));
        Input::PointerUp(b);
    }

    Engine engine;
};

// A box with a raycast-target image: a root of the scene, or a child of parent.
inline GameObject* Box(Scene& s, const std::string& name, Vec2 centre, Vec2 size,
                       GameObject* parent = nullptr, RenderLayer layer = RenderLayer::Overlay) {
    GameObject* o = s.CreateObject(name, layer);
    if (parent) o->SetParent(parent);
    o->SetLocalPosition(centre.x, centre.y);
    o->SetSize(size);
    o->AddComponent<Image>();
    return o;
}

}  // namespace ui_test
