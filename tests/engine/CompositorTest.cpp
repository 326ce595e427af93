// The banded compositor: the same pictures as drawing each step at once (the straightforward compositor),
// on one worker and many, with any band height, with and without AVX2, with and without leaving out what is
// covered; covered steps and the clear under an opaque background are left out; alpha runs; a frame that
// did not change is not drawn again while a running animation still is; the rows said to have changed hold
// every changed pixel (only they are presented).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "RenderFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Compositor.h"
#include "engine/render/SoftRaster.h"
#include "engine/ui/Mask.h"

namespace render_test {

using engine::Color;
using engine::Compositor;
using engine::GameObject;
using engine::Image;

// An item-like picture: an opaque disc with a soft edge, a transparent slot through it, transparent
// corners, a few stray opaque and half-transparent pixels.
engine::SpritePtr ItemPicture(int size, uint32_t seed) {
    return MakeSprite(size, size, [=](int x, int y) {
        const float cx = x - size / 2.0f + 0.5f, cy = y - size / 2.0f + 0.5f;
        const float d = std::sqrt(cx * cx + cy * cy), r = size * 0.42f;
        uint32_t a = d < r - 3 ? 255 : d < r ? static_cast<uint32_t>((r - d) / 3 * 255) : 0;
        if (std::abs(cx) < 2 && cy < -r / 2) a = 0;      // a slot in the top
        if ((x * 7 + y * 3 + seed) % 97 == 0) a = 255;   // stray opaque pixels
        if ((x * 5 + y * 11 + seed) % 89 == 0) a = 128;  // stray translucent ones
        const uint32_t r8 = (x * 9 + seed * 40) & 255, g8 = (y * 7) & 255, b8 = (x * y + seed) & 255;
        return (r8 << 24) | (g8 << 16) | (b8 << 8) | a;
    });
}

class CompositorTest : public RenderFixture {
protected:
    void TearDown() override {
        Compositor::Configure({});
        engine::SoftRaster::SetWideRows(true);
    }

    // The frame drawn with the given settings (a new renderer picks them up).
    std::vector<uint8_t> DrawWith(Compositor::Settings settings, bool wide) {
        Compositor::Configure(settings);
        engine::SoftRaster::SetWideRows(wide);
        EXPECT_TRUE(renderer_.Init(engine::RendererOptions{}).ok);
        Draw();
        return frame_;
    }

