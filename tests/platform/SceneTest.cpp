/*
 * Runs small scenes through loading, frames and destruction, and checks which hooks the engine
 * calls, in what order and on which objects. A test either fills `build` before `Load()`, so that
 * its objects are there when the scene awakes, or makes them on the scene once loaded. A recorder
 * component writes the hooks it receives into one log held by the fixture; `Frames(n)` moves the
 * scene on, and the test compares the log or a filtered part of it. Tests of lookups, transforms
 * and copies read the objects directly instead.
 */
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "platform/Animator.hpp"
#include "platform/Collider2D.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

// Records every hook it sees into a shared log, so the order of steps can be checked.
class Recorder : public ComponentOf<Recorder> {
public:
    static constexpr std::string_view kClassName = "Recorder";
    // Not listed in Fields, yet the Instantiate test needs a copy of a template to carry it: with
    // a null log the copy's "copy:awake" would be dropped without a word.
    std::vector<std::string>* log = nullptr;
    std::string label;
    Ref<GameObject> buddy;
    int ticks = 0;

    void Fields(FieldVisitor& v) override {
        v("label", label);
        v("buddy", buddy);
        v("ticks", ticks);
    }
    // The name "Event" is what the clip event in the animator test asks for; the two strings must
    // stay the same for "p:event hit" to reach the log.
    void Operations(OperationList& ops) override { ops("Event", this, &Recorder::Event); }
    void Event(std::string arg) { Log("event " + arg); }
    void Awake() override { Log("awake"); }
    void Start() override { Log("start"); }
    void Update() override {
        ++ticks;
        Log("tick");
    }
    void LateUpdate() override { Log("late"); }
    void OnDestroy() override { Log("destroy"); }
    void OnTriggerEnter2D(GameObject& o) override { Log("enter " + o.name); }
    void OnTriggerStay2D(GameObject& o) override { Log("stay " + o.name); }
    void OnTriggerExit2D(GameObject& o) override { Log("exit " + o.name); }

private:
    // Entries have the form label:what, such as "a:tick". A recorder without a log drops them, so
    // one made without SceneTest::Add stays silent.
    void Log(const std::string& what) {
        if (log) log->push_back(label + ":" + what);
    }
};

class SceneTest : public EngineFixture {
protected:
    // Log and label are set only after AddComponent returns, so a hook called from inside
    // AddComponent is not recorded. Objects made in `build` still show their awake, since that
    // comes later, during Load().
    Recorder& Add(GameObject& o, const std::string& label) {
        auto& r = o.AddComponent<Recorder>();
        r.log = &log;
        r.label = label;
        return r;
    }
    // Shared by all recorders of a test, so it shows the order between objects as well as within
    // one. Tests clear it to leave the setup's entries out of the comparison.
    std::vector<std::string> log;
};

