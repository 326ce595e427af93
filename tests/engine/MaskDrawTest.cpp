// Masks clip drawing exactly where they clip the pointer: nothing below a mask shows outside its rectangle.
#include "RenderFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace render_test {

using engine::Color;
using engine::GameObject;

class MaskDrawTest : public RenderFixture {
protected:
    // A blue 200 × 200 view at the centre with a mask, over a grey background.
    GameObject* View() {
        AddImage(nullptr, 0, 0, 720, 1280, Color{0.5f, 0.5f, 0.5f, 1});
        GameObject* view = AddImage(nullptr, 0, 0, 200, 200, Color{0, 0, 1, 1})->gameObject();
        mask_ = view->AddComponent<engine::Mask>();
        return view;
    }
    engine::Mask* mask_ = nullptr;
};

TEST_F(MaskDrawTest, ChildrenShowOnlyInsideTheMaskAndNestedMasksIntersect) {
    GameObject* view = View();
    // A red column taller than the view, a green row wider than it, and a nested mask at the right half.
    AddImage(view, 0, 0, 40, 600, Color{1, 0, 0, 1});
    AddImage(view, 0, 60, 600, 20, Color{0, 1, 0, 1});
    GameObject* inner = AddImage(view, 75, -60, 50, 50, Color{1, 1, 0, 1})->gameObject();
    inner->AddComponent<engine::Mask>();
    AddImage(inner, 0, 0, 300, 10, Color{1, 0, 1, 1});
    Draw();
    struct Case {
        float x, y;
        Rgb want;
        const char* what;
    } cases[] = {
        {0, 0, {255, 0, 0}, "the column inside the view"},
        {0, 99, {255, 0, 0}, "the column at the view's top row"},
        {0, 101, {128, 128, 128}, "the column above the view"},
        {0, -150, {128, 128, 128}, "the column below the view"},
        {-90, 60, {0, 255, 0}, "the row inside the view"},
        {-150, 60, {128, 128, 128}, "the row left of the view"},
        {200, 60, {128, 128, 128}, "the row right of the view"},
        {60, -60, {255, 0, 255}, "the nested child inside both masks"},
        {40, -60, {0, 0, 255}, "the nested child outside the inner mask, inside the outer"},
        {150, -60, {128, 128, 128}, "the nested child outside both"},
    };
    for (const Case& c : cases) ExpectNear(At(c.x, c.y), c.want, 1, c.what);
}

TEST_F(MaskDrawTest, AHiddenMaskGraphicStillClipsAndAnEmptyMaskHidesAll) {
    GameObject* view = View();
    AddImage(view, 0, 0, 40, 600, Color{1, 0, 0, 1});
    mask_->showMaskGraphic = false;
    Draw();
    ExpectNear(At(60, 0), {128, 128, 128}, 1, "the mask's own graphic is not drawn");
    ExpectNear(At(0, 0), {255, 0, 0}, 1, "its children are");
    ExpectNear(At(0, 150), {128, 128, 128}, 1, "and clipped");
    view->SetSize(0, 0);
    Draw();
    ExpectNear(At(0, 0), {128, 128, 128}, 1, "nothing below an empty mask shows");
}

TEST_F(MaskDrawTest, TextIsClippedWithEverythingElse) {
    GameObject* view = View();
    GameObject* label = scene_->CreateObject("Label", engine::RenderLayer::World);
    label->SetParent(view);
    label->SetLocalPosition(0, 100);  // half above the view's top edge
    label->SetSize(200, 80);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "██████";
    text->fontSize = 60;
    text->color = Color{1, 1, 1, 1};
    Draw();
    int whiteInside = 0, whiteAbove = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = -100; x < 100; ++x) {
            const Rgb c = At(static_cast<float>(x), static_cast<float>(y));
            if (c.r > 200 && c.g > 200) ++(y <= 100 ? whiteInside : whiteAbove);  // y 100 is the top row
        }
    EXPECT_GT(whiteInside, 100) << "the text shows inside the view";
    EXPECT_EQ(whiteAbove, 0) << "and not above it";
}

// A scrolled list draws its rows only in its viewport: the tab above it and the canvas below stay as they
// are.
TEST_F(MaskDrawTest, AScrolledListDrawsOnlyInsideItsViewport) {
    AddImage(nullptr, 0, 0, 720, 1280, Color{0.5f, 0.5f, 0.5f, 1});
    AddImage(nullptr, 0, 200, 300, 100, Color{0, 1, 0, 1})->gameObject();
    GameObject* view = AddImage(nullptr, 0, 0, 300, 300, Color{0, 0, 1, 1})->gameObject();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = scene_->CreateObject("Content", engine::RenderLayer::World);
    content->SetParent(view);
    content->SetSize(300, 1000);
    content->SetLocalPosition(0, -350);
    scroll->content = content;
    for (int i = 0; i < 10; ++i) AddImage(content, 0, 450 - 100.f * i, 280, 90, Color{1, 0, 0, 1});
    engine_.Frame(1 / 60.f);
    content->SetLocalPosition(0, -150);  // scrolled up by 200: two rows lie above the viewport
    Draw();
    ExpectNear(At(0, 200), {0, 255, 0}, 1, "the tab above the list");
    ExpectNear(At(0, 100), {255, 0, 0}, 1, "a row inside the viewport");
    ExpectNear(At(0, -200), {128, 128, 128}, 1, "below the list");
}

}  // namespace render_test