    // Many overlapping items over an opaque background: scaled up and down, mirrored both ways, tinted,
    // faded, sliced from a sheet, clipped by masks, half off the canvas, at fractional places; fills and
    // texts between them.
    void BuildBusyScene(int items) {
        auto background = MakeSprite(72, 128, [](int x, int y) {
            return (uint32_t(x * 3) << 24) | (uint32_t(y * 2) << 16) | (90u << 8) | 255u;
        });
        AddImage(nullptr, 0, 0, 720, 1280)->sprite = background;
        std::vector<engine::SpritePtr> pictures = {ItemPicture(64, 1), ItemPicture(37, 2),
                                                   ItemPicture(128, 3)};
        auto sheet = ItemPicture(96, 4);
        auto part = std::make_shared<engine::Sprite>(*sheet);
        part->x = 13, part->y = 7, part->width = 50, part->height = 61;
        pictures.push_back(part);
        GameObject* masked =
            AddImage(nullptr, 100, -300, 300, 260, Color{0.2f, 0.3f, 0.4f, 0.5f})->gameObject();
        masked->AddComponent<engine::Mask>();
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> px(-420, 420), py(-700, 700), size(8, 260), unit(0, 1);
        for (int i = 0; i < items; ++i) {
            GameObject* parent = i % 9 == 0 ? masked : nullptr;
            const float s = size(rng);
            Image* img = AddImage(parent, px(rng) + 0.37f, py(rng) + 0.61f, s, s * (0.5f + unit(rng)));
            if (i % 13 == 5) {
                img->color = Color{unit(rng), unit(rng), unit(rng), 0.3f + 0.7f * unit(rng)};  // a plain fill
                continue;
            }
            img->sprite = pictures[static_cast<size_t>(i) % pictures.size()];
            if (i % 5 == 1) img->gameObject()->SetLocalScale(engine::Vec2{-1, 1});
            if (i % 7 == 2) img->gameObject()->SetLocalScale(engine::Vec2{1, -1});
            if (i % 4 == 3) img->color = Color{1, 0.7f, 0.5f, i % 8 == 3 ? 1.0f : 0.6f};
            if (i % 11 == 4) img->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
            if (i % 17 == 6) img->gameObject()->SetSize(img->sprite->width, img->sprite->height);  // own size
        }
        for (int i = 0; i < 5; ++i) {
            GameObject* label = scene_->CreateObject("Label", engine::RenderLayer::Overlay);
            label->SetLocalPosition(-100.f + 30 * i, 500.f - 90 * i);
            label->SetSize(400, 80);
            auto* text = label->AddComponent<engine::Text>();
            text->text = "Pelora 펠로라 " + std::to_string(i);
            text->fontSize = 40;
            text->color = Color{0.1f, 0.1f, 0.1f, 0.9f};
        }
    }
};

TEST_F(CompositorTest, BandsWorkersAndSkippingDrawExactlyTheStepByStepPicture) {
    BuildBusyScene(400);
    const std::vector<uint8_t> reference = DrawWith({1, 32, false, true}, false);
    struct Variant {
        Compositor::Settings settings;
        bool wide;
    };
    std::vector<Variant> variants = {
        {{1, 32, true, false}, false}, {{1, 8, true, false}, false},    {{3, 64, true, false}, false},
        {{8, 32, true, false}, false}, {{4, 1280, true, false}, false}, {{5, 16, false, false}, false},
    };
    if (engine::SoftRaster::WideRowsAvailable())
        for (Variant v : std::vector<Variant>(variants)) variants.push_back({v.settings, true});
    for (const Variant& v : variants) {
        const std::vector<uint8_t> frame = DrawWith(v.settings, v.wide);
        EXPECT_TRUE(frame == reference)
            << v.settings.workers << " workers, bands of " << v.settings.bandRows
            << (v.settings.skipHidden ? ", skipping" : "") << (v.wide ? ", AVX2" : "");
        if (v.settings.skipHidden)
            EXPECT_GT(renderer_.LastStats().hidden, 10) << "items under others' opaque parts are left out";
        else
            EXPECT_EQ(renderer_.LastStats().hidden, 0);
    }
}

TEST_F(CompositorTest, TheClearUnderAnOpaqueBackgroundAndCoveredItemsAreLeftOut) {
    auto opaque = MakeSprite(8, 8, [](int, int) { return 0x406080FFu; });
    Image* small = AddImage(nullptr, 10, 10, 50, 50, Color{1, 0, 0, 1});  // a fill, covered below
    small->sprite = nullptr;
    AddImage(nullptr, 0, 0, 720, 1280)->sprite = opaque;
    Draw();
    EXPECT_EQ(renderer_.LastStats().hidden, 2) << "the clear and the red fill";
    ExpectNear(At(10, 10), {0x40, 0x60, 0x80}, 0);

    // A translucent top covers nothing.
    engine::Time::Reset();
    scene_->Roots().back()->GetComponent<Image>()->color = Color{1, 1, 1, 0.5f};
    Draw();
    EXPECT_EQ(renderer_.LastStats().hidden, 0);
}

TEST(AlphaRunsTest, RowsSplitIntoOpaqueAndMixedRunsAndSkipTransparentOnes) {
    // One character per pixel: '.' transparent, '#' opaque, '+' half.
    struct Case {
        const char* row;
        std::vector<engine::AlphaRuns::Run> runs;
    } cases[] = {
        {"................", {}},
        {"################", {{0, 16, true}}},
        {"....############....", {{4, 16, true}}},
        {"..++##########++..", {{2, 4, false}, {4, 14, true}, {14, 16, false}}},
        {"###.###", {{0, 7, false}}},  // short opaque stretches and gap: one mixed run
        {"##########..........##########", {{0, 10, true}, {20, 30, true}}},  // a long gap is skipped
        {"##########...##########", {{0, 10, true}, {10, 13, false}, {13, 23, true}}},
        {"+.+.+.+", {{0, 7, false}}},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(std::strlen(c.row));
        std::vector<uint32_t> pixels;
        for (int x = 0; x < w; ++x)
            pixels.push_back(c.row[x] == '#' ? 0xFF102030u : c.row[x] == '+' ? 0x80081018u : 0);
        const engine::AlphaRuns runs = engine::AlphaRuns::Of(pixels.data(), w, 1);
        std::vector<engine::AlphaRuns::Run> got(runs.RowBegin(0), runs.RowEnd(0));
        ASSERT_EQ(got.size(), c.runs.size()) << c.row;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x0, c.runs[i].x0) << c.row;
            EXPECT_EQ(got[i].x1, c.runs[i].x1) << c.row;
            EXPECT_EQ(got[i].opaque, c.runs[i].opaque) << c.row;
        }
    }
}

