/*
 * Drives a real engine frame by frame and checks when component hooks run and which objects remain
 * as scenes load, objects are switched off, destroyed or carried over, and templates are built.
 * Each fixture test registers a scene builder, asks for the scene and then calls Frame, since the
 * switch is made within a frame. Probe components append to one shared list, so comparing that
 * list checks both which hooks ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Global, so that components created inside scene builders can write to it without being handed a
// pointer.
std::vector<std::string> gCalls;

// Writes its id, a dot and the hook's name, so probe "a" leaves "a.Awake", and distinct ids keep
// several probes apart.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

class CoreTest : public ::testing::Test {
protected:
    // gtest makes a new fixture, and so a new engine, for each test, but the call list and the
    // time state outlive it, so both are reset here.
    void SetUp() override {
        gCalls.clear();
        Time::Reset();
    }
    Engine engine;
};

TEST_F(CoreTest, BuilderFieldsAreSetBeforeAwakeAndStartPrecedesFirstUpdate) {
    engine.Scenes().Register("S", [](Scene& s) {
        auto* o = s.CreateObject("A");
        o->AddComponent<Probe>("a");
        gCalls.push_back("built");
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(1 / 60.f);  // the switch happens at the end of this frame
    EXPECT_EQ(gCalls, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable"}));
    // The scene came in at the end of the previous frame, so this is the first one in which Start
    // and Update can run.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(CoreTest, DeactivatingAParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    engine.Scenes().Register("S", [](Scene& s) {
        auto* parent = s.CreateObject("P");
        auto* child = new GameObject("C");
        (void)child;
        delete child;
        auto* c = s.CreateObject("C");
        c->SetParent(parent);
        c->AddComponent<Probe>("c");
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.016f);
    GameObject* p = engine.Scenes().Find("P");
    ASSERT_NE(p, nullptr);
    // Drops the c.Awake and c.OnEnable of loading, so a second Awake would show up in the
    // comparison below.
    gCalls.clear();
    p->SetActive(false);
    engine.Frame(0.016f);  // no Update while inactive
    // No frame follows, so c.OnEnable must come from this call itself, and the list holds no Start
    // or Update.
    p->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrameAndNotFoundAfterwards) {
    engine.Scenes().Register("S", [](Scene& s) { s.CreateObject("X")->AddComponent<Probe>("x"); });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.016f);
    GameObject* x = engine.Scenes().Find("X");
    Destroy(x);
    // No frame has run since Destroy, so OnDestroy and the vanishing from Find are immediate; the
    // emptied root list is checked only after the next frame.
    EXPECT_EQ(gCalls.back(), "x.OnDestroy");
    EXPECT_EQ(engine.Scenes().Find("X"), nullptr);
    engine.Frame(0.016f);
    EXPECT_TRUE(engine.Scenes().ActiveScene()->Roots().empty());
}

TEST_F(CoreTest, SurvivingObjectsOutliveSceneChangesAndSceneObjectsDoNot) {
    engine.Scenes().Register("One", [](Scene& s) {
        s.CreateObject("Keeper")->AddComponent<Probe>("k");
        s.CreateObject("Local")->AddComponent<Probe>("l");
    });
    engine.Scenes().Register("Two", [](Scene& s) { s.CreateObject("Other"); });
    engine.Scenes().LoadScene("One");
    engine.Frame(0.016f);
    // Has to come before the switch to Two, which destroys what still belongs to One.
    engine.Scenes().DontDestroyOnLoad(engine.Scenes().Find("Keeper"));
    engine.Scenes().LoadScene("Two");
    engine.Frame(0.016f);
    EXPECT_NE(engine.Scenes().Find("Keeper"), nullptr);
    EXPECT_EQ(engine.Scenes().Find("Local"), nullptr);
    EXPECT_NE(engine.Scenes().Find("Other"), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Two");
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "k.OnDestroy"), 0);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "l.OnDestroy"), 1);
}

// The global state moves itself to the surviving objects in its Awake, as the first root of the first scene.
struct MovesToSurvivors : Component {
    void Awake() override {
        gCalls.push_back("survivor.Awake");
        // Takes the object out of the scene's roots while they are still being woken. If the roots
        // behind it move up one place, a plain walk by index would step from State to Last and
        // leave Next asleep.
        SceneManager::Instance()->DontDestroyOnLoad(gameObject());
    }
};

TEST_F(CoreTest, ARootThatMovesToTheSurvivorsWhileWakingSkipsNoNeighbour) {
    engine.Scenes().Register("S", [](Scene& s) {
        s.CreateObject("State")->AddComponent<MovesToSurvivors>();
        s.CreateObject("Next")->AddComponent<Probe>("next");
        s.CreateObject("Last")->AddComponent<Probe>("last");
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.016f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"survivor.Awake", "next.Awake", "next.OnEnable", "last.Awake",
                                                "last.OnEnable"}));
}

TEST_F(CoreTest, HeldBackgroundLoadStopsAtNineTenthsUntilAllowed) {
    engine.Scenes().Register("Start", [](Scene& s) { s.CreateObject("Old"); });
    engine.Scenes().Register("Big", [](Scene& s) { s.CreateObject("New")->AddComponent<Probe>("n"); });
    engine.Scenes().LoadScene("Start");
    engine.Frame(0.016f);
    auto op = engine.Scenes().LoadSceneAsync("Big");
    op->allowSceneActivation = false;
    for (int i = 0; i < 20; ++i) engine.Frame(0.016f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Start");
    EXPECT_TRUE(gCalls.empty()) << "a held scene runs no lifecycle steps";
    op->allowSceneActivation = true;
    engine.Frame(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Big");
    // The scene Start holds no probe, so the list begins with the new scene's first hook.
    EXPECT_EQ(gCalls.front(), "n.Awake");
}

TEST_F(CoreTest, SiblingOrderAndWorldPositionFollowTheHierarchy) {
    engine.Scenes().Register("S", [](Scene& s) {
        auto* root = s.CreateObject("Root");
        root->SetLocalPosition(100, 50);
        root->SetLocalScale(Vec2{-1, 2});
        for (const char* n : {"a", "b", "c"}) {
            auto* o = s.CreateObject(n);
            o->SetParent(root);
        }
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.016f);
    GameObject* root = engine.Scenes().Find("Root");
    GameObject* c = root->FindChild("c");
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0)->Name(), "c");
    EXPECT_EQ(root->Child(1)->Name(), "a");
    c->SetLocalPosition(10, 10);
    // Parent position plus scale times local position: 100 + -1 * 10 = 90 and 50 + 2 * 10 = 70.
    EXPECT_EQ(c->WorldPosition(), (Vec2{90, 70}));
    c->SetWorldPosition({0, 0});
    // The same sum solved backwards: (0 - 100) / -1 = 100 and (0 - 50) / 2 = -25.
    EXPECT_EQ(c->LocalPosition().XY(), (Vec2{100, -25}));
}

TEST_F(CoreTest, TemplatesBuildUnderTheirParentAndAwakeAfterTheBuilder) {
    Prefabs::Register("Prefab/Thing", [](GameObject& root) {
        root.AddComponent<Probe>("t");
        gCalls.push_back("builder done");
    });
    engine.Scenes().Register("S", [](Scene& s) { s.CreateObject("Holder"); });
    engine.Scenes().LoadScene("S");
    engine.Frame(0.016f);
    GameObject* holder = engine.Scenes().Find("Holder");
    GameObject* made = Prefabs::Instantiate("Prefab/Thing", holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), holder);
    // Unlike a scene load, this needs no frame: the hooks have run by the time Instantiate
    // returns.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"builder done", "t.Awake", "t.OnEnable"}));
    EXPECT_EQ(Prefabs::Instantiate("Prefab/Missing", holder), nullptr);
    Prefabs::Clear();
}

}  // namespace

namespace {

// A component that reaches another object when it is switched off, as windows do with their panels.
struct Neighbourly : engine::Component {
    engine::GameObject* other = nullptr;
    // Points at the test's string, which must outlive the engine because OnDisable still writes to
    // it during teardown.
    std::string* seen = nullptr;
    void OnDisable() override { *seen += other->Name() + ";"; }
};

// Leaving the inner block destroys the engine with its scene still loaded. B's component reads the
// name of an object in A's tree from OnDisable, so freeing that tree before B is switched off
// would make it read freed memory. The single entry shows that OnDisable ran exactly once.
TEST(SceneTeardown, EveryComponentIsSwitchedOffBeforeAnyObjectIsFreed) {
    std::string seen;
    {
        engine::Engine engine;
        engine.Scenes().Register("S", [&](engine::Scene& s) {
            auto* b = s.CreateObject("B");
            auto* a = s.CreateObject("A");
            auto* child = s.CreateObject("AChild");
            child->SetParent(a);
            auto* n = b->AddComponent<Neighbourly>();
            n->other = child;  // freed first when A's tree goes
            n->seen = &seen;
        });
        engine.Scenes().LoadScene("S");
        engine.Frame(0.016f);
    }
    EXPECT_EQ(seen, "AChild;");
}

}  // namespace
