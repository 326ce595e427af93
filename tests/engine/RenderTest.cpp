// Drawing: order of passes and siblings, tint and opacity, mirroring, sliced and tiled images, captures,
// read-back, screenshots and JPEG.
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Jpeg.h"
#include "engine/tween/Tween.h"
#include "support/TempDir.h"

using namespace engine;
using namespace render_test;

namespace {

// Packed as 0xRRGGBBAA, the form `MakeSprite` takes apart, and all fully opaque.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;

class RenderTest : public RenderFixture {};

TEST_F(RenderTest, LaterSiblingsChildrenAndTheOverlayCoverEarlierDrawing) {
    // The overlay root comes first among the roots, yet its pass is drawn after the world pass.
    AddImage(nullptr, -200, 0, 100, 100, Color{0, 1, 0, 1}, RenderLayer::Overlay);
    // Covers -50 to 50 on both axes. The blue sibling covers -25 to 25 and the yellow child 20 to
    // 40, so each point sampled below has one clear owner.
    Image* under = AddImage(nullptr, 0, 0, 100, 100, Color{1, 0, 0, 1});
    AddImage(nullptr, 0, 0, 50, 50, Color{0, 0, 1, 1});                // later sibling
    AddImage(under->gameObject(), 30, 30, 20, 20, Color{1, 1, 0, 1});  // child above its parent
    AddImage(nullptr, -200, 0, 200, 200, Color{1, 1, 1, 1});           // world, under the overlay
    Image* hidden = AddImage(nullptr, 200, 0, 50, 50, Color{1, 0, 1, 1});
    // Two separate ways of not drawing are tested: here the whole object is inactive, while below
    // only the image component is disabled.
    hidden->gameObject()->SetActive(false);
    Image* disabled = AddImage(nullptr, 200, 200, 50, 50, Color{1, 0, 1, 1});
    disabled->SetEnabled(false);
    Draw();
    ExpectNear(At(40, -40), {255, 0, 0}, 0, "earlier sibling outside the later one");
    ExpectNear(At(0, 0), {0, 0, 255}, 0, "later sibling");
    ExpectNear(At(30, 30), {255, 255, 0}, 0, "child drawn after its parent");
    ExpectNear(At(-200, 0), {0, 255, 0}, 0, "overlay above the world");
    // The white image spans x -300 to -100 and the overlay -250 to -150, so this point shows the
    // world alone.
    ExpectNear(At(-280, 0), {255, 255, 255}, 0, "world outside the overlay");
    ExpectNear(At(200, 0), {0, 0, 0}, 0, "inactive object");
    ExpectNear(At(200, 200), {0, 0, 0}, 0, "disabled image");
}

// The expected colour is the tint times its alpha and both group alphas. For the case with two
// halves that is 255 × 0.5 × 0.5 = 63.75, hence 64.
struct TintCase {
    const char* name;
    Color tint;
    float groupAlpha, parentGroupAlpha;
    Rgb expected;  // over the black clear colour
};

TEST_F(RenderTest, TintMultipliesTextureAndAlphaOfImageAndGroupsMultiply) {
    const TintCase cases[] = {
        {"white texture tinted red", {1, 0, 0, 1}, 1, 1, {255, 0, 0}},
        {"half alpha", {1, 1, 1, 0.5f}, 1, 1, {128, 128, 128}},
        {"group halves", {0, 1, 0, 1}, 0.5f, 1, {0, 128, 0}},
        {"groups multiply down the tree", {1, 1, 1, 1}, 0.5f, 0.5f, {64, 64, 64}},
        {"image and group alpha multiply", {0, 0, 1, 0.5f}, 0.5f, 1, {0, 0, 64}},
        {"transparent group hides", {1, 1, 1, 1}, 0, 1, {0, 0, 0}},
    };
    // The picture is plain white, so multiplying by it changes nothing and the pixels show tint
    // and alpha alone.
    auto grey = MakeSprite(8, 8, [](int, int) { return kWhite; });
    float x = -300;
    for (const auto& c : cases) {
        GameObject* outer = scene_->CreateObject("Outer", RenderLayer::World);
        outer->AddComponent<CanvasGroup>()->alpha = c.parentGroupAlpha;
        GameObject* inner = scene_->CreateObject("Inner", RenderLayer::World);
        // The image sits under two nested groups, so an alpha has to pass down more than one level
        // to reach it.
        inner->SetParent(outer);
        inner->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
        Image* img = AddImage(inner, x, 0, 60, 60, c.tint);
        img->sprite = grey;
        // Steps of 100 keep the images, 60 wide, apart. The second loop walks the same positions
        // to find each case's result.
        x += 100;
    }
    Draw();
    x = -300;
    for (const auto& c : cases) {
        // The tolerance leaves room for rounding: half of 255 is 127.5.
        ExpectNear(At(x, 0), c.expected, 2, c.name);
        x += 100;
    }
}

TEST_F(RenderTest, AnImageWithoutSpriteFillsItsRectangleAndPreserveAspectLetterboxes) {
    Image* fill = AddImage(nullptr, -200, 0, 100, 40, Color{0, 1, 1, 1});
    (void)fill;
    Image* wide = AddImage(nullptr, 200, 0, 100, 100);
    // A picture twice as wide as high is fitted into 100 × 100 as 100 × 50, which fills y -25 to
    // 25. The point at y 40 therefore lies in the empty band.
    wide->sprite = MakeSprite(100, 50, [](int, int) { return kRed; });
    wide->preserveAspect = true;
    Draw();
    ExpectNear(At(-200, 0), {0, 255, 255}, 0);
    ExpectNear(At(-200, 30), {0, 0, 0}, 0, "outside the filled rectangle");
    ExpectNear(At(200, 0), {255, 0, 0}, 0);
    ExpectNear(At(200, 40), {0, 0, 0}, 0, "the band above a wide sprite in a square rectangle");
}

// Two opposite points are enough to tell the four orientations apart, since each gives a different
// pair of colours.
struct MirrorCase {
    const char* name;
    Vec2 scale;
    Rgb upperLeft, lowerRight;
};

TEST_F(RenderTest, NegativeScaleMirrorsTheSpriteOfASheet) {
    // A sheet of two sprites; the second (right) one has a red left half, a blue right half, and a green
    // bottom row band. Mirroring must read the same sprite, flipped.
    auto sheet = MakeSprite(80, 40, [](int x, int y) {
        // The first sprite is white, a colour no case expects, so a mirrored read that strays into
        // the neighbour is noticed.
        if (x < 40) return kWhite;
        if (y >= 30) return kGreen;
        return x < 60 ? kRed : kBlue;
    });
    // The copy refers to the same texture, and only the rectangle is moved to the right half of
    // the sheet.
    auto second = std::make_shared<Sprite>(*sheet);
    second->x = 40;
    second->width = 40;
    const MirrorCase cases[] = {
        {"plain", {1, 1}, {255, 0, 0}, {0, 255, 0}},
        {"mirrored horizontally", {-1, 1}, {0, 0, 255}, {0, 255, 0}},
        {"mirrored vertically", {1, -1}, {0, 255, 0}, {0, 0, 255}},
        {"both", {-1, -1}, {0, 255, 0}, {255, 0, 0}},
    };
    float x = -240;
    for (const auto& c : cases) {
        Image* img = AddImage(nullptr, x, 0, 80, 80);
        img->sprite = second;
        img->gameObject()->SetLocalScale(c.scale);
        x += 160;
    }
    Draw();
    x = -240;
    for (const auto& c : cases) {
        // The 40 × 40 sprite is drawn at twice its size. This point is 10 units from the left and
        // top edges, which is column 5, row 5 of the sprite: red when not mirrored. Flipped
        // vertically it reads near row 35, in the green band.
        ExpectNear(At(x - 30, 30), c.upperLeft, 0, std::string(c.name) + " upper left");
        // 35 units below the centre is about row 37 of the sprite, inside the green band that
        // begins at row 30. Flipped vertically it becomes row 2, and the right half gives blue.
        ExpectNear(At(x + 30, -35), c.lowerRight, 0, std::string(c.name) + " lower right");
        x += 160;
    }
}

TEST_F(RenderTest, SlicedImageKeepsCornersAndStretchesEdgesAndCentre) {
    // 30 × 30 with 10-pixel borders: corners red, edges green, centre blue.
    auto s = MakeSprite(30, 30, [](int x, int y) {
        const bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
        return ex && ey ? kRed : (ex || ey) ? kGreen : kBlue;
    });
    auto sprite = std::make_shared<Sprite>(*s);
    // Borders are in picture pixels. The corners keep this size on the canvas, while edges and
    // centre take up the rest, here 180 × 80.
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 10;
    Image* img = AddImage(nullptr, 0, 0, 200, 100);  // x -100..100, y -50..50
    img->sprite = sprite;
    img->type = ImageType::Sliced;
    Draw();
    ExpectNear(At(-95, 45), {255, 0, 0}, 0, "upper-left corner");
    ExpectNear(At(95, -45), {255, 0, 0}, 0, "lower-right corner");
    // 15 units from the left edge. If the picture were simply stretched to 200 wide, a corner
    // would be about 67 units wide and this point would be red.
    ExpectNear(At(-85, 45), {0, 255, 0}, 0, "top edge just past the 10-unit corner");
    ExpectNear(At(0, -45), {0, 255, 0}, 0, "bottom edge");
    ExpectNear(At(-95, 0), {0, 255, 0}, 0, "left edge");
    ExpectNear(At(0, 0), {0, 0, 255}, 0, "centre");
    // 15 units inside both the right and the top edge, so the centre must begin right after the
    // 10-unit borders.
    ExpectNear(At(85, 35), {0, 0, 255}, 0, "centre reaches the borders");
}

TEST_F(RenderTest, TiledImageRepeatsAtNativeSizeFromTheLowerLeftAndCutsTheLastTile) {
    auto sprite = MakeSprite(20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; });
    Image* img = AddImage(nullptr, 0, 0, 50, 20);  // x -25..25: tiles at -25, -5, 15 (cut at 25)
    img->sprite = sprite;
    img->type = ImageType::Tiled;
    Draw();
    // Each tile is red for 10 units, then blue for 10. This point is 5 units into the first tile
    // and the next one 15 units in.
    ExpectNear(At(-20, 0), {255, 0, 0}, 0);
    ExpectNear(At(-10, 0), {0, 0, 255}, 0);
    ExpectNear(At(0, 0), {255, 0, 0}, 0, "second tile");
    ExpectNear(At(10, 0), {0, 0, 255}, 0);
    // The last tile starts at 15 and is cut after 10 units, so its red half is all that remains of
    // it.
    ExpectNear(At(20, 0), {255, 0, 0}, 0, "cut tile keeps its left part");
    ExpectNear(At(27, 0), {0, 0, 0}, 0, "nothing past the rectangle");
}