TEST_F(SceneTest, FindsByTagOnlyActiveObjectsAndByPath) {
    build = [](Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        GameObject& panel = s.CreateObject("SleepConfirmation", &canvas);
        s.CreateObject("Yes", &panel).tag = "Button";
        GameObject& hidden = s.CreateObject("No", &panel);
        hidden.tag = "Button";
        hidden.SetActive(false);
        s.CreateTemplate("Stack").tag = "Button";
    };
    Scene& s = Load();
    // Yes, No and the template Stack all carry the tag; one match means that both the inactive
    // object and the template are passed over.
    EXPECT_EQ(s.FindGameObjectsWithTag("Button").size(), 1u);
    EXPECT_EQ(s.FindWithTag("Button")->Path(), "Canvas/SleepConfirmation/Yes");
    // Unlike the search by tag, a path also reaches an inactive object.
    ASSERT_NE(s.Find("Canvas/SleepConfirmation/No"), nullptr);
    EXPECT_EQ(s.Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(s.Find("Canvas")->Child(0)->name, "SleepConfirmation");
    EXPECT_EQ(s.FindWithTag("Nothing"), nullptr);
}

TEST_F(SceneTest, FindsComponentsByKindWithTheirSubkindsInCreationOrder) {
    build = [](Scene& s) {
        s.CreateTemplate("Stone").AddComponent<BoxCollider2D>();
        GameObject& tree = s.CreateObject("Tree");
        tree.AddComponent<CircleCollider2D>();
        s.CreateObject("Top", &tree).AddComponent<PolygonCollider2D>();
        s.CreateObject("Rock").AddComponent<BoxCollider2D>();
        GameObject& hidden = s.CreateObject("Hidden");
        hidden.AddComponent<BoxCollider2D>();
        hidden.SetActive(false);
        s.CreateObject("Off").AddComponent<BoxCollider2D>().enabled = false;
    };
    Scene& s = Load();
    auto names = [&] {
        std::vector<std::string> found;
        for (const Collider2D* c : s.FindObjectsOfType<Collider2D>())
            found.push_back(c->gameObject().name + "." + std::string(c->ClassName()));
        return found;
    };
    // Left out are the template Stone, the inactive Hidden and the disabled collider on Off.
    // Asking for the base type brings in circle, polygon and box alike.
    EXPECT_EQ(names(), (std::vector<std::string>{"Tree.CircleCollider2D", "Top.PolygonCollider2D",
                                                 "Rock.BoxCollider2D"}));
    s.Find("Tree")->AddComponent<BoxCollider2D>();
    s.Instantiate(*s.FindTemplate("Stone"), {});
    s.Find("Hidden")->SetActive(true);
    // The order goes by object first: Tree's new box was added last but is listed before Top's
    // collider. Hidden appears at its old place once active, and Off is still missing.
    EXPECT_EQ(names(), (std::vector<std::string>{"Tree.CircleCollider2D", "Tree.BoxCollider2D",
                                                 "Top.PolygonCollider2D", "Rock.BoxCollider2D",
                                                 "Hidden.BoxCollider2D", "Stone.BoxCollider2D"}))
        << "a component added to an older object is listed with it; copies come last";
    s.Destroy(s.Find("Tree"));
    EXPECT_EQ(names().size(), 6u) << "an object waiting to be destroyed is still found";
    Frames(1);
    // Tree takes its child Top with it, so three of the six colliders go: Tree's circle and box,
    // and Top's polygon.
    EXPECT_EQ(names(), (std::vector<std::string>{"Rock.BoxCollider2D", "Hidden.BoxCollider2D",
                                                 "Stone.BoxCollider2D"}));
    EXPECT_EQ(s.FindObjectsOfType<CircleCollider2D>().size(), 0u);
}

TEST_F(SceneTest, TransformsComposeThroughParents) {
    Scene& s = Load();
    GameObject& parent = s.CreateObject("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    GameObject& child = s.CreateObject("Child", &parent);
    child.SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then the parent's position: (1, 0) doubles to (2, 0),
    // turns by 90 degrees to (0, 2) and moves by 10 to (10, 2).
    const Vector3 p = child.Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // A world position has to be turned back through the parent: the offset (-10, 0) turns back to
    // (0, 10) and halves to a local (0, 5). The checks allow a small error for the float
    // arithmetic of the rotation.
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Position().y, 0, 1e-5);
}

TEST_F(SceneTest, FrameRunsItsStepsInTheDocumentedOrder) {
    build = [this](Scene& s) { Add(s.CreateObject("A"), "a"); };
    Load();
    // Awake belongs to loading; start waits for the first frame and is not repeated in the second.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake"}));
    log.clear();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:tick", "a:late", "a:tick", "a:late"}));
}

TEST_F(SceneTest, InstantiateAwakesAtOnceAndStartsBeforeTheFirstTick) {
    build = [this](Scene& s) {
        GameObject& t = s.CreateTemplate("Seed");
        Add(t, "copy");
        // Gives the template a child, so the test can see that a copy brings its children along.
        s.CreateTemplate("Leaf", &t);
    };
    Scene& s = Load();
    EXPECT_TRUE(log.empty()) << "templates never run";
    GameObject& copy = s.Instantiate(*s.FindTemplate("Seed"), {3, 4, 0});
    // Awake has run by the time Instantiate returns, with no frame in between.
    EXPECT_EQ(log, (std::vector<std::string>{"copy:awake"}));
    EXPECT_EQ(copy.Position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(copy.children().size(), 1u);
    EXPECT_FALSE(copy.isTemplate());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"copy:awake", "copy:start", "copy:tick", "copy:late"}));
}

TEST_F(SceneTest, CopiesPointReferencesIntoTheirOwnTreeAndKeepOutsideOnes) {
    Scene& s = Load();
    GameObject& outside = s.CreateObject("Outside");
    GameObject& root = s.CreateObject("Root");
    GameObject& inner = s.CreateObject("Inner", &root);
    Recorder& a = Add(root, "a");
    a.buddy = &inner;
    Recorder& b = Add(inner, "b");
    b.buddy = &outside;
    // No frame runs in this test, so a 7 in the copy can only come from copying the field, not
    // from counting ticks.
    b.ticks = 7;

    GameObject& copy = s.Instantiate(root, {});
    auto* ca = copy.GetComponent<Recorder>();
    auto* cb = copy.Child(0)->GetComponent<Recorder>();
    EXPECT_EQ(ca->buddy.Get(), copy.Child(0)) << "a reference inside the copied tree follows the copy";
    EXPECT_EQ(cb->buddy.Get(), &outside) << "a reference outside the tree is kept";
    EXPECT_EQ(cb->ticks, 7) << "a copy of a live object keeps its fields";
    EXPECT_EQ(a.buddy.Get(), &inner) << "the original is unchanged";
}

