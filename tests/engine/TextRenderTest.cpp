// Text: every script the game writes in, emoji and broken UTF-8 safety, wrapping, alignment, best fit and
// the cache of rasterised texts.
#include "RenderFixture.h"

using namespace engine;
using namespace render_test;

namespace {

class TextRenderTest : public RenderFixture {
protected:
    Text* AddText(const std::string& s, float x, float y, float w, float h, int size = 32) {
        GameObject* o = scene_->CreateObject("Txt", RenderLayer::Overlay);
        o->SetLocalPosition(x, y);
        o->SetSize(w, h);
        auto* t = o->AddComponent<Text>();
        t->text = s;
        t->fontSize = size;
        return t;
    }
    // Bright pixels inside a canvas rectangle (text is white on the black clear colour; RGB only, as blended
    // text leaves alpha below 255 on its own surface).
    int Lit(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x) n += At(x, y).r > 100;
        return n;
    }
};

struct ScriptCase {
    const char* name;
    const char* text;
};

TEST_F(TextRenderTest, EveryScriptOfTheGameDrawsGlyphs) {
    const ScriptCase cases[] = {
        {"Hangul", "안녕"},
        {"Japanese", "こんにちは"},
        {"Chinese", "你好"},
        {"Latin", "Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = AddText(c.text, 0, 0, 400, 100)->gameObject();
        Draw();
        EXPECT_GT(Lit(-200, -50, 200, 50), 60);
        Destroy(o);
        scene_->CollectDestroyed();
    }
}

TEST_F(TextRenderTest, EmojiAndBrokenUtf8DoNotCrashAndTheRestStillDraws) {
    AddText("😀", 0, 200, 400, 100);
    AddText(
        "A\xF0\x9F\x98\x80"
        "B\xFF\xFE\xC3",
        0, 0, 400, 100);
    AddText("\xE4\xBD", 0, -200, 400, 100);  // cut in the middle of a character
    Draw();
    EXPECT_GT(Lit(-200, -50, 200, 50), 30) << "the letters around the emoji";
}

TEST_F(TextRenderTest, TintColoursTheGlyphsAndAlignmentPlacesTheBlock) {
    Text* left = AddText("Left", 0, 300, 600, 60);
    left->alignment = TextAlign::MiddleLeft;
    left->color = Color{1, 0, 0, 1};
    Text* right = AddText("Right", 0, 100, 600, 60);
    right->alignment = TextAlign::MiddleRight;
    Text* lower = AddText("Low", 0, -200, 600, 200);
    lower->alignment = TextAlign::LowerCenter;
    Draw();
    int red = 0, other = 0;
    for (float x = -300; x < 0; ++x)
        for (float y = 280; y < 320; ++y) {
            const Rgb c = At(x, y);
            red += c.r > 100 && c.g < 30 && c.b < 30;
            other += c.g > 100;
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(Lit(0, 280, 300, 320), 0) << "a left-aligned text stays on the left";
    EXPECT_GT(Lit(150, 80, 300, 120), 20) << "right-aligned";
    EXPECT_EQ(Lit(-300, 80, 0, 120), 0);
    EXPECT_GT(Lit(-100, -300, 100, -250), 20) << "lower-aligned sits at the bottom of its rectangle";
    EXPECT_EQ(Lit(-300, -200, 300, -100), 0);
}

TEST_F(TextRenderTest, WrappingBreaksLatinAtSpacesAndCjkAnywhere) {
    const Vec2 one = renderer_.MeasureText("Hello", 30);
    const Vec2 wrapped = renderer_.MeasureText("Hello world again and again", 30, 200);
    EXPECT_LE(wrapped.x, 200);
    EXPECT_GE(wrapped.y, one.y * 2.5f) << "at least three lines";
    const Vec2 cjk = renderer_.MeasureText("안녕하세요안녕하세요안녕하세요안녕하세요", 30, 200);
    EXPECT_LE(cjk.x, 200);
    EXPECT_GE(cjk.y, one.y * 2.5f);
    const Vec2 lines = renderer_.MeasureText("a\nb\nc", 30);
    EXPECT_GE(lines.y, one.y * 2.5f) << "line breaks";
}

TEST_F(TextRenderTest, BestFitShrinksTheTextIntoItsRectangle) {
    Text* t = AddText("A long sentence that cannot fit at this size", 0, 0, 300, 60, 60);
    t->bestFit = true;
    t->minFontSize = 8;
    Draw();
    EXPECT_GT(Lit(-150, -30, 150, 30), 50);
    EXPECT_EQ(Lit(-360, 31, 360, 200) + Lit(-360, -200, 360, -31), 0) << "nothing outside the rectangle";
}

TEST_F(TextRenderTest, AnUnchangedTextIsRasterisedOnceAndColourDoesNotRasteriseAgain) {
    Text* a = AddText("Cached", 0, 0, 300, 60);
    AddText("Cached", 0, 200, 300, 60);  // same key: shares the texture
    renderer_.DrawFrame();
    EXPECT_EQ(renderer_.LastStats().textRenders, 1);
    a->color = Color{0, 1, 0, 0.5f};
    renderer_.DrawFrame();
    EXPECT_EQ(renderer_.LastStats().textRenders, 0);
    a->text = "Changed";
    renderer_.DrawFrame();
    EXPECT_EQ(renderer_.LastStats().textRenders, 1);
    a->gameObject()->SetSize(200, 60);  // another wrap width
    renderer_.DrawFrame();
    EXPECT_EQ(renderer_.LastStats().textRenders, 1);
}

}  // namespace

namespace {

// Emoji the main font lacks come from the symbol font: two different emoji draw two different pictures (the
// main font alone would draw the same box for both), on the same baseline as the letters around them.
TEST_F(TextRenderTest, EmojiTheMainFontLacksAreDrawnByTheSymbolFont) {
    if (Renderer::ResolveSymbolFontPath().empty()) GTEST_SKIP() << "no symbol font installed";
    auto picture = [&](const std::string& s) {
        GameObject* o = AddText(s, 0, 0, 400, 100, 48)->gameObject();
        Draw();
        std::vector<int> lit;
        for (float y = -50; y < 50; ++y)
            for (float x = -200; x < 200; ++x) lit.push_back(At(x, y).r > 100);
        Destroy(o);
        scene_->CollectDestroyed();
        return lit;
    };
    const auto smile = picture("😀"), cat = picture("🐱"), joined = picture("😀\xEF\xB8\x8F");
    EXPECT_NE(smile, cat);
    EXPECT_EQ(smile, joined) << "a presentation selector draws nothing of its own";
    EXPECT_GT(std::count(smile.begin(), smile.end(), 1), 100);
    const Vec2 mixed = renderer_.MeasureText("ab😀cd", 48);
    EXPECT_GT(mixed.x, renderer_.MeasureText("abcd", 48).x + 20) << "the emoji takes its own width";
}

}  // namespace
