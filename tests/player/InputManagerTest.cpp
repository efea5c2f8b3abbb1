/*
 * Feeds touches, clicks and wheel turns into engine.input, runs frames, and checks what comes out:
 * a walk in player->wayPoints or a camera size in rig->orthographicSize. The level has to be
 * loaded before a test can use the player, the camera or the zoom controls. Input is state that a
 * test writes and later overwrites or clears, so each step says which fingers are down before it
 * runs frames. The zoom tests start at size 9 and expect it to stay between 7 and 15.
 */
#include "WalkFixture.hpp"

namespace furrow {
namespace {

using testing::WalkFixture;

class InputManagerTest : public WalkFixture {
protected:
    // Updates the finger with this id in place, or appends it if it is new, so one id never has
    // two entries. The loop needs furrow::Touch because this method's name hides the type inside
    // the class.
    void Touch(int id, Vector2 at, TouchPhase phase) {
        for (furrow::Touch& t : engine.input.touches)
            if (t.fingerId == id) {
                t.position = at;
                t.phase = phase;
                return;
            }
        engine.input.touches.push_back({id, at, phase});
    }
    void UseTouchScreen() {
        engine.input.touchSupported = true;
        engine.input.deviceType = DeviceType::Handheld;
    }
    // Uses the camera as it is at the call, so it needs a loaded level, and the point is stale
    // once the camera moves or zooms.
    Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }
};

TEST_F(InputManagerTest, AClickMovesOnlyWhenNothingStandsInTheWay) {
    struct Case {
        const char* what;
        std::function<void(InputManagerTest&)> setUp;
        bool moves;
    };
    const Case cases[] = {
        {"a plain click", [](InputManagerTest&) {}, true},
        {"a paused level", [](InputManagerTest& t) { t.lms->isPaused = true; }, false},
        {"an action animation", [](InputManagerTest& t) { t.player->anim->SetBool("Water", true); }, false},
        {"the tool charge's shake", [](InputManagerTest& t) { t.player->vibrateScript->vibrateCounter = 5; },
         false},
        {"a touch-screen device", [](InputManagerTest& t) { t.engine.input.touchSupported = true; }, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh level, and its setup runs after the load because most setups
        // write to objects of that level.
        Load();
        c.setUp(*this);
        ClickWorld({9.5f, 5.5f, 0});
        EXPECT_EQ(player->wayPoints.has_value(), c.moves) << c.what;
    }
}

TEST_F(InputManagerTest, AClickOnAUIControlNeverMoves) {
    Load();
    engine.input.pointerPosition = {50, 50};  // over the panel in the top-left corner
    engine.input.primaryDown = engine.input.primaryHeld = true;
    Frames(2);
    EXPECT_FALSE(player->wayPoints);
}

TEST_F(InputManagerTest, AHeldFingerTapsOnceAtTheFrameItTouchedDown) {
    UseTouchScreen();
    Load();
    Touch(1, ScreenOf({9.5f, 5.5f, 0}), TouchPhase::Began);
    Frames(1);
    ASSERT_TRUE(player->wayPoints);
    // Dropping the first walk means that a later value could only come from a second tap.
    player->wayPoints.reset();
    Touch(1, ScreenOf({3.5f, 5.5f, 0}), TouchPhase::Moved);
    Frames(5);
    EXPECT_FALSE(player->wayPoints) << "a finger that stays down does not tap again";
    EXPECT_FALSE(player->canRegisterMovementInput);
}

TEST_F(InputManagerTest, OnATouchScreenTheMouseIsIgnoredAndOnADesktopTouchesAre) {
    UseTouchScreen();
    Load();
    ClickWorld({9.5f, 5.5f, 0});
    EXPECT_FALSE(player->wayPoints);
    // The level is not loaded again, so the device kind must be read as input arrives, not once at
    // load.
    engine.input.touchSupported = false;
    engine.input.deviceType = DeviceType::Desktop;
    Touch(1, ScreenOf({9.5f, 5.5f, 0}), TouchPhase::Began);
    Frames(1);
    EXPECT_FALSE(player->wayPoints);
}

TEST_F(InputManagerTest, ASecondFingerStopsAWalkButNotWhilePaused) {
    UseTouchScreen();
    Load();
    Touch(1, ScreenOf({10.5f, 2.5f, 0}), TouchPhase::Began);
    Frames(10);
    ASSERT_TRUE(player->wayPoints);
    Touch(2, {700, 400}, TouchPhase::Began);
    Frames(1);
    EXPECT_FALSE(player->wayPoints);
    EXPECT_FALSE(player->endPosObject->activeSelf());

    engine.input.touches.clear();
    lms->isPaused = true;
    // The walk is put in by hand, so that there is one for the pinch to stop while the level is
    // paused.
    player->wayPoints = std::vector<Vector3>{{10.5f, 2.5f, 0}};
    Touch(1, {600, 400}, TouchPhase::Began);
    Touch(2, {700, 400}, TouchPhase::Began);
    Frames(1);
    // The spread grows from 100 to 1100 px, far enough to change the size if the pinch counted.
    Touch(1, {100, 400}, TouchPhase::Moved);
    Touch(2, {1200, 400}, TouchPhase::Moved);
    Frames(1);
    EXPECT_TRUE(player->wayPoints) << "a paused level ignores the pinch";
    EXPECT_FLOAT_EQ(rig->orthographicSize, 9);
}

TEST_F(InputManagerTest, PinchAndWheelZoomWithinTheBounds) {
    UseTouchScreen();
    Load();
    Touch(1, {600, 360}, TouchPhase::Began);
    Touch(2, {700, 360}, TouchPhase::Began);
    Frames(1);
    Touch(1, {550, 360}, TouchPhase::Moved);
    Touch(2, {750, 360}, TouchPhase::Moved);
    Frames(1);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 8) << "spreading by 100 px zooms in by 1 at 0.01 per px";
    // The spread grows from 200 to 1280 px, which at 0.01 per px would be 10.8 off a size of 8;
    // the lower bound stops it at 7.
    Touch(1, {0, 360}, TouchPhase::Moved);
    Touch(2, {1280, 360}, TouchPhase::Moved);
    Frames(1);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 7);