// One sprite's rectangle of a sheet: the rows are asked by their row in the sheet, each holding the sheet's
// runs cut to the sprite's columns, and its widest opaque run is the widest within those columns.
TEST(AlphaRunsTest, ASpritesRectangleKeepsItsRowsCutToItsColumns) {
    const char* sheet[] = {
        "##########..........##########",  // row 0: outside the rectangle
        "..++##########++..############",  // row 1
        "......................########",  // row 2: an opaque run cut at the rectangle's right edge
        "##############################",  // row 3
    };
    constexpr int w = 30;
    std::vector<uint32_t> pixels;
    for (const char* row : sheet)
        for (int x = 0; x < w; ++x)
            pixels.push_back(row[x] == '#' ? 0xFF102030u : row[x] == '+' ? 0x80081018u : 0);
    const engine::AlphaRuns all = engine::AlphaRuns::Of(pixels.data(), w, 4);
    const engine::AlphaRuns cut = all.Within(3, 25, 1, 4);
    struct Row {
        int y;
        std::vector<engine::AlphaRuns::Run> runs;
        int widest0, widest1;
    } rows[] = {
        {1, {{3, 4, false}, {4, 14, true}, {14, 18, false}, {18, 25, true}}, 4, 14},
        {2, {{22, 25, true}}, 22, 25},
        {3, {{3, 25, true}}, 3, 25},
    };
    for (const Row& row : rows) {
        std::vector<engine::AlphaRuns::Run> got(cut.RowBegin(row.y), cut.RowEnd(row.y));
        ASSERT_EQ(got.size(), row.runs.size()) << "row " << row.y;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x0, row.runs[i].x0) << "row " << row.y;
            EXPECT_EQ(got[i].x1, row.runs[i].x1) << "row " << row.y;
            EXPECT_EQ(got[i].opaque, row.runs[i].opaque) << "row " << row.y;
        }
        EXPECT_EQ(cut.Widest(row.y).x0, row.widest0) << "row " << row.y;
        EXPECT_EQ(cut.Widest(row.y).x1, row.widest1) << "row " << row.y;
    }
}