TEST_F(RenderTest, CaptureAfterTheWorldPassHoldsNoOverlayAndScalesBilinearly) {
    // World: left half white, right half black; an overlay panel covers the top of the screen.
    AddImage(nullptr, -180, 0, 360, 1280, Color::White());
    AddImage(nullptr, 0, 540, 720, 200, Color{1, 0, 0, 1}, RenderLayer::Overlay);
    // Nearly the shape of the 720 × 1280 frame: 1280 × 256 / 720 is about 455.
    RenderTexture capture(256, 455);
    std::vector<uint8_t> world, screen;
    int calls = 0;
    const int id =
        renderer_.AddCaptureHook(CapturePoint::AfterWorld, [&](CapturePoint p, RenderTexture& frame) {
            EXPECT_EQ(p, CapturePoint::AfterWorld);
            ++calls;
            // The copy has to be taken inside the hook, since the overlay pass goes on to draw
            // into the same frame.
            EXPECT_TRUE(renderer_.CopyScaled(frame, capture));
        });
    renderer_.AddCaptureHook(CapturePoint::AfterOverlay, [&](CapturePoint, RenderTexture& frame) {
        EXPECT_TRUE(renderer_.ReadPixels(frame, screen));
    });
    Draw();
    ASSERT_TRUE(renderer_.ReadPixels(capture, world));
    ASSERT_EQ(world.size(), 256u * 455 * 4);
    auto px = [&](const std::vector<uint8_t>& v, int w, int x, int y) {
        const uint8_t* p = &v[(static_cast<size_t>(y) * w + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    };
    // Row 5 of the capture matches about row 15 of the frame. The panel covers the top 200 rows
    // there, so this pixel would be red if the overlay had been included.
    ExpectNear(px(world, 256, 10, 5), {255, 255, 255}, 0, "no overlay in the world capture");
    ExpectNear(px(world, 256, 250, 5), {0, 0, 0}, 0);
    ExpectNear(px(screen, 720, 10, 10), {255, 0, 0}, 0, "the whole screen has the overlay");

    // Removing the hook stops it; bottom-row-first read-back turns the rows over.
    renderer_.RemoveCaptureHook(id);
    Draw();
    // The second `Draw` ran without the removed hook, so the count stays at one.
    EXPECT_EQ(calls, 1);
    std::vector<uint8_t> flipped;
    // The last argument asks for the bottom row first, so row 1279 of the buffer is the top of the
    // picture, where the red panel is.
    ASSERT_TRUE(renderer_.ReadPixels(renderer_.Frame(), flipped, true));
    ExpectNear(px(flipped, 720, 10, 1279), {255, 0, 0}, 0, "top row last");
    ExpectNear(px(flipped, 720, 10, 0), {255, 255, 255}, 0, "bottom row first");
}

TEST_F(RenderTest, ScaledCopiesFilterBilinearly) {
    // One-pixel columns, alternately white and black: a nearest copy shows only white and black, a
    // bilinear one mostly greys in between.
    Image* stripes = AddImage(nullptr, 0, 0, 720, 1280);
    // The sprite is as wide as the frame, so each picture column lands on one pixel column. Its
    // two rows are alike and are stretched over the full height.
    stripes->sprite = MakeSprite(720, 2, [](int x, int) { return x % 2 ? 0x000000FFu : kWhite; });
    Draw();
    RenderTexture small(256, 455);
    // Each target column stands for about 2.8 source columns, so most sampling points fall between
    // a white and a black one.
    ASSERT_TRUE(renderer_.CopyScaled(renderer_.Frame(), small));
    std::vector<uint8_t> px;
    ASSERT_TRUE(renderer_.ReadPixels(small, px));
    int between = 0;
    for (int x = 0; x < 256; ++x) {
        const int r = px[(200u * 256 + x) * 4];
        // Counts clear greys only; values near black or white could come from a copy without
        // filtering.
        between += r > 30 && r < 225;
    }
    // More than half of the 256 columns must be mixed.
    EXPECT_GT(between, 128);
    EXPECT_FALSE(renderer_.CopyScaled(small, small)) << "a texture cannot be copied onto itself";
}

TEST_F(RenderTest, AHookMayRemoveItselfWhileRunning) {
    int calls = 0, id = 0;
    // The hook reads `id` only when it runs, by which time the assignment is done. It is
    // registered for both points and removes itself at the first, so the later point of the same
    // frame must not call it any more.
    id = renderer_.AddCaptureHook(CapturePoint::AfterWorld | CapturePoint::AfterOverlay,
                                  [&](CapturePoint, RenderTexture&) {
                                      ++calls;
                                      renderer_.RemoveCaptureHook(id);
                                  });
    Draw();
    Draw();
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderTest, OffCanvasObjectsAreCulledAndTransparentGroupsSkipTheirSubtree) {
    auto sprite = MakeSprite(4, 4, [](int, int) { return kWhite; });
    // The canvas reaches 360 units to each side, so x 2000 is far outside.
    for (int i = 0; i < 10; ++i) AddImage(nullptr, 2000 + i, 0, 50, 50)->sprite = sprite;
    GameObject* group = scene_->CreateObject("G", RenderLayer::World);
    group->AddComponent<CanvasGroup>()->alpha = 0;
    // These lie in the middle of the canvas, so nothing but the group's zero alpha keeps them from
    // being drawn.
    for (int i = 0; i < 5; ++i) AddImage(group, 0, 0, 50, 50)->sprite = sprite;
    AddImage(nullptr, 0, 0, 50, 50)->sprite = sprite;
    Draw();
    // Only the last image is drawn. The ten off-screen images are visited and then dropped,
    // whereas the group's five children are not even visited, which is why the count below is 12
    // and not 17.
    EXPECT_EQ(renderer_.LastStats().drawCalls, 1);
    EXPECT_EQ(renderer_.LastStats().objectsVisited, 12) << "10 off-screen, the group, one image";
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheLastFrame) {
    testing_support::TempDir dir;
    AddImage(nullptr, 0, 0, 720, 1280, Color{0, 0, 1, 1});
    AddImage(nullptr, 0, 0, 100, 100, Color{1, 1, 0, 1}, RenderLayer::Overlay);
    Draw();
    // The "shots" folder does not exist yet, so saving has to create it.
    const auto file = dir / "shots/frame.png";
    ASSERT_TRUE(renderer_.SaveScreenshot(file).ok);
    auto png = LoadTextureFile(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 720);
    EXPECT_EQ(png->Height(), 1280);
    // The middle of the picture shows the yellow overlay, while the corner sampled next shows the
    // blue world, so the saved frame holds both passes.
    EXPECT_EQ(png->PixelRgba(360, 640), 0xFFFF00FFu);
    EXPECT_EQ(png->PixelRgba(5, 5), 0x0000FFFFu);
    // A folder that cannot exist (a file stands in its place) is a failure value, not a crash.
    std::ofstream(dir / "file") << "x";
    const auto failed = renderer_.SaveScreenshot(dir / "file/x.png");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
}

TEST_F(RenderTest, FadeTweensActOnTheGroupBeforeTheGraphic) {
    Image* img = AddImage(nullptr, 0, 0, 10, 10);
    GameObject* panel = scene_->CreateObject("Panel", RenderLayer::Overlay);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* panelImage = panel->AddComponent<Image>();
    // This object has no group, so the fade has to change the image's own colour. The panel below
    // has both a group and an image.
    Tweens::Fade(img->gameObject(), 0, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(panel, 0.2f, 0.5f).SetEase(Ease::Linear);
    // 40 frames of 1/60 s make about 0.67 s, which is past the end of both half-second fades.
    for (int i = 0; i < 40; ++i) engine_.Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(img->color.a, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    EXPECT_FLOAT_EQ(panelImage->color.a, 1) << "the group takes the fade, not the image";
}

TEST(RendererLifetime, ASecondRendererRedrawsSpritesMadeForTheFirst) {
    Engine engine;
    engine.Scenes().Register("S", [](Scene&) {});
    engine.Scenes().LoadScene("S");
    engine.Frame(1 / 60.f);
    auto sprite = MakeSprite(4, 4, [](int, int) { return kGreen; });
    GameObject* o = engine.Scenes().ActiveScene()->CreateObject("O", RenderLayer::World);
    o->SetSize(100, 100);
    o->AddComponent<Image>()->sprite = sprite;
    // The sprite outlives the first renderer, which is destroyed at the end of its round. Whatever
    // that renderer prepared for the sprite must not be relied on by the second.
    for (int round = 0; round < 2; ++round) {
        Renderer r;
        ASSERT_TRUE(r.Init().ok);
        r.DrawFrame();
        std::vector<uint8_t> px;
        ASSERT_TRUE(r.ReadPixels(r.Frame(), px));
        // Byte 1 of the pixel at column 360, row 640, which is the green channel in the middle of
        // the frame.
        EXPECT_EQ(px[(640u * 720 + 360) * 4 + 1], 255) << "round " << round;
    }
}

TEST(Jpeg, RoundTripKeepsThePictureRoughly) {
    const int w = 64, h = 48;
    std::vector<uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(y * w + x) * 4];
            // The gradients stay within a byte: at most 63 × 4 = 252 and 47 × 5 = 235. Smooth
            // content like this survives compression well, which allows the narrow limit below.
            p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 5), p[2] = 128, p[3] = 255;
        }
    auto jpeg = EncodeJpeg(rgba, w, h, 75);
    ASSERT_GT(jpeg.size(), 4u);
    // FF D8 is the marker that begins every JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    auto back = DecodeJpeg(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, w);
    EXPECT_EQ(back->height, h);
    double diff = 0;
    // Alpha is left out, as JPEG does not store it. The sum is divided by the number of colour
    // samples, 64 × 48 × 3 = 9216, so the limit is a mean error of 4 levels.
    for (size_t i = 0; i < rgba.size(); ++i)
        if (i % 4 != 3) diff += std::abs(int(rgba[i]) - int(back->rgba[i]));
    EXPECT_LT(diff / (w * h * 3), 4.0);
    // Shows that the quality argument reaches the encoder: a lower quality must give a smaller
    // file.
    EXPECT_LT(EncodeJpeg(rgba, w, h, 10).size(), EncodeJpeg(rgba, w, h, 95).size());
}

TEST(Jpeg, BadInputGivesEmptyResultsNotCrashes) {
    LogCapture log;
    // The setting is not tied to this test, so it is switched back at the end for those that
    // follow.
    Log::SetQuiet(true);
    // The three kinds of bad input are absent pixels, a picture without area, and bytes that are
    // no JPEG.
    EXPECT_TRUE(EncodeJpeg(nullptr, 10, 10, 75).empty());
    EXPECT_TRUE(EncodeJpeg(std::vector<uint8_t>(4), 0, 0, 75).empty());
    EXPECT_FALSE(DecodeJpeg({1, 2, 3, 4, 5}));
    EXPECT_FALSE(DecodeJpeg({}));
    Log::SetQuiet(false);
}

}  // namespace

