#include <gtest/gtest.h>

#include "items/PeloraData.h"

namespace items {
namespace {

PeloraData Table(std::initializer_list<const char*> codes) {
    PeloraData t;
    int i = 0;
    for (const char* c : codes) t.Llist.push_back({i++, c, 10, 10, 8, 8, 0, 0, 0, 0});
    return t;
}

TEST(PeloraData, RowOfSpriteNameFoldsTheFrame) {
    const auto t = Table({"E0010B", "E0021B", "E0031B"});
    EXPECT_EQ(t.RowOfSpriteName("E0033B"), 2u);  // frame 3 of the animated row
    EXPECT_EQ(t.RowOfSpriteName("E0010B"), 0u);
    EXPECT_EQ(t.RowOfSpriteName("E0099B"), 0u);  // no match: row 0
    EXPECT_EQ(t.RowOfCode("E0021B"), 1u);
    EXPECT_EQ(t.RowOfCode("E0022B"), 0u);  // the record's lookup is exact
}

TEST(PeloraData, PairedRows) {
    // A table of 2n rows: the last bubble is k = n - 1; hair colour k reads 2k and 2k + 1.
    const auto t = Table({"U0010", "#000000", "U0020", "#FF0000", "U0030", "#00FF00"});
    EXPECT_EQ(t.Llist[BubbleRow(2)].sCode, "U0030");
    EXPECT_EQ(t.Llist[BubbleTextRow(2)].sCode, "#00FF00");
    EXPECT_EQ(BubbleTextRow(2), t.Llist.size() - 1);
    EXPECT_EQ(HairBaseRow(3), 6u);
    EXPECT_EQ(HairLineRow(3), 7u);
}

TEST(PeloraData, RoundTripsThroughText) {
    PeloraData t;
    t.Llist.push_back({0, "G0010", 170, 170, 100, 120, 0, 4, 0, 10});
    t.Llist.push_back({1, "G0021", 160, 150, 90, 110, -3, 5, -12, -8});
    const auto parsed = ParsePeloraData(SerialisePeloraData(t), "Data/DataG.json");
    ASSERT_TRUE(parsed.Ok()) << parsed.error->Text();
    EXPECT_EQ(parsed.table.Llist, t.Llist);
}

TEST(PeloraData, ErrorsNamePathAndPosition) {
    struct Case {
        const char* text;
        const char* want;  // part of the error text
    } cases[] = {
        // Syntax: line and column of the fault.
        {"{\"Llist\": [\n  {\"sCode\": \"A\",,}\n]}", "Data/DataA.json:2:17:"},
        {"", "Data/DataA.json:1:1:"},
        // Structure: the element that is wrong.
        {"[]", "Data/DataA.json: /: expected an object"},
        {"{\"Llist\": {}}", "/Llist: expected an array"},
        {"{\"Llist\": [{\"sCode\": \"A0010\"}]}", "/Llist/0: missing field iWidth"},
        {"{\"Llist\": [{\"sCode\": 5}]}", "/Llist/0: missing text field sCode"},
        {R"({"Llist": [{"sCode": "A", "iWidth": 1.5, "iHeight": 1, "iWidthCollider": 0, "iHeightCollider": 0,
             "iOffsetX": 0, "iOffsetY": 0, "iXPosition": 0, "iYPosition": 0}]})",
         "field iWidth is not an integer"},
    };
    for (const auto& c : cases) {
        const auto r = ParsePeloraData(c.text, "Data/DataA.json");
        ASSERT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(r.error->Text().find(c.want), std::string::npos) << r.error->Text();
        EXPECT_TRUE(r.table.Llist.empty());
    }
}

}  // namespace
}  // namespace items
