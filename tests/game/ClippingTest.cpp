// The item panel's scroll view clips its rows: scrolled, they neither draw over the tab row nor take its
// presses.
#include "GameSceneFixture.h"

#include "boot/Player.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game_test {
namespace {

class ClippingTest : public GameSceneTest {
protected:
    std::vector<uint8_t> Frame() {
        std::vector<uint8_t> rgba;
        auto& r = H().Host().Renderer();
        EXPECT_TRUE(r.ReadPixels(r.Frame(), rgba));
        return rgba;
    }
    // Rows y0 ≤ y < y1 of two frames (canvas pixels from the top) that differ.
    static int RowsThatDiffer(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int y0, int y1) {
        int rows = 0;
        const size_t stride = engine::Renderer::CanvasWidth * 4;
        for (int y = y0; y < y1; ++y)
            rows += !std::equal(a.begin() + y * stride, a.begin() + (y + 1) * stride, b.begin() + y * stride);
        return rows;
    }
};

TEST_F(ClippingTest, AScrolledItemPanelDrawsAndTakesPressesOnlyInsideItsViewport) {
    Boot();
    engine::GameObject& view = H().Object("SR_Clothes");
    const engine::Vec2 viewCentre = boot::Player::ScreenCentre(view);
    const int viewTop = static_cast<int>(viewCentre.y - view.Size().y / 2);
    const int viewBottom = static_cast<int>(viewCentre.y + view.Size().y / 2);
    const std::vector<uint8_t> before = Frame();

    // Pull the list up by more than a row: the first row now lies above the viewport, over the tab row.
    H().Player().Drag(viewCentre.x, viewCentre.y + 100, viewCentre.x, viewCentre.y - 60);
    H().Frames(2);
    engine::GameObject& hiddenItem = H().Object("Item0_2");
    const engine::Vec2 hidden = boot::Player::ScreenCentre(hiddenItem);
    ASSERT_LT(hidden.y, viewTop) << "the first row is scrolled out of view";
    const std::vector<uint8_t> after = Frame();
    EXPECT_GT(RowsThatDiffer(before, after, viewTop, viewBottom), 100) << "the list moved";
    EXPECT_EQ(RowsThatDiffer(before, after, viewTop - 300, viewTop), 0) << "nothing changed above the list";
    EXPECT_EQ(RowsThatDiffer(before, after, viewBottom, engine::Renderer::CanvasHeight), 0)
        << "nothing changed below it";

    // What is drawn at the hidden row's place takes the press: a tab there opens its category, and the
    // eyebrows of the hidden row are not put on.
    int tabThere = -1;
    for (int c = 0; c < 26; ++c)
        if (H().Object("Img_Category" + std::to_string(c))
                .WorldRect()
                .Contains(hiddenItem.WorldRect().Center()))
            tabThere = c;
    ASSERT_GE(tabThere, 0) << "the hidden row lies over the tab row";
    ASSERT_NE(tabThere, Gc().iCategory);
    const std::string eyebrowsBefore = SpriteOf("GO_Eyebrow0");
    ASSERT_NE(CodeOf(0, 2), eyebrowsBefore);
    H().Player().Tap(hidden.x, hidden.y);
    H().Frames(2);
    EXPECT_EQ(SpriteOf("GO_Eyebrow0"), eyebrowsBefore) << "the hidden row took the press";
    EXPECT_EQ(Gc().iCategory, tabThere) << "the tab drawn there took it";
}

}  // namespace
}  // namespace game_test
