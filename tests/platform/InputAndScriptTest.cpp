/*
 * Tests text scripts of timed input, and the UI and cameras that input and screen size act on. The
 * script cases parse text and inspect the resulting commands or the error. The UI cases build a
 * small scene with one button, feed it pointer or touch input by hand or through a ScriptPlayer,
 * and read the outcome from a counting component, layout rectangles and hit tests. A scripted
 * frame keeps a fixed order: the player sets the input, the engine runs the frame, the player
 * finishes its part, then the input moves on to the next frame.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "EngineFixture.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Collider2D.hpp"
#include "platform/GridLayout.hpp"
#include "platform/Image.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Script.hpp"
#include "platform/ScriptPlayer.hpp"
#include "platform/ScrollRect.hpp"
#include "platform/Slider.hpp"
#include "platform/UISystem.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

// Records the calls it receives, so a test can tell from plain fields whether a button ran its
// operations and with what argument.
class Counter : public ComponentOf<Counter> {
public:
    static constexpr std::string_view kClassName = "Counter";
    int clicks = 0;
    std::string last;
    std::string caller;
    // The strings are the names a button's call or SendMessage looks up, so they must match the
    // text used in the tests. The three entries cover the three shapes of operation: no argument,
    // a string, and the calling object.
    void Operations(OperationList& ops) override {
        ops("Click", this, &Counter::Click);
        ops("Say", this, &Counter::Say);
        ops("From", this, &Counter::From);
    }
    void Click() { ++clicks; }
    void Say(std::string s) { last = std::move(s); }
    // The argument is the control that made the call, not the object this component sits on. A
    // call that has no such control cannot fill the reference and so does not run.
    void From(GameObject& by) { caller = by.name; }
};

// The lines stand in the order 10, 2, 5, 7, 12, 3 and must come out as 2, 3, 5, 7, 10, 12. That
// puts the key press at index 0, the world tap at 1 and the dump at 5.
TEST(ScriptTest, ParsesCommandsInFrameOrder) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        Script::Parse("# a walk\n10 tap 640 360\n\n2 key back  # early\n5 press Canvas/Sleep/Yes\n"
                      "7 touch-begin 0 1.5 2\n12 dump out.json\n3 tap-world -4 8.25\n",
                      "walk.txt", script, error))
        << error;
    // Eight lines give six commands: the note at the top and the blank line add none, and the note
    // after "key back" is cut off.
    ASSERT_EQ(script.commands.size(), 6u);
    EXPECT_EQ(script.commands[0].kind, ScriptCommand::Kind::KeyBack);
    EXPECT_EQ(script.commands[1].kind, ScriptCommand::Kind::TapWorld);
    EXPECT_EQ(script.commands[1].point, (Vector2{-4, 8.25f}));
    EXPECT_EQ(script.commands[2].text, "Canvas/Sleep/Yes");
    EXPECT_EQ(script.commands[5].text, "out.json");
}

TEST(ScriptTest, ABadLineNamesTheFileTheLineAndTheProblem) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x tap 1 2", "walk.txt:1: expected a frame number first"},
        {"\n\n3 jump 1 2", "walk.txt:3: unknown command \"jump\""},
        {"1 tap 1", "walk.txt:1: expected two numbers"},
        {"1 tap 1 2 3", "walk.txt:1: expected two numbers"},
        {"1 tap 1 nan", "walk.txt:1: expected two numbers"},
        {"1 key home", "walk.txt:1: the only key is \"back\""},
        {"1 touch-move a 1 2", "walk.txt:1: expected a touch id"},
        {"-1 tap 1 2", "walk.txt:1: expected a frame number first"},
        {"4", "walk.txt:1: expected a command"},
        {"4 press", "walk.txt:1: expected one argument"},
        {"1 touch-begin 1000 1 2", "walk.txt:1: expected a touch id from 0 to 999"},
        {"1 touch-end -1 1 2", "walk.txt:1: expected a touch id from 0 to 999"},
        {"2 set", "walk.txt:1: expected an assignment"},
        {"2 set Canvas/Yes", "walk.txt:1: expected PATH:Component.field=VALUE"},
        {"2 set Canvas/Yes:Label.text=hello", "walk.txt:1: the value hello is not JSON"},
        {"2 set Canvas/Yes:Label.text=\"a #b\"", "walk.txt:1: the value \"a is not JSON"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "walk.txt", script, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message may go on after the expected words.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(ScriptTest, AHashStartsACommentOnlyAtTheStartOfALineOrAfterASpace) {
    // In "Slot#2" the hash follows a letter and stays part of the path; in "Slot#2 # the second
    // slot" only the second hash, after a space, starts a comment. A tab counts as a space here.
    // The blanks between the words and before a comment are dropped, while the one inside "a b" is
    // kept.
    const struct {
        const char* line;
        const char* argument;  // of the one command, or null for none
    } cases[] = {
        {"# a note", nullptr},
        {"   # an indented note", nullptr},
        {"1 press Inventory/Slot#2", "Inventory/Slot#2"},
        {"1 press Inventory/Slot#2 # the second slot", "Inventory/Slot#2"},
        {"1 dump out#1.json\t# after a tab", "out#1.json"},
        {"1 set Shed/Crate:Crate.buddy=\"#Seed/Sprout\"", "Shed/Crate:Crate.buddy=\"#Seed/Sprout\""},
        {"1   set  Sign:Label.text=\"a b\"   # spaces inside the value stay", "Sign:Label.text=\"a b\""},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        ASSERT_TRUE(Script::Parse(c.line, "s", script, error)) << c.line << ": " << error;
        // A line that is nothing but a comment is valid input that yields no command, so parsing
        // must succeed and leave the list empty.
        if (!c.argument) {
            EXPECT_TRUE(script.commands.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        const ScriptCommand& command = script.commands[0];
        // A set command keeps its argument as a parsed assignment, the other commands tested here
        // as plain text, so the text to compare is taken from a different place.
        const bool isSet = command.kind == ScriptCommand::Kind::Set;
        EXPECT_EQ(isSet ? command.assignment.text() : command.text, c.argument) << c.line;
    }
}

class UITest : public EngineFixture {
protected:
    // A canvas 720 units high with a 200x100 button at the centre of the screen.
    void SetUp() override {
        // The callback has to be in place before Load, which runs it to fill the scene. Tests that
        // need more objects add them to the loaded scene afterwards.
        build = [](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<RectTransform>();
            GameObject& yes = s.CreateObject("Yes", &canvas);
            auto& rt = yes.AddComponent<RectTransform>();
            rt.sizeDelta = {200, 100};
            yes.AddComponent<Image>();
            yes.AddComponent<Counter>();
            // One click makes both calls, so a test can check that the whole list runs. Neither
            // names a target object, and both reach the Counter on the button's own object.
            yes.AddComponent<Button>().onClick = {{{}, "Counter", "Click", ""}, {{}, "", "Say", "hello"}};
        };
        scene = &Load();
        // At 720 pixels high one canvas unit is one pixel, so the numbers in the tests can be read
        // as either. The button then covers 540 to 740 across and 310 to 410 down.
        engine.screen = {1280, 720};
    }
    Counter& counter() { return *scene->Find("Canvas/Yes")->GetComponent<Counter>(); }
    // Press and release fall in separate frames, with the pointer moved in between. This lets a
    // test press on the button and let go elsewhere.
    void Click(Vector2 down, Vector2 up) {
        engine.input.pointerPosition = down;
        engine.input.primaryDown = engine.input.primaryHeld = true;
        Frames(1);
        engine.input.pointerPosition = up;
        engine.input.primaryUp = true;
        engine.input.primaryHeld = false;
        Frames(1);
    }
    // Borrowed from the fixture and set in SetUp; counter() follows it without a check, so it must
    // not be used earlier.
    Scene* scene = nullptr;
};

TEST_F(UITest, LaysOutControlsInScreenPixelsScaledToTheScreenHeight) {
    // The centre is 640, 360, so a 200 by 100 button starts at 640 - 100 = 540 and 360 - 50 = 310.
    Rect r = UISystem::ScreenRect(*scene->Find("Canvas/Yes"), engine.screen);
    EXPECT_FLOAT_EQ(r.xMin, 540);
    EXPECT_FLOAT_EQ(r.yMin, 310);
    EXPECT_FLOAT_EQ(r.xMax, 740);
    engine.screen = {2560, 1440};
    r = UISystem::ScreenRect(*scene->Find("Canvas/Yes"), engine.screen);
    EXPECT_FLOAT_EQ(r.xMax - r.xMin, 400) << "canvas units scale with the screen height";
    // The button now covers 1080 to 1480 by 620 to 820, so the new centre hits it. The second
    // point lies on the canvas but on no control, which shows that the canvas alone does not count
    // as UI.
    EXPECT_TRUE(UISystem::IsOverUI(*scene, {1280, 720}));
    EXPECT_FALSE(UISystem::IsOverUI(*scene, {100, 100}));
}

// The canvas follows the screen's short side, so the UI keeps its size on a phone held upright; a
// canvas that needs a width shrinks until it fits across.
TEST_F(UITest, TheCanvasScalesByTheShortSideAndShrinksToFitItsWidth) {
    auto& canvas = *scene->Find("Canvas")->GetComponent<Canvas>();
    const GameObject& yes = *scene->Find("Canvas/Yes");
    // The scale is the short side over 720: 1080 / 720 = 1.5 whichever way the screen is held. A
    // width of 0 asks for nothing. With 1140 units needed, 720 pixels across force 720 / 1140,
    // about 0.63, while 1280 pixels already hold them at scale 1, and the scale is not raised to
    // fill the rest.
    struct Case {
        Screen screen;
        float referenceWidth, scale;
    } cases[] = {
        {{1280, 720}, 0, 1},
        {{720, 1280}, 0, 1},
        {{2560, 1080}, 0, 1.5f},
        {{1080, 2340}, 0, 1.5f},
        {{720, 1280}, 1140, 720.0f / 1140},
        {{1280, 720}, 1140, 1},
    };
    for (const Case& c : cases) {
        canvas.referenceWidth = c.referenceWidth;
        EXPECT_FLOAT_EQ(UISystem::ScaleFor(yes, c.screen), c.scale)
            << c.screen.width << "x" << c.screen.height << " needing " << c.referenceWidth;
    }
}

TEST_F(UITest, AClickRunsTheButtonsCallsOnlyWhenReleasedOverIt) {
    Click({640, 360}, {650, 370});
    EXPECT_EQ(counter().clicks, 1);
    EXPECT_EQ(counter().last, "hello");
    // The press starts on the button and the release lands far outside it, so the count has to
    // stay at 1 from the click before.
    Click({640, 360}, {10, 10});
    EXPECT_EQ(counter().clicks, 1) << "dragged off before release";
    scene->Find("Canvas/Yes")->GetComponent<Button>()->interactable = false;
    Click({640, 360}, {640, 360});
    EXPECT_EQ(counter().clicks, 1);
}

TEST_F(UITest, AnOperationThatTakesAnObjectIsGivenTheControlThatCalledIt) {
    GameObject& panel = scene->CreateObject("Panel");
    panel.AddComponent<Counter>();
    // The call is aimed at Panel but made by the button, so the recorded name must be "Yes". Were
    // the target passed instead, it would read "Panel".
    scene->Find("Canvas/Yes")
        ->GetComponent<Button>()
        ->onClick.push_back({Ref<GameObject>(&panel), "Counter", "From", ""});
    Click({640, 360}, {640, 360});
    EXPECT_EQ(panel.GetComponent<Counter>()->caller, "Yes");

    // Cleared first, so the name left by the click cannot be mistaken for a second run.
    // SendMessage reports that the operation was found, even though there is no caller to pass and
    // it is not run.
    panel.GetComponent<Counter>()->caller.clear();
    EXPECT_TRUE(panel.SendMessage("From")) << "found by name";
    EXPECT_EQ(panel.GetComponent<Counter>()->caller, "") << "but not run without a caller";
}

TEST_F(UITest, AGridPlacesTheShownChildrenInCellsRowByRow) {
    GameObject& grid = scene->CreateObject("Grid", scene->Find("Canvas"));
    auto& rt = grid.AddComponent<RectTransform>();
    // Equal anchors and a pivot at zero make anchoredPosition the offset of the grid's top-left
    // corner, from which the cells are counted.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {100, 50};
    auto& layout = grid.AddComponent<GridLayout>();
    layout.cellSize = {60, 40};
    layout.spacing = {10, 5};
    layout.columns = 2;
    // The hidden child sits between A and B on purpose: if it took a cell, B would be pushed to
    // the second row.
    for (const char* name : {"A", "Hidden", "B", "C"}) {
        GameObject& cell = scene->CreateObject(name, &grid);
        cell.AddComponent<RectTransform>().anchoredPosition = {999, 999};  // the grid decides
    }
    scene->Find("Canvas/Grid/Hidden")->SetActive(false);
    struct Case {
        const char* cell;
        Rect expected;
    };
    // B is one cell and one gap to the right, 100 + 60 + 10 = 170. C wraps after two columns to 50
    // + 40 + 5 = 95. The 999 positions set on the cells have no effect.
    const Case cases[] = {
        {"A", {100, 50, 160, 90}},
        {"B", {170, 50, 230, 90}},
        {"C", {100, 95, 160, 135}},
    };
    for (const Case& c : cases) {
        const Rect r = UISystem::ScreenRect(*grid.Find(c.cell), engine.screen);
        EXPECT_EQ((std::array{r.xMin, r.yMin, r.xMax, r.yMax}),
                  (std::array{c.expected.xMin, c.expected.yMin, c.expected.xMax, c.expected.yMax}))
            << c.cell;
    }
    engine.screen = {2560, 1440};
    // At twice the height everything doubles, gaps and the grid's own offset included: 95 * 2 =
    // 190.
    const Rect big = UISystem::ScreenRect(*grid.Find("C"), engine.screen);
    EXPECT_FLOAT_EQ(big.yMin, 190) << "cells and spacing are canvas units";
}

class ScrollTest : public UITest {
protected:
    // A viewport 250 units high at the screen's top-left over a list of five 100-unit rows.
    void SetUp() override {
        // The base class must run first, since it loads the scene and creates the Canvas that the
        // viewport is attached to.
        UITest::SetUp();
        GameObject& canvas = *scene->Find("Canvas");
        GameObject& viewport = scene->CreateObject("Viewport", &canvas);
        TopLeft(viewport.AddComponent<RectTransform>(), {0, 0}, {200, 250});
        view = &viewport.AddComponent<ScrollRect>();
        GameObject& list = scene->CreateObject("List", &viewport);
        content = &list.AddComponent<RectTransform>();
        // The list is 500 units high in a view of 250, so its offset can run from 0 down to -250.
        TopLeft(*content, {0, 0}, {200, 500});
        list.AddComponent<GridLayout>().cellSize = {200, 100};
        view->content = content;
        for (int i = 0; i < 5; ++i) {
            GameObject& row = scene->CreateObject("Row" + std::to_string(i), &list);
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>();
            // These pointers are borrowed from components that the row objects hold. Each button
            // calls the Counter on its own row, so a test can tell which row was tapped.
            rows.push_back(&row.AddComponent<Counter>());
            row.AddComponent<Button>().onClick = {{{}, "Counter", "Click", ""}};
        }
    }
    // With both anchors at the parent's top-left corner, sizeDelta is the whole size and not an
    // addition to a stretched one. The rectangle then runs from `at` to `at` plus `size`.
    static void TopLeft(RectTransform& rt, Vector2 at, Vector2 size) {
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
    }
    // Down at `from`, moved to `to` over one frame, released there.
    void Drag(Vector2 from, Vector2 to) {
        // Press, move and release take a frame each, so the scroll view sees the movement while
        // the pointer is held, before the release. NextFrame after each one ends the press and
        // release states, and the hold is set again for the second frame.
        engine.input.pointerPosition = from;
        engine.input.primaryDown = engine.input.primaryHeld = true;
        Frames(1);
        engine.input.NextFrame();
        engine.input.primaryHeld = true;
        engine.input.pointerPosition = to;
        Frames(1);
        engine.input.NextFrame();
        engine.input.primaryUp = true;
        engine.input.primaryHeld = false;
        Frames(1);
        engine.input.NextFrame();
    }
    int Clicks() const {
        int n = 0;
        for (const Counter* row : rows) n += row->clicks;
        return n;
    }
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<Counter*> rows;
};

TEST_F(ScrollTest, ADragScrollsTheListWithinItsEndsAndTapsNothing) {
    // The drags build on each other. From 0, -150 gives -150; a further -400 would give -550 and
    // stops at -250; +100 gives -150; +500 would give 350 and stops at 0. The pointer leaves the
    // viewport on the way, and the drag still follows it.
    const struct {
        float dy;
        float offset;  // the list's offset after the drag, from 0
    } drags[] = {{-150, -150}, {-400, -250}, {100, -150}, {500, 0}};
    for (const auto& d : drags) {
        Drag({100, 120}, {100, 120 + d.dy});
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, d.offset) << d.dy;
        EXPECT_FALSE(view->scrolling);
    }
    // The third drag presses and releases over the same row, because the list moves along with the
    // pointer: 120 + 250 and 220 + 150 are both 370, in row 3. Checking the release point alone
    // would count that as a tap.
    EXPECT_EQ(Clicks(), 0) << "a drag is no tap";
}

TEST_F(ScrollTest, AShortWobbleIsStillATapAndRowsOutsideTheViewportTakeNone) {
    // Eight pixels is too little to start a scroll. The press at 120 falls in row 1, which covers
    // 100 to 200, and the list must not shift at all.
    Drag({100, 120}, {100, 128});
    EXPECT_EQ(rows[1]->clicks, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    Drag({100, 200}, {100, 0});  // row 3 now fills 100 to 200
    EXPECT_EQ(UISystem::HitTest(*scene, {100, 150}), scene->Find("Canvas/Viewport/List/Row3"));
    EXPECT_EQ(UISystem::HitTest(*scene, {100, 300}), nullptr) << "row 4 lies below the viewport";
}

// The group sits on the canvas while the questions are about the button below it, so both settings
// must reach down to children.
TEST_F(UITest, ACanvasGroupThatLetsTapsThroughHidesTheControlFromHitTests) {
    auto& group = scene->Find("Canvas")->AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_FALSE(UISystem::IsOverUI(*scene, {640, 360}));
    group.blocksRaycasts = true;
    group.alpha = 0.5f;
    EXPECT_FLOAT_EQ(UISystem::GroupAlpha(*scene->Find("Canvas/Yes")), 0.5f);
}

TEST_F(UITest, ScriptTapsReleaseOnTheNextFrameAndPressClicksByPath) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::Parse("0 tap 640 360\n3 press Canvas/Yes\n3 press Canvas/No\n", "s", script, error));
    ScriptPlayer player(std::move(script));
    // Frame 0 presses, frame 1 releases and frame 3 runs both path presses, so five frames cover
    // the script with one to spare.
    for (uint64_t f = 0; f < 5; ++f) {
        player.BeforeFrame(engine, f);
        if (f == 0) {
            EXPECT_TRUE(engine.input.primaryDown);
        }
        if (f == 1) {
            EXPECT_TRUE(engine.input.primaryUp);
        }
        engine.Frame(1.0f / 60);
        player.AfterFrame(engine, f);
        engine.input.NextFrame();
    }
    // One click comes from the tap and one from the press by path. The path that leads nowhere is
    // noted as a problem and does not stop the script.
    EXPECT_EQ(counter().clicks, 2);
    ASSERT_EQ(player.problems().size(), 1u);
    EXPECT_NE(player.problems()[0].find("no button at Canvas/No"), std::string::npos);
}

TEST_F(UITest, ASetTakesEffectBeforeItsFrameAndAFailedOneIsAProblem) {
    Script script;
    std::string error;
    // The tap at frame 1 meets a disabled button and does nothing. At frame 3 the button is
    // enabled before the second tap, whose release on frame 4 makes the single click.
    ASSERT_TRUE(
        Script::Parse("0 set Canvas/Yes:Button.interactable=false\n1 tap 640 360\n"
                      "3 set Canvas/Yes:Button.interactable=true\n3 tap 640 360\n"
                      "5 set Canvas/No:Button.interactable=true\n",
                      "s", script, error))
        << error;
    ScriptPlayer player(std::move(script));
    // The loop runs through frame 5, because the failing set is due there and its problem is
    // recorded only once that frame is played.
    for (uint64_t f = 0; f < 6; ++f) {
        player.BeforeFrame(engine, f);
        engine.Frame(1.0f / 60);
        player.AfterFrame(engine, f);
        engine.input.NextFrame();
    }
    EXPECT_EQ(counter().clicks, 1) << "only the tap after the button was made interactable again";
    ASSERT_EQ(player.problems().size(), 1u);
    EXPECT_EQ(player.problems()[0],
              "script line 5: set Canvas/No:Button.interactable=true: no object at \"Canvas/No\"");
}

TEST_F(UITest, ThousandsOfTouchTapsInOneFrameEachGetAFingerOfTheirOwn) {
    // With these settings a scripted tap becomes a touch; on the mouse setup of the earlier tests
    // it sets the primary button instead.
    engine.input.touchSupported = true;
    engine.input.deviceType = DeviceType::Handheld;
    // A script may name touch ids from 0 to 999, so 3000 taps at once cannot all get one from that
    // range. They must also keep clear of finger 7, which the script holds down.
    constexpr int kTaps = 3000;
    std::string text = "0 touch-begin 7 10 10\n";
    // The remainder keeps x within the 1280 pixels of the screen, and y = 700 is below the button.
    for (int i = 0; i < kTaps; ++i) text += "0 tap " + std::to_string(i % 1280) + " 700\n";
    Script script;
    std::string error;
    ASSERT_TRUE(Script::Parse(text, "s", script, error)) << error;
    ScriptPlayer player(std::move(script));
    player.BeforeFrame(engine, 0);
    ASSERT_EQ(engine.input.touchCount(), kTaps + 1);
    std::set<int> ids;
    for (const Touch& t : engine.input.touches) ids.insert(t.fingerId);
    EXPECT_EQ(ids.size(), size_t(kTaps + 1)) << "no two touches share a finger id";
    engine.Frame(1.0f / 60);
    player.AfterFrame(engine, 0);
    engine.input.NextFrame();
    player.BeforeFrame(engine, 1);
    const auto ended = std::count_if(engine.input.touches.begin(), engine.input.touches.end(),
                                     [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    EXPECT_EQ(ended, kTaps) << "every tap is released on the next frame";
    // The held finger was the first command of the frame and so comes first in the list. It must
    // not be ended along with the taps around it.
    EXPECT_EQ(engine.input.touches[0].phase, TouchPhase::Stationary) << "the scripted finger stays down";
    engine.Frame(1.0f / 60);
    engine.input.NextFrame();
    // Ended touches last for the frame in which they end and are then removed, which leaves just
    // the held finger.
    EXPECT_EQ(engine.input.touchCount(), 1);
}

TEST_F(UITest, TouchTapsBeginThenEnd) {
    engine.input.touchSupported = true;
    engine.input.deviceType = DeviceType::Handheld;
    Script script;
    std::string error;
    ASSERT_TRUE(Script::Parse("0 tap 640 360\n", "s", script, error));
    ScriptPlayer player(std::move(script));
    player.BeforeFrame(engine, 0);
    ASSERT_EQ(engine.input.touchCount(), 1);
    EXPECT_EQ(engine.input.touches[0].phase, TouchPhase::Began);
    engine.Frame(1.0f / 60);
    player.AfterFrame(engine, 0);
    engine.input.NextFrame();
    // The script has nothing for frame 1, yet the player must still be called: the release belongs
    // to the tap of the frame before.
    player.BeforeFrame(engine, 1);
    EXPECT_EQ(engine.input.touches[0].phase, TouchPhase::Ended);
    engine.Frame(1.0f / 60);
    engine.input.NextFrame();
    EXPECT_EQ(engine.input.touchCount(), 0);
    EXPECT_EQ(counter().clicks, 1);
}

// The virtual camera's size spans the screen's short side, and a view larger than the confiner's
// area comes closer (down to the closest fit) so no void shows around a small place.
TEST_F(UITest, TheVirtualCameraFitsTheViewToTheAreaAndTheShortSide) {
    GameObject& cam = scene->CreateObject("Main Camera");
    auto& camera = cam.AddComponent<Camera>();
    GameObject& area = scene->CreateObject("Area");
    auto& bounds = area.AddComponent<PolygonCollider2D>();
    auto& rig = scene->CreateObject("Rig").AddComponent<VirtualCamera>();
    rig.orthographicSize = 9;
    // Upright, 9 units to either side of 720 pixels need 9 * 1280 / 720 = 16 up and down. The wide
    // screen over 32 units can show 32 * 1080 / 2560 = 13.5 units of height, half of which is
    // 6.75. The 6 by 6 room would need about 1.69 to fit its width, so the lower limit of 2.5
    // wins.
    struct Case {
        Screen screen;
        Vector2 areaSize;
        float size;  // the main camera's: half the height it shows
    } cases[] = {
        {{1280, 720}, {100, 100}, 9},                        // room to spare: as asked
        {{720, 1280}, {100, 100}, 16},                       // upright: 9 units to either side
        {{2560, 1080}, {32, 100}, 32 * 1080.0f / 2560 / 2},  // wide screen, narrow place: closer
        {{1280, 720}, {100, 14}, 7},                         // a low place
        {{1280, 720}, {6, 6}, 2.5f},                         // a tiny room: no closer than the closest fit
    };
    for (const Case& c : cases) {
        engine.screen = c.screen;
        const float w = c.areaSize.x / 2, h = c.areaSize.y / 2;
        bounds.points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        // The points are a plain list that the collider does not watch, so it is told after each
        // change.
        bounds.ShapeChanged();
        rig.confiner = &bounds;
        // A single step of a sixtieth of a second has to reach the final size, so the fit is not
        // eased in over several frames.
        rig.Drive(camera, 1.0f / 60);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.size)
            << c.screen.width << "x" << c.screen.height << " over " << c.areaSize.x << "x" << c.areaSize.y;
    }
}

TEST_F(UITest, MainCameraConvertsScreenPointsToWorldAndBack) {
    GameObject& cam = scene->CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.SetLocalPosition({10, 20, 0});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 9;  // 18 units over 720 px: 40 px per unit
    EXPECT_EQ(camera.ScreenToWorldPoint({640, 360}), (Vector3{10, 20, 0}));
    // 40 pixels right is one unit right, and 40 pixels up is one unit up, since the world's y
    // grows the other way from the screen's.
    EXPECT_EQ(camera.ScreenToWorldPoint({680, 320}), (Vector3{11, 21, 0})) << "screen y grows downwards";
    const Vector2 back = camera.WorldToScreenPoint({11, 21, 0});
    EXPECT_FLOAT_EQ(back.x, 680);
    EXPECT_FLOAT_EQ(back.y, 320);
    // A view with no height would make the pixels per unit a division by zero; the result has to
    // stay finite all the same.
    camera.orthographicSize = 0;  // broken scene data
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint({11, 21, 0}).x));
}

}  // namespace
}  // namespace furrow
