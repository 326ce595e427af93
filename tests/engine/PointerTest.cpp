/*
 * Drives simulated pointer input through a UI scene and checks which object hears which event.
 * Each test builds a scene with Build, sends presses and moves through Input or the Tap and Drag
 * helpers, and then compares recorded event names, click counts or the result of RaycastTop with
 * what it expects. Recorder turns the callbacks of a PointerEvents component into a list of
 * strings, so a single vector comparison covers both the order and the absence of events. The
 * handlers set up inside the Build lambdas write to locals of the test, so recorders and counters
 * are declared before the scene is built.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"

using namespace engine;
using ui_test::Box;

namespace {

// Records every pointer event an object hears, with the position it came with.
struct Recorder {
    std::vector<std::string> events;
    // Filled by onDrag alone. Clearing events leaves this list as it is.
    std::vector<Vec2> dragPositions;
    // The handlers capture this, so the recorder must stay in place and outlive the last event of
    // the object. It may be attached again after a rebuild, and the new events then carry on in
    // the same list.
    void Attach(GameObject* o, const std::string& prefix = "") {
        auto* pe = o->AddComponent<PointerEvents>();
        pe->onPointerDown = [this, prefix](PointerEventData&) { events.push_back(prefix + "down"); };
        pe->onPointerUp = [this, prefix](PointerEventData&) { events.push_back(prefix + "up"); };
        pe->onPointerClick = [this, prefix](PointerEventData&) { events.push_back(prefix + "click"); };
        pe->onBeginDrag = [this, prefix](PointerEventData& d) {
            events.push_back(prefix + "begin");
            // The flag must already be set when the begin handler runs, not just from the first
            // drag on.
            EXPECT_TRUE(d.dragging);
        };
        pe->onDrag = [this, prefix](PointerEventData& d) {
            events.push_back(prefix + "drag");
            dragPositions.push_back(d.position);
        };
        pe->onEndDrag = [this, prefix](PointerEventData&) { events.push_back(prefix + "end"); };
    }
};

using Events = std::vector<std::string>;

class PointerTest : public ui_test::UiFixture {};

TEST_F(PointerTest, PressDragPastTheThresholdAndReleaseGoToThePressedObject) {
    Recorder rec;
    Build([&](Scene& s) { rec.Attach(Box(s, "Item", {0, 0}, {100, 100})); });
    Input::PointerDown({10, 10});
    Input::PointerMove({15, 10});  // 5 units: below the threshold of 10
    EXPECT_EQ(rec.events, (Events{"down"}));
    // This one move ends 190 units from the press and yields both "begin" and "drag"; the next one
    // adds the second "drag".
    Input::PointerMove({200, 10});  // far outside the object: the drag still belongs to it
    Input::PointerMove({210, 30});
    EXPECT_EQ(Input::PointerWorldPosition(), (Vec2{210, 30}));
    Input::PointerUp({210, 30});
    EXPECT_EQ(rec.events, (Events{"down", "begin", "drag", "drag", "up", "end"})) << "no click after a drag";
    EXPECT_EQ(rec.dragPositions.back(), (Vec2{210, 30}));
}

// A drag is expected once move * pixelsPerUnit reaches the threshold: 5 units at scale 2 make 10
// pixels and drag, 4 units make 8 and stay a click.
struct ThresholdCase {
    int threshold;
    float pixelsPerUnit;
    float move;  // canvas units
    bool drags;
};

TEST_F(PointerTest, TheDragThresholdIsInScreenPixels) {
    Recorder rec;
    Build([&](Scene& s) { rec.Attach(Box(s, "Item", {0, 0}, {400, 400})); });
    // Reaching the threshold exactly counts as a drag, so 10 against 10 drags while 9.9 does not.
    // With a threshold of 0, half a pixel is already enough.
    const ThresholdCase cases[] = {
        {10, 1, 9.9f, false}, {10, 1, 10, true},  {10, 2, 5, true},
        {10, 2, 4, false},    {28, 1, 27, false}, {0, 1, 0.5f, true},
    };
    for (const auto& c : cases) {
        EventSystem::Current().dragThreshold = c.threshold;
        EventSystem::Current().pixelsPerUnit = c.pixelsPerUnit;
        rec.events.clear();
        Input::PointerDown({0, 0});
        Input::PointerMove({0, c.move});
        // The release comes where the move ended, still inside the 400-unit box, so a case without
        // a drag can end as a click.
        Input::PointerUp({0, c.move});
        Events expected =
            c.drags ? Events{"down", "begin", "drag", "up", "end"} : Events{"down", "up", "click"};
        EXPECT_EQ(rec.events, expected)
            << "threshold " << c.threshold << " px, scale " << c.pixelsPerUnit << ", moved " << c.move;
    }
}

TEST_F(PointerTest, ClickNeedsTheReleaseOnTheSameObject) {
    Recorder a, b;
    Build([&](Scene& s) {
        a.Attach(Box(s, "A", {-100, 0}, {100, 100}));
        b.Attach(Box(s, "B", {100, 0}, {100, 100}));
    });
    // Threshold high enough that the move is no drag: the release lands on B.
    EventSystem::Current().dragThreshold = 1000;
    Input::PointerDown({-100, 0});
    // No move is sent in between: the release itself carries the pointer the 200 units from A to
    // B. A still hears "up" there, but no "click".
    Input::PointerUp({100, 0});
    EXPECT_EQ(a.events, (Events{"down", "up"}));
    EXPECT_TRUE(b.events.empty()) << "the release goes to the pressed object only";
}

TEST_F(PointerTest, TheTopmostGraphicTakesThePressAndCoversWhatIsBelow) {
    int clicks = 0;
    Build([&](Scene& s) {
        auto* button = Box(s, "Button", {0, 0}, {200, 100})->AddComponent<Button>();
        button->onClick.AddListener([&] { ++clicks; });
        Box(s, "Cover", {0, 0}, {720, 1280});  // a dimming panel drawn above: no handlers of its own
    });
    Tap({0, 0});
    EXPECT_EQ(clicks, 0) << "a press on a covered widget goes to the cover";
    // RaycastTop gives the object that was hit, not the one that handles the event, so a cover
    // without handlers is still the answer.
    EXPECT_EQ(EventSystem::Current().RaycastTop({0, 0})->Name(), "Cover");

    // Each change takes the cover out of the hit test by a different route, after which the same
    // tap has to reach the button.
    struct Case {
        const char* what;
        std::function<void(GameObject*)> change;
    };
    const Case uncover[] = {
        {"cover hidden", [](GameObject* c) { c->SetActive(false); }},
        {"cover graphic not a raycast target",
         [](GameObject* c) { c->GetComponent<Image>()->raycastTarget = false; }},
        {"cover graphic disabled", [](GameObject* c) { c->GetComponent<Image>()->SetEnabled(false); }},
        {"cover group lets rays through",
         [](GameObject* c) { c->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const auto& c : uncover) {
        // The scene is rebuilt for each case, so that a cover already opened up by one change
        // cannot make the next case pass.
        Build([&](Scene& s) {
            auto* button = Box(s, "Button", {0, 0}, {200, 100})->AddComponent<Button>();
            button->onClick.AddListener([&] { ++clicks; });
            Box(s, "Cover", {0, 0}, {720, 1280});
        });
        c.change(Find("Cover"));
        clicks = 0;
        Tap({0, 0});
        EXPECT_EQ(clicks, 1) << c.what;
    }
}

TEST_F(PointerTest, InactiveOrNonInteractableGroupsTakeNoInput) {
    int clicks = 0;
    Build([&](Scene& s) {
        auto* window = s.CreateObject("Window");
        // The group sits on the parent, so the button has to look beyond its own object to learn
        // that it may not be used.
        window->AddComponent<CanvasGroup>();
        auto* o = Box(s, "Button", {0, 0}, {200, 100}, window);
        auto* button = o->AddComponent<Button>();
        button->targetGraphic = o->GetComponent<Image>();
        button->onClick.AddListener([&] { ++clicks; });
    });
    auto* group = Find("Window")->GetComponent<CanvasGroup>();
    auto* button = Find("Button")->GetComponent<Button>();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    group->interactable = false;
    // Step comes between the change of the group and the look at the tint, both here and when the
    // group is switched back on.
    Step();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->targetGraphic->color, button->colors.disabled) << "disabled tint";
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // Press is called on the button directly, with no pointer or hit test involved, and must
    // refuse as well.
    button->Press();
    EXPECT_EQ(clicks, 1) << "pressing by name honours the group too";

    group->interactable = true;
    Step();
    EXPECT_EQ(button->targetGraphic->color, Color::White()) << "the tint comes off again";
    // The group is interactable again by now, so a missing click can only come from hiding the
    // window. The count stays at the 1 of the first tap to the end of the test.
    Find("Window")->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    Find("Window")->SetActive(true);
    // With the window shown and its group open, the button's own flag is all that stands in the
    // way.
    button->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ButtonTintsItsImageWhilePressedAndKeepsTheGamesColour) {
    Build([&](Scene& s) {
        auto* o = Box(s, "Button", {0, 0}, {200, 100});
        o->AddComponent<Button>()->targetGraphic = o->GetComponent<Image>();
    });
    auto* image = Find("Button")->GetComponent<Image>();
    auto* button = Find("Button")->GetComponent<Button>();
    // The colour is set after the button was built, so the tint has to start from the colour the
    // image has at the press, not from one remembered earlier.
    image->color = Color{1, 0, 0, 1};  // the game colours the button
    Input::PointerDown({0, 0});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}) * button->colors.pressed);
    Input::PointerUp({0, 0});
    // The red must come back exactly; a tint left multiplied in would darken the image a little
    // more with each press.
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
}

TEST_F(PointerTest, WorldCollidersGetPressDragAndReleaseThroughPointerEvents) {
    Recorder back, front, overlay;
    Build([&](Scene& s) {
        // Each collider is 100 wide and centred on x, so Back covers -20 to 80 and Front -50 to
        // 50. A press at 0 lies on both, one at 70 on Back alone.
        auto world = [&](const char* name, float x, float z) {
            auto* o = s.CreateObject(name, RenderLayer::World);
            o->SetLocalPosition(Vec3{x, 0, z});
            o->AddComponent<BoxCollider2D>()->size = {100, 100};
            return o;
        };
        // Front is drawn later but lower in depth: the drawing order decides, as the player sees it.
        back.Attach(world("Back", 30, 800), "back.");
        front.Attach(world("Front", 0, 200), "front.");
        // A world picture behind everything: a raycast target, but colliders come first.
        auto* bg = s.CreateObject("Background", RenderLayer::World);
        bg->SetSize(720, 1280);
        bg->AddComponent<Image>();
        // An overlay button bar at the top of the canvas.
        overlay.Attach(Box(s, "Bar", {0, 500}, {720, 100}), "bar.");
    });
    Drag({0, 0}, {0, 200});
    // The drag ends at y = 200, well above Front's upper edge at 50, yet each of its steps and the
    // release still go to Front.
    EXPECT_EQ(front.events, (Events{"front.down", "front.begin", "front.drag", "front.drag", "front.drag",
                                    "front.drag", "front.up", "front.end"}));
    EXPECT_TRUE(back.events.empty());
    Tap({70, 0});  // only Back is there
    EXPECT_EQ(back.events, (Events{"back.down", "back.up", "back.click"}));
    // The background, 1280 high, reaches up to y = 640 and so lies under the bar here too.
    Tap({0, 500});  // the overlay takes precedence over the world
    EXPECT_EQ(overlay.events, (Events{"bar.down", "bar.up", "bar.click"}));
    // This point is clear of both colliders and the bar, which leaves the background. That ends at
    // x = -360, so at -1000 nothing is hit and the result is null.
    EXPECT_EQ(EventSystem::Current().RaycastTop({300, -300})->Name(), "Background");
    EXPECT_EQ(EventSystem::Current().RaycastTop({-1000, 0}), nullptr);
}

TEST_F(PointerTest, EventsGoToTheNearestHandlerAboveTheHitObject) {
    Recorder parent;
    int clicks = 0;
    Build([&](Scene& s) {
        auto* card = Box(s, "Card", {0, 0}, {300, 300});
        parent.Attach(card);
        Box(s, "Picture", {0, 0}, {100, 100}, card);  // no handlers: the card hears its presses
        auto* b = Box(s, "Close", {100, 100}, {50, 50}, card)->AddComponent<Button>();
        b->onClick.AddListener([&] { ++clicks; });
    });
    Tap({0, 0});
    EXPECT_EQ(parent.events, (Events{"down", "up", "click"}));
    parent.events.clear();
    // Close covers 75 to 125 on both axes, inside the card, so the card would be next in line if
    // the event went on past the button.
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(parent.events.empty()) << "the button is the nearer handler";
}

TEST_F(PointerTest, MaskClipsInputToItsRectangle) {
    int clicks = 0;
    Build([&](Scene& s) {
        auto* view = Box(s, "View", {0, 0}, {200, 200});
        view->AddComponent<Mask>();
        // The view's own image is taken out of the hit test, so it cannot swallow a tap and the
        // result depends on the mask's rectangle.
        view->GetComponent<Image>()->raycastTarget = false;
        auto* b = Box(s, "Outside", {0, 300}, {100, 100}, view)->AddComponent<Button>();
        b->onClick.AddListener([&] { ++clicks; });
    });
    Tap({0, 300});
    EXPECT_EQ(clicks, 0);
    // At y = 90 the button covers 40 to 140 while the mask ends at 100, so the tap at 95 falls in
    // the strip that both share.
    Find("Outside")->SetLocalPosition(0, 90);
    Tap({0, 95});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AnObjectDestroyedOrHiddenDuringAPressHearsNothingMore) {
    Recorder rec;
    Build([&](Scene& s) { rec.Attach(Box(s, "Item", {0, 0}, {100, 100})); });
    Input::PointerDown({0, 0});
    Destroy(Find("Item"));
    Step();  // the object is gone from memory now
    // The press is still open although its object is gone. A move of 100 units would normally
    // begin a drag, and must now find nobody to tell.
    Input::PointerMove({0, 100});
    Input::PointerUp({0, 100});
    EXPECT_EQ(rec.events, (Events{"down"}));

    Build([&](Scene& s) { rec.Attach(Box(s, "Item", {0, 0}, {100, 100})); });
    rec.events.clear();
    Input::PointerDown({0, 0});
    // Here the object still exists and is only hidden, and no Step runs before the release.
    Find("Item")->SetActive(false);
    Input::PointerUp({0, 0});
    EXPECT_EQ(rec.events, (Events{"down"}));
    // The release ends the press even though no object hears it.
    EXPECT_FALSE(Input::PointerPressed());
}

}  // namespace