    engine.input.touches.clear();
    engine.input.touchSupported = false;
    engine.input.deviceType = DeviceType::Desktop;
    engine.input.wheel = -100;
    Frames(1);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 15) << "the wheel keeps to the same bounds";
}

TEST_F(InputManagerTest, APinchWhoseSecondFingerLandsLaterZoomsFromTheSpreadItLandedAt) {
    UseTouchScreen();
    struct Case {
        const char* what;
        int laterFinger;
    } cases[] = {{"the second finger lands a frame later", 2},
                 {"the finger that lands later is first in the list", 1}};
    for (const Case& c : cases) {
        Load();
        engine.input.touches.clear();
        const int early = c.laterFinger == 2 ? 1 : 2;
        Touch(early, {600, 360}, TouchPhase::Began);
        Frames(1);
        Touch(c.laterFinger, {700, 360}, TouchPhase::Began);
        Frames(1);
        // The spread goes from 100 to 110 px in both cases. In the second case the fingers also
        // swap sides, so only the distance between them may count.
        Touch(1, {595, 360}, TouchPhase::Moved);
        Touch(2, {705, 360}, TouchPhase::Moved);
        Frames(1);
        EXPECT_FLOAT_EQ(rig->orthographicSize, 8.9f) << c.what << ": a 10 px spread zooms in by 0.1";
    }
}

TEST_F(InputManagerTest, TheZoomSliderFadesWhenLeftAloneAndBrightensOnADrag) {
    Load();
    GameObject& slider = *zoom->sliderObject;
    CanvasGroup& group = *zoom->cGroup;
    zoom->ButtonClick();
    EXPECT_TRUE(slider.activeSelf());
    zoom->StartDrag();
    EXPECT_TRUE(zoom->fillArea->activeSelf());
    // Halfway along the slider is halfway between the bounds: 7 + 0.5 * 8 = 11.
    zoom->cameraSlider->value = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 11);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    zoom->EndDrag();
    Frames(1);
    EXPECT_FALSE(zoom->fillArea->activeSelf());
    EXPECT_FLOAT_EQ(group.alpha, 1) << "still bright right after the drag";
    // The cast rounds down, but one frame has already passed since the drag ended, so the half
    // second is over.
    Frames(int(0.5f / kDt));
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    zoom->StartDrag();
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    zoom->EndDrag();
    zoom->ButtonClick();
    EXPECT_FALSE(slider.activeSelf());
}

TEST_F(InputManagerTest, TheZoomButtonShowsTheSliderBrightEvenAfterItFaded) {
    Load();
    CanvasGroup& group = *zoom->cGroup;
    zoom->ButtonClick();
    Frames(int(0.5f / kDt) + 1);
    ASSERT_FLOAT_EQ(group.alpha, 0.25f);
    // The button toggles: this click hides the faded slider and the next one shows it again.
    zoom->ButtonClick();
    zoom->ButtonClick();
    EXPECT_FLOAT_EQ(group.alpha, 1) << "bright at once";
    // Stops one frame short of the bright time; the two frames after it cross the end.
    Frames(int(0.5f / kDt) - 1);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "and for the slider's bright time";
    Frames(2);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
}

}  // namespace
}  // namespace furrow
