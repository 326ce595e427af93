/*
 * Drives text fields, a slider, a drop-down and a scroll view with simulated keys and pointer
 * presses, then checks their state, layout and listener calls. Each fixture builds a scene through
 * the shared base, which also runs one frame, then finds its widgets by name and keeps raw
 * pointers to them. Listeners append to vectors, so tests can compare how often and with what
 * value they were called. Input acts within the call itself, and Step is needed for what changes
 * with a frame, such as key-down state, the caret's blinking or the removal of a closed list.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace engine;
using ui_test::Box;

namespace {

// ---- Text field ----

class InputFieldTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([&](Scene& s) {
            // The boxes are 80 high, so Title covers y from -40 to 40 and Page from 260 to 340;
            // taps at {0, 0} and {0, 300} rely on this.
            for (auto [name, y] : {std::pair{"Title", 0.f}, std::pair{"Page", 300.f}}) {
                auto* o = Box(s, name, {0, y}, {400, 80});
                auto* f = o->AddComponent<InputField>();
                auto* t = s.CreateObject("Text");
                t->SetParent(o);
                t->SetSize(380, 70);
                f->textComponent = t->AddComponent<Text>();
                auto* p = s.CreateObject("Placeholder");
                p->SetParent(o);
                p->SetSize(380, 70);
                auto* pt = p->AddComponent<Text>();
                pt->text = "Touch to enter a title...";
                f->placeholder = pt;
            }
            // A target that is not a field: it covers y from -450 to -350, where a press must take
            // the focus away from the field being edited.
            Box(s, "Elsewhere", {0, -400}, {200, 100});
        });
        field = Find("Title")->GetComponent<InputField>();
        page = Find("Page")->GetComponent<InputField>();
        // Only Title reports to these vectors, so the end of an edit in Page never shows up in
        // ended.
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    }
    InputField* field = nullptr;
    InputField* page = nullptr;
    std::vector<std::string> ended, changes;
};

// One row of the typing table: the input may hold bytes the field drops, so the text expected
// after typing is given apart from what was typed.
struct TypingCase {
    const char* typed;
    const char* text;         // after typing
    const char* afterDelete;  // after one Backspace
};

TEST_F(InputFieldTest, TypesUtf8AndBackspaceRemovesOneCodePointOrOneEmoji) {
    const TypingCase cases[] = {
        {"abc", "abc", "ab"},
        {"안녕하세요", "안녕하세요", "안녕하세"},
        {"hi😀", "hi😀", "hi"},
        {"😀😀", "😀😀", "😀"},
        {"ok👍🏽", "ok👍🏽", "ok"},     // emoji with a skin tone
        {"x👩‍👧", "x👩‍👧", "x"},  // joined with a zero-width joiner
        {"🇰🇷🇯🇵", "🇰🇷🇯🇵", "🇰🇷"},                 // flags are pairs
        {"caf\xC3\xA9", "caf\xC3\xA9", "caf"},
        {"a\xFF\xFE"
         "b\xC3",
         "ab", "a"},                               // malformed UTF-8 is dropped
        {"line\none\t\x7F", "lineone", "lineon"},  // control characters too
        {"\xED\xA0\x80z", "z", ""},                // an encoded surrogate is malformed
    };
    for (const auto& c : cases) {
        // Emptied before each row, because the field is shared and text left by the last row would
        // otherwise be part of the next result.
        field->SetText("");
        field->ActivateInputField();
        Input::TypeText(c.typed);
        EXPECT_EQ(field->GetText(), c.text) << c.typed;
        EXPECT_EQ(field->textComponent->text, c.text);
        // One key press has to remove a whole visible emoji even when it is several code points:
        // the skin tone goes with its hand, the joined pair goes at once, and of two flags just
        // the last pair of code points goes.
        Input::Key("Backspace");
        EXPECT_EQ(field->GetText(), c.afterDelete) << c.typed;
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, CaretMovesByCodePointsAndTypingGoesInAtIt) {
    field->ActivateInputField();
    Input::TypeText("안녕요");
    // Moves the caret from the end to between the second and third syllables, so the next two land
    // there and the last syllable stays last.
    Input::Key("Left");
    Input::TypeText("하세");
    EXPECT_EQ(field->GetText(), "안녕하세요");
    Input::Key("Home");
    // Delete removes the character after the caret, so from Home it takes the first syllable;
    // Backspace at the same place has nothing to take.
    Input::Key("Delete");
    EXPECT_EQ(field->GetText(), "녕하세요");
    Input::Key("Backspace");  // nothing before the caret
    EXPECT_EQ(field->GetText(), "녕하세요");
    Input::Key("End");
    // The caret is already at the end, so this must leave it there; the exclamation mark then
    // lands last.
    Input::Key("Right");
    Input::TypeText("!");
    EXPECT_EQ(field->GetText(), "녕하세요!");
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilTheTextComes) {
    field->ActivateInputField();
    Input::TypeText("제목");
    // Unfinished input shows in the text component but stays out of GetText, so code reading the
    // value never sees a half-built syllable.
    Input::CompositionText("ㅎ");
    EXPECT_EQ(field->textComponent->text, "제목ㅎ");
    EXPECT_EQ(field->GetText(), "제목");
    Input::Key("Backspace");  // the input method edits its own composition
    EXPECT_EQ(field->GetText(), "제목");
    Input::CompositionText("하");
    // Committed text replaces the pending composition instead of following it, so both the value
    // and the display end in one syllable.
    Input::TypeText("한");
    EXPECT_EQ(field->GetText(), "제목한");
    EXPECT_EQ(field->textComponent->text, "제목한");
}

TEST_F(InputFieldTest, ClickFocusesAndReturnEndsEditing) {
    EXPECT_FALSE(Input::TextInputActive());
    Input::TypeText("ignored");
    EXPECT_EQ(field->GetText(), "") << "no field has the focus";
    EXPECT_TRUE(field->placeholder->Enabled());

    Tap({0, 0});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(InputField::Focused(), field);
    EXPECT_TRUE(Input::TextInputActive()) << "the keyboard opens";
    Input::TypeText("H");
    Input::TypeText("i");
    EXPECT_FALSE(field->placeholder->Enabled());
    // If this press ended and restarted editing, ended would hold two entries below instead of
    // one.
    Tap({0, 0});  // pressing the focused field again keeps editing
    EXPECT_TRUE(field->IsFocused());
    Input::Key("Return");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_EQ(ended, (std::vector<std::string>{"Hi"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"H", "Hi"}));
    // A frame has to pass before GetKeyDown can report a queued key, so the check would prove
    // nothing without it. The second Return, sent with no focus, shows that the key does arrive
    // this way.
    Step();
    EXPECT_FALSE(Input::GetKeyDown("Return")) << "the field used the key";
    Input::Key("Return");
    Step();
    EXPECT_TRUE(Input::GetKeyDown("Return")) << "with no field focused, the key is the game's";
}

TEST_F(InputFieldTest, PressingElsewhereOrAnotherFieldEndsEditing) {
    Tap({0, 0});
    Input::TypeText("A");
    // No release yet: the checks below hold between press and release, so ending the edit cannot
    // depend on a finished click.
    Input::PointerDown({0, -400});  // the press itself ends editing
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"A"}));
    Input::PointerUp({0, -400});

    Tap({0, 0});
    // Moving the focus straight to Page ends Title's second edit, which is the second entry in
    // ended.
    Tap({0, 300});
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(page->IsFocused());
    EXPECT_TRUE(Input::TextInputActive()) << "the keyboard stays open for the next field";
    Tap({-1000, 0});  // empty canvas
    EXPECT_FALSE(page->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(InputFieldTest, BackKeyOrSwitchingOffEndsEditingOnce) {
    Tap({0, 0});
    Input::Key("Escape");
    EXPECT_FALSE(field->IsFocused());
    Step();
    EXPECT_FALSE(Input::GetKeyDown("Escape")) << "the back key closed the keyboard, not a window";

    // A speech bubble's field switches itself off when its editing ends.
    field->onEndEdit.AddListener([this](const std::string&) { field->SetEnabled(false); });
    // Counting restarts here, so the vector covers just the two edits that follow.
    ended.clear();
    field->ActivateInputField();
    Input::TypeText("Hello");
    // The listener disables the field while its edit is still ending, and disabling also ends an
    // edit. A single entry shows that the inner call does not report the end again.
    Input::Key("Return");
    EXPECT_EQ(ended, (std::vector<std::string>{"Hello"}));
    EXPECT_FALSE(field->Enabled());
    field->SetEnabled(true);
    field->ActivateInputField();
    // Deactivating the owning object, not the component, must end the edit too; that is the second
    // entry.
    Find("Title")->SetActive(false);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(InputFieldTest, UnloadingTheSceneWhileEditingDropsTheFocusWithoutCallingTheGame) {
    bool called = false;
    field->onEndEdit.AddListener([&](const std::string&) { called = true; });
    field->ActivateInputField();
    engine.Scenes().Register("Next", [](Scene& s) { s.CreateObject("Other"); });
    engine.Scenes().LoadScene("Next");
    // The step carries out the scene change, after which field and page point into a scene that is
    // gone. The checks below therefore go through static calls and the local flag.
    Step();
    EXPECT_FALSE(called) << "the listeners' objects are being torn down with the scene";
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_EQ(EventSystem::Current().SelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, LimitAndIntegerContentFilterTextAsItComes) {
    page->contentType = InputField::ContentType::IntegerNumber;
    page->characterLimit = 3;
    page->ActivateInputField();
    // The letter is dropped without using up the limit, leaving 12; of the next four digits just
    // the 3 still fits.
    Input::TypeText("1a2");
    Input::TypeText("3456");
    EXPECT_EQ(page->GetText(), "123");
    // Filtering comes before the limit: without the x, -50 is exactly three characters. Cutting to
    // three first would give -5x and then -5.
    page->SetText("-5x0");
    EXPECT_EQ(page->GetText(), "-50");
    page->SetText("5-0");
    EXPECT_EQ(page->GetText(), "50") << "a minus sign only in front";

    field->characterLimit = 2;
    // Each of these syllables takes three bytes in UTF-8, so two characters are six bytes; a limit
    // in bytes would cut inside the first one.
    field->SetText("안녕하세요");
    EXPECT_EQ(field->GetText(), "안녕") << "the limit counts characters, not bytes";
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    // Both ways in are tried, a press and a direct call, because either could give focus without
    // looking at the flag.
    field->interactable = false;
    Tap({0, 0});
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, CaretBlinksOnRealTimeWhileFocused) {
    Time::SetTimeScale(0);  // windows stop the game clock while the player types
    field->ActivateInputField();
    Step();
    ASSERT_NE(field->caret, nullptr);
    EXPECT_TRUE(field->caret->Enabled());
    bool sawHidden = false;
    // Sixty steps are one second of real time. One hidden frame among them is enough, so the test
    // does not fix the exact blink period.
    for (int i = 0; i < 60; ++i) {
        Step();
        sawHidden |= !field->caret->Enabled();
    }
    EXPECT_TRUE(sawHidden);
    field->DeactivateInputField();
    EXPECT_FALSE(field->caret->Enabled());
    Time::SetTimeScale(1);
}

// The hint of an empty field is centred like its text; the caret stands just before the hint's first letter,
// not in the middle of it, and goes back to the text once something is typed.
TEST_F(InputFieldTest, CaretStandsBeforeTheHintNotOverIt) {
    field->ActivateInputField();
    Step();
    ASSERT_NE(field->caret, nullptr);
    const Rect caret = field->caret->gameObject()->WorldRect();
    const Rect hint = field->placeholder->gameObject()->WorldRect();
    // The hint is a whole sentence: its first letter lies far left of its centre.
    EXPECT_LT(caret.x + caret.w, hint.Center().x - 60) << "the caret is over the hint";
    EXPECT_GE(caret.x, hint.x - 8) << "the caret stays within the field";
    Input::TypeText("A");
    Step();
    const Rect typed = field->caret->gameObject()->WorldRect();
    // A single centred letter straddles the centre, so the caret behind it stands just right of
    // that point; 40 units leave room for the letter's half width.
    EXPECT_GT(typed.x, hint.Center().x) << "after the typed letter, right of the centre";
    EXPECT_LT(typed.x, hint.Center().x + 40);
}

// ---- Slider ----

class SliderTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([&](Scene& s) {
            // The track runs from x = -200 to 200, so a value v in the default range puts the
            // handle at 400 * v - 200: 0.25 gives -100 and 0.75 gives 100.
            auto* track = Box(s, "Slider", {0, 0}, {400, 40});
            auto* slider = track->AddComponent<Slider>();
            slider->handleRect = Box(s, "Handle", {0, 0}, {40, 40}, track);
            auto* fill = s.CreateObject("Fill");
            fill->SetParent(track);
            fill->SetSize(0, 40);
            slider->fillRect = fill;
        });
        slider = Find("Slider")->GetComponent<Slider>();
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValue) {
    Input::PointerDown({0, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f) << "a press on the track jumps there";
    // Two units of 400 are 0.005, a move small enough to show that the slider does not wait for a
    // drag to begin.
    Input::PointerMove({2, 0});  // follows at once, without the drag threshold
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.505f);
    Input::PointerMove({100, 30});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(Find("Handle")->LocalPosition().x, 100);
    // At 0.75 the fill is 0.75 * 400 = 300 wide. Its position is its centre, so keeping the left
    // edge at -200 puts it at -200 + 150 = -50.
    EXPECT_FLOAT_EQ(Find("Fill")->Size().x, 300);
    EXPECT_FLOAT_EQ(Find("Fill")->LocalPosition().x, -50);
    Input::PointerMove({500, 0});
    Input::PointerUp({500, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(values.back(), 1);
    // One call each for 0.5, 0.505, 0.75 and 1; the release at the same point adds none.
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(SliderTest, APressOnTheHandleDoesNotJump) {
    slider->SetValue(0.25f);  // handle at x = -100
    values.clear();
    // The handle covers -120 to -80, so this press grips it 10 units right of its centre. That
    // offset is kept: at x = -50 the centre is at -60, and 140 / 400 = 0.35.
    Input::PointerDown({-90, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    Input::PointerMove({-50, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.35f);
    Input::PointerUp({-50, 0});
}

TEST_F(SliderTest, RangeAndWholeNumbersClampAndRound) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The point is 30 units into the track and clear of the handle at -200, so the value jumps: 30
    // / 400 of 10 is 0.75, which rounds to 1.
    Tap({-170, 0});  // 0.075 of the track
    EXPECT_EQ(slider->GetValue(), 1);
    slider->SetValue(42);
    EXPECT_EQ(slider->GetValue(), 10);
    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(slider->GetValue(), 0);
    // The silent call clamped -3 to 0 but left no entry, and 42 was reported as the clamped 10.
    EXPECT_EQ(values, (std::vector<float>{1, 10}));
    slider->interactable = false;
    // The middle of the track would give 5 if the slider still took input.
    Tap({0, 0});
    EXPECT_EQ(slider->GetValue(), 0);
}

// ---- Drop-down ----

class DropdownTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([&](Scene& s) {
            auto* o = Box(s, "Language", {0, 0}, {300, 60});
            auto* d = o->AddComponent<Dropdown>();
            auto* caption = s.CreateObject("Label");
            caption->SetParent(o);
            d->captionText = caption->AddComponent<Text>();
            d->options = {"中文", "日本語", "한국어"};
            // Covers y from -300 to -100, so a tap on an option can reach the drop-down only if
            // the open list is hit before this box.
            Box(s, "Panel", {0, -200}, {720, 200});  // something under the open list
        });
        dropdown = Find("Language")->GetComponent<Dropdown>();
        dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses) {
    Step();
    EXPECT_EQ(dropdown->captionText->text, "中文");
    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Option objects are numbered from zero, so this is the third entry, and its index is the
    // value the listener receives.
    GameObject* option = dropdown->List()->FindChild("Option2");
    ASSERT_NE(option, nullptr);
    Vec2 at = option->WorldRect().Center();
    // The box is 60 high, which puts its bottom edge at -30.
    EXPECT_LT(at.y, -30) << "the list opens below the drop-down";
    Tap(at);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->captionText->text, "한국어");
    // IsExpanded turns false at once, but the list object is looked up after a frame, when its
    // destruction has gone through.
    Step();
    EXPECT_EQ(Find("Language List"), nullptr) << "the list is gone";

    Tap({0, 0});
    Tap(dropdown->List()->FindChild("Option2")->WorldRect().Center());
    EXPECT_EQ(values.size(), 1u) << "choosing the same value changes nothing";
}

TEST_F(DropdownTest, PressingOutsideTheListClosesItWithoutAChoice) {
    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Outside both the drop-down, which ends at x = 150 and y = 30, and the list below it.
    Tap({300, 500});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
    Tap({0, 0});
    // The list is found from the scene by its own name, so hiding the drop-down has to close it
    // explicitly or it would stay on screen.
    Find("Language")->SetActive(false);  // the window closes under it
    EXPECT_FALSE(dropdown->IsExpanded());
    Step();
    EXPECT_EQ(Find("Language List"), nullptr);
}

// ---- Scroll view ----

class ScrollRectTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build([&](Scene& s) {
            // A 300-high viewport over a 1000-high column of ten buttons, top-aligned.
            auto* view = Box(s, "Scroll", {0, 0}, {300, 300});
            auto* scroll = view->AddComponent<ScrollRect>();
            scroll->horizontal = false;
            auto* content = s.CreateObject("Content");
            content->SetParent(view);
            content->SetSize(300, 1000);
            // Positions are centres: the viewport's top at 150 less half the content's 1000 gives
            // -350. Scrolling to the bottom takes it to 350, a travel of 700.
            content->SetLocalPosition(0, -350);  // top edge at the viewport's top (150)
            scroll->content = content;
            for (int i = 0; i < 10; ++i) {
                // Item i sits at 450 - 100 * i inside the content, so with the content at -350
                // Item0 is centred at y = 100 and fills the top third of the viewport.
                auto* b = Box(s, "Item" + std::to_string(i), {0, 450 - 100.f * i}, {300, 100}, content);
                b->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
            }
        });
        scroll = Find("Scroll")->GetComponent<ScrollRect>();
        content = Find("Content");
    }
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, ADragOnAButtonScrollsAndDoesNotClick) {
    Tap({0, 100});
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    clicked.clear();
    Input::PointerDown({0, 100});
    EXPECT_TRUE(Find("Item0")->GetComponent<Button>()->IsPressed());
    Input::PointerMove({0, 120});  // past the threshold: the scroll view takes the drag
    EXPECT_FALSE(Find("Item0")->GetComponent<Button>()->IsPressed()) << "the button is released at once";
    Input::PointerMove({0, 320});
    Input::PointerUp({0, 320});
    EXPECT_TRUE(clicked.empty());
    // The first 20 units only start the drag. The move from 120 to 320 counts, so -350 + 200 =
    // -150.
    EXPECT_FLOAT_EQ(content->LocalPosition().y, -150) << "moved by the drag after it began";
    // The normalised position is 1 at the top and 0 at the bottom; 200 of the 700 units are
    // scrolled.
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 1 - 200.f / 700, 1e-5);
}

TEST_F(ScrollRectTest, ContentIsClampedToTheViewport) {
    Drag({0, 0}, {0, -300});  // pulling down at the top
    EXPECT_FLOAT_EQ(content->LocalPosition().y, -350);
    // Far more than the 700 units of travel, so the content must stop at its lower limit.
    Drag({0, 0}, {0, 2000});
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 350) << "the bottom edge stops at the viewport's bottom";
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 0);
    Drag({0, 0}, {300, 0});
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 0) << "horizontal scrolling is off";
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content->LocalPosition().y, -350);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportTakesNoPress) {
    // Item3 lies at y = -200 relative to the view's centre: below the viewport's bottom (-150).
    EXPECT_EQ(Find("Item3")->WorldRect().Center().y, -200);
    // Item3's rectangle does contain this point, so only clipping to the viewport can keep the
    // click from reaching it.
    Tap({0, -200});
    EXPECT_TRUE(clicked.empty());
    Drag({0, -100}, {0, 100});  // now Item3 is at y = 0 (the move counts from where the drag began)
    // Reads the point from the button's current rectangle, so the tap follows it to wherever the
    // drag left it.
    Tap(Find("Item3")->WorldRect().Center());
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}

}  // namespace
