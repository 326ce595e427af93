/*
 * Turns command-line arguments and script text into typed values, and checks that faulty input
 * comes back as an error with a reason. Both parsers return a variant, so each test first
 * establishes which alternative it holds and only then reads it with std::get. Option cases go
 * through an argument vector shaped like the one main receives. Script cases are literal text
 * whose parsed lines are picked by index and read as the action type expected there.
 */
#include <gtest/gtest.h>

#include "boot/Options.h"
#include "boot/Script.h"

using namespace boot;

namespace {

// The streamed message is evaluated only when the check fails, so std::get<OptionsError> is not
// reached on a successful parse. After a failure the default Options come back, which lets the
// calling test go on and report its own mismatches instead of throwing.
Options Parse(std::vector<const char*> args) {
    // Fills the argv[0] slot, so the cases list only real options.
    args.insert(args.begin(), "pelora-story");
    auto r = ParseOptions(static_cast<int>(args.size()), args.data());
    EXPECT_TRUE(std::holds_alternative<Options>(r)) << std::get<OptionsError>(r).message;
    return std::holds_alternative<Options>(r) ? std::get<Options>(r) : Options{};
}

TEST(Options, DefaultsAndEveryOption) {
    Options d = Parse({});
    EXPECT_EQ(d.scene, "01.Intro");
    EXPECT_EQ(d.fps, 60);
    // No command line can produce this value, because "--frames -1" is refused below; -1 therefore
    // marks that no count was given.
    EXPECT_EQ(d.frames, -1);
    EXPECT_FALSE(d.headless);
    Options o = Parse({"--headless", "--frames", "30", "--fps", "30", "--scene", "04.Game", "--screenshot",
                       "s.png", "--script", "a.txt", "--data-dir", "/tmp/x", "--assets", "/tmp/a", "--dev"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.scene, "04.Game");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.script, "a.txt");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.assetDir, "/tmp/a");
    EXPECT_TRUE(o.dev);
    EXPECT_FALSE(o.timeEndpoints) << "the pack's setting unless told";
}

// The field is an optional list with three states: unset, empty and filled. "none" must give a
// list that is present but empty; an unset optional compares unequal to an empty vector, so the
// first check would catch the two being mixed up.
TEST(Options, TimeEndpointsAreAListOfWebAddressesOrNone) {
    EXPECT_EQ(Parse({"--time-endpoints", "none"}).timeEndpoints, std::vector<std::string>{});
    EXPECT_EQ(Parse({"--time-endpoints", "http://127.0.0.1:8080/,https://a.example/t?x=1"}).timeEndpoints,
              (std::vector<std::string>{"http://127.0.0.1:8080/", "https://a.example/t?x=1"}));
}

TEST(Options, BadInputIsRefusedWithAReason) {
    // The cases cover an option whose value is missing at the end, numbers out of range or with
    // trailing characters ("3x"), an unknown option, and address lists with a wrong scheme or an
    // empty element. A trailing comma and a doubled comma both leave an empty element, and one is
    // enough to refuse the whole list.
    const std::vector<std::vector<const char*>> cases = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--fps", "0"},
        {"--scene"},
        {"--wat"},
        {"--data-dir"},
        {"--time-endpoints"},
        {"--time-endpoints", ""},
        {"--time-endpoints", "file:///etc/passwd"},
        {"--time-endpoints", "https://a.example/,"},
        {"--time-endpoints", "https://a.example/,,https://b.example/"},
    };
    // Taken by value, so inserting the program name leaves the table alone; args[1] is then the
    // option at fault.
    for (auto args : cases) {
        args.insert(args.begin(), "pelora-story");
        auto r = ParseOptions(static_cast<int>(args.size()), args.data());
        ASSERT_TRUE(std::holds_alternative<OptionsError>(r)) << args[1];
        EXPECT_FALSE(std::get<OptionsError>(r).message.empty());
    }
}

