// One frame's drawing at 720 × 1280 (composed on the CPU, as headless and windowed alike), with 0, 100 and
// 1000 placed items (images of 128-pixel sprites from one sheet drawn at about 100 or 64 units, a fifth
// mirrored, some tinted) over an opaque full-screen background, plus a variant with static overlay texts;
// every frame composed whole; with the eight-pixel rows and without them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/TextureData.h"

using namespace engine;

namespace {

std::shared_ptr<TextureData> Picture(int w, int h, uint32_t seed, bool opaque = false) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // Soft round shapes with transparent corners, as item art has.
            const int cx = x % 128 - 64, cy = y % 128 - 64;
            const bool inside = cx * cx + cy * cy < 60 * 60;
            p[0] = static_cast<uint8_t>(x * 3 + seed), p[1] = static_cast<uint8_t>(y * 5), p[2] = 160;
            p[3] = inside || opaque ? 255 : 0;
        }
    return std::make_shared<TextureData>(w, h, std::move(px));
}

struct Bench {
    Engine engine;
    Renderer renderer;
    std::vector<SpritePtr> sprites;

    // Items are squares of itemSize ± 30 % canvas units.
    Bench(int items, int texts, float itemSize = 100) {
        Log::SetPrintLevel(LogLevel::Warning);
        engine.Scenes().Register("S", [](Scene&) {});
        engine.Scenes().LoadScene("S");
        engine.Frame(1 / 60.f);
        if (!renderer.Init().ok) std::abort();
        Scene* scene = engine.Scenes().ActiveScene();

        auto bgSprite = std::make_shared<Sprite>();
        bgSprite->texture = Picture(720, 1280, 0, true);
        bgSprite->width = 720;
        bgSprite->height = 1280;
        GameObject* bg = scene->CreateObject("Background", RenderLayer::World);
        bg->SetSize(720, 1280);
        bg->AddComponent<Image>()->sprite = bgSprite;

        // One 1024 × 1024 sheet of 64 sprites of 128 × 128.
        auto sheet = Picture(1024, 1024, 7);
        for (int i = 0; i < 64; ++i) {
            auto s = std::make_shared<Sprite>();
            s->texture = sheet;
            s->x = (i % 8) * 128;
            s->y = (i / 8) * 128;
            s->width = s->height = 128;
            sprites.push_back(s);
        }
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> px(-340, 340), py(-620, 620),
            size(itemSize * 0.7f, itemSize * 1.3f);
        GameObject* items_root = scene->CreateObject("Items", RenderLayer::World);
        for (int i = 0; i < items; ++i) {
            GameObject* o = scene->CreateObject("Item", RenderLayer::World);
            o->SetParent(items_root);
            o->SetLocalPosition(px(rng), py(rng));
            const float s = size(rng);
            o->SetSize(s, s);
            if (i % 5 == 0) o->SetLocalScale(Vec2{-1, 1});
            auto* img = o->AddComponent<Image>();
            img->sprite = sprites[i % sprites.size()];
            if (i % 7 == 0) img->color = Color{1, 0.8f, 0.8f, 1};
        }
        for (int i = 0; i < texts; ++i) {
            GameObject* o = scene->CreateObject("Text", RenderLayer::Overlay);
            o->SetLocalPosition(0, 600 - i * 40.f);
            o->SetSize(600, 36);
            auto* t = o->AddComponent<Text>();
            t->text = "메뉴 항目 " + std::to_string(i) + " Menu";
            t->fontSize = 26;
        }
        renderer.DrawFrame();  // first frame makes the textures
    }
};

void BM_DrawFrame(benchmark::State& state) {
    const bool wide = state.range(3) != 0;
    if (wide && !SoftRaster::WideRowsAvailable()) {
        state.SkipWithError("this processor has no AVX2");
        return;
    }
    SoftRaster::SetWideRows(wide);
    Bench b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<float>(state.range(2)));
    for (auto _ : state) {
        b.renderer.Invalidate();
        b.renderer.DrawFrame();
    }
    SoftRaster::SetWideRows(true);
    state.counters["drawCalls"] = b.renderer.LastStats().drawCalls;
    state.counters["hidden"] = b.renderer.LastStats().hidden;
    state.counters["textRenders"] = b.renderer.LastStats().textRenders;
}
BENCHMARK(BM_DrawFrame)
    ->ArgNames({"items", "texts", "size", "avx2"})
    ->Args({0, 0, 100, 1})
    ->Args({100, 0, 100, 1})
    ->Args({1000, 0, 100, 1})
    ->Args({1000, 0, 100, 0})
    ->Args({1000, 0, 64, 1})
    ->Args({1000, 30, 100, 1})
    ->Unit(benchmark::kMillisecond);

// The scaled copy a movie capture makes each captured frame, and the read-back of one capture.
void BM_CaptureCopyAndReadBack(benchmark::State& state) {
    Bench b(100, 0);
    RenderTexture capture(256, 455);
    std::vector<uint8_t> px;
    for (auto _ : state) {
        b.renderer.CopyScaled(b.renderer.Frame(), capture);
        if (state.range(0)) b.renderer.ReadPixels(capture, px, true);
    }
}
BENCHMARK(BM_CaptureCopyAndReadBack)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