// Frames are drawn only when something on them changed: a still scene is drawn once; a running frame
// animation, a moving object and a changed colour are drawn at once.
TEST_F(CompositorTest, AnUnchangedFrameIsNotDrawnAgainWhileARunningAnimationIs) {
    auto red = MakeSprite(4, 4, [](int, int) { return 0xFF0000FFu; });
    auto blue = MakeSprite(4, 4, [](int, int) { return 0x0000FFFFu; });
    Image* still = AddImage(nullptr, -200, 0, 100, 100);
    still->sprite = red;
    engine_.Frame(1 / 60.f);
    EXPECT_TRUE(renderer_.LastStats().composed) << "the first frame with the image";
    for (int i = 0; i < 5; ++i) {
        engine_.Frame(1 / 60.f);
        EXPECT_FALSE(renderer_.LastStats().composed) << "frame " << i << " of a still scene";
    }
    still->gameObject()->SetLocalPosition(-199, 0);
    engine_.Frame(1 / 60.f);
    EXPECT_TRUE(renderer_.LastStats().composed) << "a moved object";
    still->color = Color{1, 1, 1, 0.9f};
    engine_.Frame(1 / 60.f);
    EXPECT_TRUE(renderer_.LastStats().composed) << "a changed colour";

    Image* animated = AddImage(nullptr, 200, 0, 100, 100);
    auto animation = std::make_shared<engine::SpriteAnimation>();
    animation->frames = {red, blue};
    animation->framesPerSecond = 10;  // a new picture every 6 frames at 60 frames a second
    animated->gameObject()->AddComponent<engine::SpriteAnimator>()->Play(animation);
    int composed = 0;
    for (int i = 0; i < 60; ++i) {
        engine_.Frame(1 / 60.f);
        composed += renderer_.LastStats().composed;
    }
    EXPECT_GE(composed, 9) << "each of the animation's ten changes a second is drawn";
    EXPECT_LE(composed, 11) << "and only those";
    ASSERT_TRUE(renderer_.ReadPixels(renderer_.Frame(), frame_));
    const Rgb now = At(200, 0);
    EXPECT_TRUE(now.r == 255 || now.b == 255) << "the frame holds the animation's current picture";
}

// Frames after the first draw only the bands where something changed; the picture is always the one a
// whole new frame would show: items moved, recoloured, hidden, shown, added and removed, a text changed.
TEST_F(CompositorTest, DrawingOnlyWhatChangedGivesTheWholeFramesPicture) {
    BuildBusyScene(150);
    Draw();
    std::vector<GameObject*> items;
    engine::Text* label = nullptr;
    for (const auto& root : scene_->Roots()) {
        if (root->GetComponent<Image>() && root->Size().x < 700) items.push_back(root.get());
        if (auto* t = root->GetComponent<engine::Text>()) label = t;
    }
    ASSERT_NE(label, nullptr);
    std::mt19937 rng(11);
    auto pick = [&] { return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)]; };
    for (int step = 0; step < 30; ++step) {
        GameObject* o = pick();
        switch (step % 6) {
            case 0:
                o->SetLocalPosition(o->LocalPosition().x + 17, o->LocalPosition().y - 5);
                break;
            case 1:
                o->GetComponent<Image>()->color = Color{0.5f, 1, 0.25f, 1};
                break;
            case 2:
                o->SetActive(!o->ActiveSelf());
                break;
            case 3:
                items.push_back(
                    AddImage(nullptr, -200.f + step * 13, 300.f - step * 29, 90, 60)->gameObject());
                items.back()->GetComponent<Image>()->sprite = ItemPicture(64, static_cast<uint32_t>(step));
                break;
            case 4:  // the item just added, on top
                engine::Destroy(items.back());
                items.pop_back();
                break;
            case 5:
                label->text = "step " + std::to_string(step);
                break;
        }
        const std::vector<uint8_t> before = frame_;
        Draw();
        const std::vector<uint8_t> changed = frame_;
        const int bands = renderer_.LastStats().bandsComposed;
        // Presenting hands over only the rows said to have changed: no pixel changed anywhere else.
        const auto& stats = renderer_.LastStats();
        const size_t rowBytes = frame_.size() / engine::Renderer::CanvasHeight;
        for (int y = 0; y < engine::Renderer::CanvasHeight; ++y) {
            if (y >= stats.changedTop && y < stats.changedBottom) continue;
            ASSERT_EQ(std::memcmp(before.data() + y * rowBytes, changed.data() + y * rowBytes, rowBytes), 0)
                << "step " << step << ": row " << y << " changed outside rows " << stats.changedTop << ".."
                << stats.changedBottom;
        }
        renderer_.Invalidate();
        Draw();
        EXPECT_TRUE(changed == frame_) << "step " << step;
        EXPECT_LT(bands, renderer_.LastStats().bandsComposed) << "step " << step << " drew only some bands";
    }
}

}  // namespace render_test