namespace render_test {

// Translucent images drawn at their own size read their source row straight or mirrored; every column of the
// mirrored copy must equal the opposite column of the straight one, tail pixels (width not a multiple of
// four) included, and nothing may come from outside the sprite's rectangle in its sheet.
TEST_F(RenderTest, TranslucentImagesAtTheirOwnSizeMirrorColumnByColumn) {
    auto sheet = MakeSprite(24, 3, [](int x, int) {
        if (x < 5 || x >= 12) return 0x00FF00FFu;                          // opaque green outside the sprite
        return (static_cast<uint32_t>(30 * (x - 4)) << 24) | 0x00004080u;  // red ramp, blue 0x40, alpha 128
    });
    auto sprite = std::make_shared<Sprite>(*sheet);
    sprite->x = 5;
    sprite->width = 7;
    // A width of 7 around -100.5 covers -104 to -97, so the edges fall on whole pixels and each
    // picture column meets exactly one pixel. A whole-number centre would put them between pixels.
    Image* straight = AddImage(nullptr, -100.5f, 0.5f, 7, 3);
    straight->sprite = sprite;
    Image* mirrored = AddImage(nullptr, 100.5f, 0.5f, 7, 3);
    mirrored->sprite = sprite;
    mirrored->gameObject()->SetLocalScale(Vec2{-1, 1});
    Draw();
    for (int k = 0; k < 7; ++k) {
        // The mirrored image covers 97 to 104. Column 0 is at -104 in the straight copy and at
        // 103, the far end, in the mirrored one.
        Rgb s = At(-104 + k, 0), m = At(97 + (6 - k), 0);
        ExpectNear(m, s, 0, "column " + std::to_string(k));
        // Green occurs only outside the sprite's rectangle, so any trace of it means that a row
        // was read too far.
        EXPECT_EQ(s.g, 0) << "column " << k << " read outside the sprite";
        // The ramp value times alpha 128 over black: column 0 gives 30 × 128 / 255 = 15, column 6
        // gives 210 × 128 / 255 = 105.
        EXPECT_NEAR(s.r, 30 * (k + 1) * 128 / 255, 1) << "column " << k;
    }
}

}  // namespace render_test