TEST_F(SceneTest, ACopyPlacedInsideItsOriginalCopiesTheTreeAsItWas) {
    Scene& s = Load();
    GameObject& root = s.CreateObject("Root");
    GameObject& branch = s.CreateObject("Branch", &root);
    s.CreateObject("Leaf", &branch);
    // The new copy becomes a child of the object being copied. If the copying walked the live list
    // of children while adding to it, it could meet its own result and copy that too.
    GameObject& underItself = s.Instantiate(root, {}, &root);
    GameObject& underBranch = s.Instantiate(root, {}, &branch);
    ASSERT_EQ(underItself.children().size(), 1u);
    EXPECT_EQ(underItself.Child(0)->children().size(), 1u) << "Branch copied with its one leaf";
    EXPECT_EQ(underBranch.children().size(), 2u) << "Branch and the first copy";
    EXPECT_EQ(underItself.parent(), &root);
    EXPECT_EQ(underBranch.parent(), &branch);
    // The original has Root, Branch and Leaf, and the first copy adds three more under Root. The
    // second copy therefore finds six objects, which makes twelve in all.
    EXPECT_EQ(s.objects().size(), 3u + 3u + 6u) << "the second copy includes the first";
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    build = [this](Scene& s) {
        GameObject& a = s.CreateObject("A");
        Add(a, "a");
        Add(s.CreateObject("Child", &a), "child");
    };
    Scene& s = Load();
    Frames(1);
    log.clear();
    Ref<GameObject> handle = s.Find("A");
    Ref<Recorder> childRecorder = s.Find("A/Child")->GetComponent<Recorder>();
    s.Destroy(s.Find("A"));
    EXPECT_TRUE(handle) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(s.Find("A"), nullptr);
    // The doomed objects still get their full last frame, tick and late tick, before they are
    // destroyed, parent before child.
    EXPECT_EQ(log, (std::vector<std::string>{"a:tick", "child:tick", "a:late", "child:late", "a:destroy",
                                             "child:destroy"}));
}

TEST_F(SceneTest, ChildrenAddedToADoomedObjectGoWithIt) {
    build = [](Scene& s) { s.CreateTemplate("Drop"); };
    Scene& s = Load();
    GameObject& box = s.CreateObject("Box");
    GameObject& other = s.CreateObject("Other");
    s.Destroy(&box);
    // Later in the same frame: a child made under it, a copy placed under it, an object moved under it.
    Ref<GameObject> made = &s.CreateObject("Made", &box);
    Ref<GameObject> copied = &s.Instantiate(*s.FindTemplate("Drop"), {1, 1, 0}, &box);
    Ref<GameObject> moved = &other;
    other.SetParent(&box);
    Frames(1);
    EXPECT_FALSE(made);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(moved);
    // Catches a child that outlives its parent and still points to it. Box is marked before the
    // three are attached, so marking only the children present at that moment would miss them.
    for (const auto& o : s.objects())
        EXPECT_EQ(o->parent(), nullptr) << o->name << " kept a parent that is gone";
}

TEST_F(SceneTest, HandlesToARecycledSlotStayEmpty) {
    Scene& s = Load();
    Ref<GameObject> old = &s.CreateObject("Old");
    s.Destroy(old.Get());
    // Old must be gone before Fresh is made, since Destroy alone leaves it in the scene until the
    // frame ends. Fresh then needs an id of its own, or the old handle would take it for Old.
    Frames(1);
    GameObject& fresh = s.CreateObject("Fresh");
    EXPECT_FALSE(old);
    EXPECT_NE(old.id(), fresh.id());
}

TEST_F(SceneTest, HiddenObjectsAwakeWhenFirstShownAndDisabledComponentsDoNotTick) {
    build = [this](Scene& s) {
        GameObject& h = s.CreateObject("Hidden");
        h.SetActive(false);
        Add(h, "h");
        Add(s.CreateObject("Off"), "off").enabled = false;
    };
    Scene& s = Load();
    Frames(1);
    // A disabled component on an active object awakes but neither starts nor ticks, while one on
    // an inactive object does not even awake.
    EXPECT_EQ(log, (std::vector<std::string>{"off:awake"}));
    log.clear();
    s.Find("Hidden")->SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"h:awake", "h:start", "h:tick", "h:late"}));
}

