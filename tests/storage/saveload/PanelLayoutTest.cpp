// The panel's slot cards hold their controls: every button, the title field, the number and the miniature
// box of a card lie inside it, clear of its rounded frame line.
#include "SaveLoadFixture.h"

namespace saveload_test {
namespace {

using PanelLayoutTest = SaveLoadTest;

TEST_F(PanelLayoutTest, EveryControlOfASlotCardLiesInsideTheCard) {
    Start();
    OpenPanel();
    constexpr float kFrameLine = 6;  // the card's frame stroke is 5 units wide
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const engine::Rect card = H().Object("SaveLoadController.Slot" + n).WorldRect();
        for (const std::string& name : {"OnClickSave" + n, "OnClickLoad" + n, "OnClickDelete" + n,
                                        "IF_Title" + n, "Txt_Data" + n, "SaveLoadController.Box" + n}) {
            SCOPED_TRACE(name);
            const engine::Rect r = H().Object(name).WorldRect();
            EXPECT_GE(r.x, card.x + kFrameLine);
            EXPECT_LE(r.x + r.w, card.x + card.w - kFrameLine);
            EXPECT_GE(r.y, card.y + kFrameLine);
            EXPECT_LE(r.y + r.h, card.y + card.h - kFrameLine);
        }
    }
}

}  // namespace
}  // namespace saveload_test