namespace render_test {

// Tinted translucent images take the four-at-a-time path; every path (at its own size, mirrored, scaled) must
// give the exact product of texture, tint and alpha, tail pixels included.
TEST_F(RenderTest, TintedTranslucentPixelsAreTheExactProductOnEveryPath) {
    // Green and alpha both change from column to column, so a pixel taken from the wrong column or
    // combined with the wrong alpha shows. Nine columns leave one over after two groups of four.
    auto sprite = MakeSprite(9, 3, [](int x, int) {
        const uint32_t a = 40 + 25 * static_cast<uint32_t>(x);
        return (200u << 24) | ((20u * x) << 16) | (120u << 8) | a;
    });
    const engine::Color tint{0.8f, 0.4f, 1.0f, 0.7f};
    Image* straight = AddImage(nullptr, -200.5f, 0.5f, 9, 3, tint);
    straight->sprite = sprite;
    Image* mirrored = AddImage(nullptr, 0.5f, 0.5f, 9, 3, tint);
    mirrored->sprite = sprite;
    mirrored->gameObject()->SetLocalScale(Vec2{-1, 1});
    // 18 wide for a picture of 9, so each column covers two pixels, starting at x 191.
    Image* scaled = AddImage(nullptr, 200, 0.5f, 18, 3, tint);
    scaled->sprite = sprite;
    Draw();
    for (int k = 0; k < 9; ++k) {
        const Rgb s = At(-205 + k, 0);
        ExpectNear(At(-4 + (8 - k), 0), s, 0, "mirrored column " + std::to_string(k));
        // 191 + 2k is the first of the two pixels that column k covers.
        ExpectNear(At(191 + 2 * k, 0), s, 0, "scaled column " + std::to_string(k));
        // Over black: the straight colour times the tint and the combined alpha.
        const float a = (40 + 25 * k) / 255.0f * 0.7f;
        // For column 8 the combined alpha is 240 / 255 × 0.7 = 0.659, which gives red 200 × 0.8 ×
        // 0.659 = 105, green 160 × 0.4 × 0.659 = 42 and blue 120 × 0.659 = 79.
        ExpectNear(s,
                   Rgb{static_cast<int>(200 * 0.8f * a + 0.5f), static_cast<int>(20 * k * 0.4f * a + 0.5f),
                       static_cast<int>(120 * a + 0.5f)},
                   2, "column " + std::to_string(k));
    }
}

}  // namespace render_test