// Counts how often it is shown.
class EnableCounter : public ComponentOf<EnableCounter> {
public:
    static constexpr std::string_view kClassName = "EnableCounter";
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(SceneTest, EveryObjectOfATreeIsShownOnceWhenTheSceneAwakes) {
    build = [](Scene& s) {
        GameObject& root = s.CreateObject("Root");
        GameObject& child = s.CreateObject("Child", &root);
        s.CreateObject("Grandchild", &child).AddComponent<EnableCounter>();
        child.AddComponent<EnableCounter>();
        root.AddComponent<EnableCounter>();
    };
    Scene& s = Load();
    // A count of 2 here would mean that a child was shown once through its parent and once more on
    // its own.
    for (const char* path : {"Root", "Root/Child", "Root/Child/Grandchild"})
        EXPECT_EQ(s.Find(path)->GetComponent<EnableCounter>()->enables, 1) << path;
    // Hiding adds nothing to the count, and showing the root again adds exactly one on each level,
    // so the total is 2.
    s.Find("Root")->SetActive(false);
    s.Find("Root")->SetActive(true);
    for (const char* path : {"Root", "Root/Child", "Root/Child/Grandchild"})
        EXPECT_EQ(s.Find(path)->GetComponent<EnableCounter>()->enables, 2)
            << path << " after being shown again";
}

TEST_F(SceneTest, AnimatorEventsRunBetweenTicksAndLateTicks) {
    AnimationClip clip;
    clip.name = "swing";
    // Four steps of 1/60 s come to about 0.067 s, still within the first 0.1 s picture, so the
    // event at 0.05 s is reached just once.
    clip.frameTime = 0.1f;
    clip.frames = {nullptr, nullptr};
    clip.loop = false;
    clip.events = {{0.05f, "Event", "hit"}};
    AnimatorController controller{"c", {{"Swing", nullptr, {}}}};
    controller.states[0].clip = &clip;
    // Captures by reference, and the animator keeps a pointer to the controller, so clip and
    // controller must still be in scope while the frames run.
    build = [&](Scene& s) {
        GameObject& o = s.CreateObject("Player");
        Add(o, "p");
        o.AddComponent<Animator>().controller = &controller;
    };
    Load();
    Frames(4);  // 4/60 s passes 0.05 s on the third frame
    const std::vector<std::string> expected = {"p:awake", "p:start", "p:tick", "p:late",
                                               "p:tick",  "p:late",  "p:tick", "p:event hit",
                                               "p:late",  "p:tick",  "p:late"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneTest, TriggerContactsBeginStayAndEndOnBothObjects) {
    build = [this](Scene& s) {
        GameObject& player = s.CreateObject("Player");
        Add(player, "player");
        player.AddComponent<Rigidbody2D>();
        player.AddComponent<BoxCollider2D>();
        GameObject& area = s.CreateObject("Area");
        area.SetLocalPosition({5, 0, 0});
        Add(area, "area");
        area.AddComponent<BoxCollider2D>().isTrigger = true;
    };
    Scene& s = Load();
    // The objects are 5 apart here, so this frame makes no contact. It gets awake and start out of
    // the way, which the filter below would otherwise let through.
    Frames(1);
    log.clear();
    s.Find("Player")->SetLocalPosition({4.5f, 0, 0});
    // The first of these frames gives the enter and the second the stay; the contact does not
    // report both in one frame. Only the player has a Rigidbody2D, yet both sides are told.
    Frames(2);
    s.Find("Player")->SetLocalPosition({0, 0, 0});
    Frames(1);
    std::vector<std::string> contacts;
    for (const std::string& e : log)
        if (e.find("tick") == std::string::npos && e.find("late") == std::string::npos) contacts.push_back(e);
    EXPECT_EQ(contacts,
              (std::vector<std::string>{"player:enter Area", "area:enter Player", "player:stay Area",
                                        "area:stay Player", "player:exit Area", "area:exit Player"}));
}

TEST_F(SceneTest, DestroyingOneSideEndsItsTriggerContactForBoth) {
    build = [this](Scene& s) {
        GameObject& player = s.CreateObject("Player");
        Add(player, "player");
        player.AddComponent<Rigidbody2D>();
        player.AddComponent<BoxCollider2D>();
        GameObject& crown = s.CreateObject("Crown");
        Add(crown, "crown");
        crown.AddComponent<BoxCollider2D>().isTrigger = true;
    };
    Scene& s = Load();
    // Both objects sit at the origin and touch from the start, so the enter falls into these
    // frames and is cleared away.
    Frames(2);
    log.clear();
    s.Destroy(s.Find("Crown"));
    // Crown lives through the first frame, which still reports a stay. The contact then ends with
    // one exit on each side, and the doomed Crown gets its own too; the second frame would show
    // any repeat.
    Frames(2);
    std::vector<std::string> contacts;
    for (const std::string& e : log)
        if (e.find("exit") != std::string::npos || e.find("stay") != std::string::npos) contacts.push_back(e);
    EXPECT_EQ(contacts, (std::vector<std::string>{"player:stay Crown", "crown:stay Player",
                                                  "player:exit Crown", "crown:exit Player"}));
}

}  // namespace
}  // namespace furrow
