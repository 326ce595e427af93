// Shared set-up of the drawing tests: an engine with one running scene and a headless renderer.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureData.h"
#include "engine/time/Time.h"

namespace render_test {

struct Rgb {
    int r, g, b;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A sprite over a w × h picture whose pixels come from fn(x, y) → 0xRRGGBBAA (y from the top).
inline engine::SpritePtr MakeSprite(int w, int h, const std::function<uint32_t(int, int)>& fn) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = fn(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c >> 24, p[1] = (c >> 16) & 255, p[2] = (c >> 8) & 255, p[3] = c & 255;
        }
    auto s = std::make_shared<engine::Sprite>();
    s->texture = std::make_shared<engine::TextureData>(w, h, std::move(px));
    s->width = w;
    s->height = h;
    return s;
}

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine_.Scenes().Register("S", [](engine::Scene&) {});
        engine_.Scenes().LoadScene("S");
        engine_.Frame(1 / 60.f);
        ASSERT_TRUE(renderer_.Init(engine::RendererOptions{}).ok);
        renderer_.Attach(engine_);
        scene_ = engine_.Scenes().ActiveScene();
    }

    // An object with an image of the given rectangle (centre and size in canvas units).
    engine::Image* AddImage(engine::GameObject* parent, float x, float y, float w, float h,
                            engine::Color color = engine::Color::White(),
                            engine::RenderLayer layer = engine::RenderLayer::World) {
        engine::GameObject* o = scene_->CreateObject("Img", layer);
        if (parent) o->SetParent(parent);
        o->SetLocalPosition(x, y);
        o->SetSize(w, h);
        auto* img = o->AddComponent<engine::Image>();
        img->color = color;
        return img;
    }

    void Draw() {
        renderer_.DrawFrame();
        ASSERT_TRUE(renderer_.ReadPixels(renderer_.Frame(), frame_));
    }

    // The frame's colour at a canvas point (origin at the centre, y up).
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x + 360), py = static_cast<int>(640 - y);
        const uint8_t* p = &frame_[(static_cast<size_t>(py) * 720 + px) * 4];
        return {p[0], p[1], p[2]};
    }

    static void ExpectNear(Rgb got, Rgb want, int tolerance = 2, const std::string& what = "") {
        EXPECT_NEAR(got.r, want.r, tolerance) << what << " got " << got << " want " << want;
        EXPECT_NEAR(got.g, want.g, tolerance) << what << " got " << got << " want " << want;
        EXPECT_NEAR(got.b, want.b, tolerance) << what << " got " << got << " want " << want;
    }

    engine::Engine engine_;
    engine::Renderer renderer_;
    engine::Scene* scene_ = nullptr;
    std::vector<uint8_t> frame_;
};

}  // namespace render_test