TEST(Script, EveryActionParses) {
    auto r = ParseScript(
        "# a comment\n"
        "tap 10 20\n"
        "drag 1 2 3 4\n"
        "drag GO_Shirt0 GO_TrashArea\n"
        "press OnClickSaveLoad\n"
        "type \"안녕 😀\"\n"
        "key Return\n"
        "\n"
        "wait 0.5\n"
        "shot out.png\n"
        "expect GO_MenuPanel hidden\n"
        "expect Txt_Info text \"저장된 데이터가 없습니다.\"\n"
        "wait until GO_WindowInfo shown\n"
        "expect Txt_Info text \"a\\nb \\\"c\\\"\"\n");
    ASSERT_TRUE(std::holds_alternative<Script>(r)) << std::get<ScriptParseError>(r).message;
    const auto& lines = std::get<Script>(r).lines;
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(std::get<TapAction>(lines[0].action).y, 20);
    // The same word "drag" gives another action type when it is followed by two names instead of
    // four numbers.
    EXPECT_EQ(std::get<DragObjectsAction>(lines[2].action).to, "GO_TrashArea");
    EXPECT_EQ(std::get<TypeAction>(lines[4].action).text, "안녕 😀");
    EXPECT_DOUBLE_EQ(std::get<WaitAction>(lines[6].action).seconds, 0.5);
    EXPECT_EQ(std::get<ExpectVisibilityAction>(lines[8].action).expected, Visibility::Hidden);
    EXPECT_EQ(std::get<ExpectTextAction>(lines[9].action).text, "저장된 데이터가 없습니다.");
    EXPECT_EQ(std::get<WaitUntilAction>(lines[10].action).object, "GO_WindowInfo");
    EXPECT_EQ(std::get<WaitUntilAction>(lines[10].action).expected, Visibility::Shown);
    // The doubled backslashes belong to C++: the script itself holds \n and \" as two characters
    // each, and the parser turns them into a line break and a quote.
    EXPECT_EQ(std::get<ExpectTextAction>(lines[11].action).text, "a\nb \"c\"");
}

TEST(Script, HeldPointerAndCroppedShotsParse) {
    auto r = ParseScript(
        "hold 10 20\n"
        "move GO_TrashArea\n"
        "release\n"
        "hold Image_Pet0\n"
        "shot a.png 0 640 720 480\n"
        "shot b.png 3:2 GO_SideMenu Img_Skin0\n"
        "shot c.png GO_MenuClothes\n");
    ASSERT_TRUE(std::holds_alternative<Script>(r)) << std::get<ScriptParseError>(r).message;
    const auto& lines = std::get<Script>(r).lines;
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(std::get<HoldAction>(lines[0].action).y, 20);
    EXPECT_EQ(std::get<MoveAction>(lines[1].action).object, "GO_TrashArea");
    EXPECT_TRUE(std::holds_alternative<ReleaseAction>(lines[2].action));
    EXPECT_EQ(std::get<HoldAction>(lines[3].action).object, "Image_Pet0");
    const auto& rect = std::get<ShotAction>(lines[4].action);
    ASSERT_TRUE(rect.rect.has_value());
    // The four numbers are x, y, width and height, so index 3 is the height.
    EXPECT_EQ((*rect.rect)[3], 480);
    const auto& shaped = std::get<ShotAction>(lines[5].action);
    // 3:2 is stored as the quotient 3 / 2 = 1.5; a shot without a ratio keeps 0, as checked on the
    // last line.
    EXPECT_FLOAT_EQ(shaped.shape, 1.5f);
    EXPECT_EQ(shaped.objects, (std::vector<std::string>{"GO_SideMenu", "Img_Skin0"}));
    const auto& plain = std::get<ShotAction>(lines[6].action);
    EXPECT_EQ(plain.shape, 0.0f);
    EXPECT_EQ(plain.objects, (std::vector<std::string>{"GO_MenuClothes"}));
}

TEST(Script, AByteOrderMarkAndEveryKeyNameOfTheKeyboardAreAccepted) {
    // The hex escape ends before "tap" only because t is no hex digit. A first word such as "drag"
    // would need the literal split, or its d would be read as part of the escape.
    auto r =
        ParseScript("\xEF\xBB\xBFtap 1 2\nkey Return\nkey Backspace\nkey Escape\nkey Left\nkey A\nkey F1\n");
    ASSERT_TRUE(std::holds_alternative<Script>(r)) << std::get<ScriptParseError>(r).message;
    EXPECT_EQ(std::get<TapAction>(std::get<Script>(r).lines[0].action).x, 1);
}

TEST(Script, FaultsNameTheirLine) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"tap 1\n", 1},
        {"wait 1\nfly 2 3\n", 2},
        {"\n\nexpect X visible\n", 3},
        {"type \"open\n", 1},
        {"wait -1\n", 1},
        {"drag A\n", 1},
        {"wait until X\n", 1},
        {"wait until X there\n", 1},
        {"wait X shown\n", 1},
        {"hold\n", 1},
        {"release now\n", 1},
        {"move 1 2 3\n", 1},
        {"shot a.png 0 0 0 10\n", 1},
        {"shot a.png 3:0 X\n", 1},
        // Numbers that are no durations or points, and keys no keyboard has.
        {"wait inf\n", 1},
        {"wait nan\n", 1},
        {"wait 1e308\n", 1},
        {"tap nan 3\n", 1},
        {"key Retrun\n", 1},
        {"key return\n", 1},
    };
    for (const auto& [text, line] : cases) {
        auto r = ParseScript(text);
        ASSERT_TRUE(std::holds_alternative<ScriptParseError>(r)) << text;
        EXPECT_EQ(std::get<ScriptParseError>(r).line, line) << text;
    }
}

}  // namespace