#include "engine/render/SoftRaster.h"

namespace render_test {

// The eight-pixel rows (where the processor has AVX2) and the four-pixel rows draw identical pictures:
// translucent, tinted, mirrored and scaled images of many widths, so every tail length is met.
TEST_F(RenderTest, WideAndNarrowRowsDrawTheSamePicture) {
    if (!engine::SoftRaster::WideRowsAvailable()) GTEST_SKIP() << "this processor has no AVX2";
    auto sprite = MakeSprite(37, 5, [](int x, int y) {
        // Alpha jumps about over the whole byte range, so neighbouring pixels in one group need
        // different blending.
        const uint32_t a = (x * 7 + y * 31) % 256;
        return (static_cast<uint32_t>(x * 6) << 24) | (static_cast<uint32_t>(y * 50) << 16) | (90u << 8) | a;
    });
    float y = 500;
    // The widths 1, 4, 7 and so on to 37 leave every remainder from 0 to 7 when divided by eight,
    // and so every remainder for four as well.
    for (int w = 1; w <= 37; w += 3) {
        for (int variant = 0; variant < 4; ++variant) {
            // Variant 0 is plain, 1 tinted, 2 mirrored, and 3 tinted and widened by half.
            const engine::Color tint =
                variant % 2 ? engine::Color{0.9f, 0.5f, 0.7f, 0.8f} : engine::Color::White();
            Image* img =
                AddImage(nullptr, -300.5f + 150 * variant, y + 0.5f, variant == 3 ? w * 1.5f : w, 5, tint);
            auto part = std::make_shared<Sprite>(*sprite);
            // The part uses the first w columns of the shared picture, so the columns beyond it
            // are there to be read by mistake.
            part->width = w;
            img->sprite = part;
            if (variant == 2) img->gameObject()->SetLocalScale(Vec2{-1, 1});
        }
        // The images are 5 high, so steps of 8 keep the rows from overlapping.
        y -= 8;
    }
    engine::SoftRaster::SetWideRows(true);
    Draw();
    // A copy is needed because the next `Draw` overwrites `frame_`.
    const std::vector<uint8_t> wide = frame_;
    engine::SoftRaster::SetWideRows(false);
    Draw();
    // The switch is static and outlasts this test, so wide rows are turned back on before the
    // result is checked.
    engine::SoftRaster::SetWideRows(true);
    // Compared as a single truth value, so a failure does not try to print two buffers of about
    // 3.7 million bytes each.
    EXPECT_TRUE(wide == frame_) << "the two row widths disagree";
}

}  // namespace render_test
