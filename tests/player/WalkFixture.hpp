/*
 * Builds a small playable scene in code and drives it frame by frame for the tests derived from
 * it. The constructor registers the scene under the name Walk with Build as its maker, so the
 * shared pointers into it stay null until Load runs. Load stores the start position, has the
 * engine build the scene and runs one frame. ClickWorld then feeds a tap through the engine's
 * input, while Frames and WalkUntilStill advance time by the fixed step kDt.
 */
#pragma once
// A small world to walk in, built in code: a 12 x 8 walkable map with one unit per cell, a camera
// over its middle, the level manager with a clock that stands still, the player with its marker,
// the input manager and the zoom slider.
#include <gtest/gtest.h>

#include "level/LevelManagerScript.hpp"
#include "platform/Animator.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/Slider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"
#include "player/CameraZoomScript.hpp"
#include "player/InputManager.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow::testing {

class WalkFixture : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 64.0f;  // a power of two keeps the walk's sums exact

    WalkFixture() : engine(store, assets) {
        block = &assets.tiles.Add({"block", nullptr, {}});
        engine.scenes.Register("Walk", 1, [this](Scene& s) { Build(s); });
    }

    // The start position must be stored before LoadNow, because BuildPlayer reads it while the
    // scene is being built.
    void Load(Vector3 playerAt = {2.5f, 2.5f, 0}) {
        start = playerAt;
        engine.LoadNow("Walk");
        scene = engine.activeScene();
        Frames(1);  // start steps
    }
    // The input moves on after each engine frame, so a press set before a call is seen by its
    // first frame; ClickWorld relies on this, as it never resets primaryDown itself.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(kDt);
            engine.input.NextFrame();
        }
    }
    // A click on the world point, as the mouse makes it; the tap is handled in the same frame.
    void ClickWorld(Vector3 world) {
        const Vector2 screen = camera->WorldToScreenPoint(world);
        engine.input.pointerPosition = screen;
        engine.input.primaryDown = engine.input.primaryHeld = true;
        Frames(1);
        // The release is only noted here, with no frame run, so it reaches the game in the next
        // frame the caller runs.
        engine.input.primaryUp = true;
        engine.input.primaryHeld = false;
    }
    // Ends as soon as the player has no way points, at once if the tap started no walk. The
    // default limit of 2000 frames is 31.25 seconds of game time; reaching it reports no failure,
    // so a test must check the arrival itself.
    void WalkUntilStill(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && player->wayPoints; ++i) Frames(1);
    }

    // The store and the assets are declared before the engine because its constructor takes them:
    // members are built in this order and destroyed in reverse.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    const Tile* block = nullptr;
    Vector3 start{};
    Scene* scene = nullptr;
    Tilemap* walkable = nullptr;
    Camera* camera = nullptr;
    LevelManagerScript* lms = nullptr;
    PlayerScript* player = nullptr;
    InputManager* input = nullptr;
    CameraZoomScript* zoom = nullptr;
    VirtualCamera* rig = nullptr;

private:
    void Build(Scene& s) {
        GameObject& grid = s.CreateObject("Walkable");
        walkable = &grid.AddComponent<Tilemap>();
        walkable->SetBounds({{0, 0, 0}, {12, 8, 1}});

        GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        // The middle of the 12 x 8 map: 12 / 2 = 6 and 8 / 2 = 4.
        cam.SetLocalPosition({6, 4, 0});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 9;
        GameObject& rigObject = s.CreateObject("CameraRig");
        rigObject.tag = "CameraRig";
        rig = &rigObject.AddComponent<VirtualCamera>();
        rig->orthographicSize = 9;

        GameObject& manager = s.CreateObject("LevelManager");
        manager.tag = "LevelManager";
        lms = &manager.AddComponent<LevelManagerScript>();
        lms->hours = {"06", "07", "08"};
        lms->minutes = {"00"};
        lms->minuteTime = 1000;
        lms->minuteCounter = 1000;

        // Input reads taps before the player ticks, as in the level, so a tap is handled in its frame.
        GameObject& inputObject = s.CreateObject("Input");
        input = &inputObject.AddComponent<InputManager>();
        BuildPlayer(s);
        BuildZoomSlider(s);
        // The input component is created before the player, so this link can only be made once
        // BuildPlayer has set the pointer.
        input->pScript = player;
        input->vCam = rig;
        zoom = &inputObject.AddComponent<CameraZoomScript>();
        // These lookups go by path, so BuildZoomSlider must have run first, and renaming an object
        // there breaks them here.
        zoom->sliderObject = s.Find("Canvas/ZoomSlider");
        zoom->cameraSlider = s.Find("Canvas/ZoomSlider")->GetComponent<Slider>();
        zoom->fillArea = s.Find("Canvas/ZoomSlider/Fill");
        zoom->cGroup = s.Find("Canvas/ZoomSlider")->GetComponent<CanvasGroup>();
        zoom->cVCam = rig;
        zoom->minZoom = 7;
        zoom->maxZoom = 15;
        zoom->sliderTouchTime = 0.5f;
    }

    void BuildPlayer(Scene& s) {
        GameObject& marker = s.CreateObject("MoveTarget");
        marker.SetActive(false);
        auto& cursor = s.CreateObject("Cursor", &marker).AddComponent<SpriteRenderer>();
        auto& arrow = s.CreateObject("Arrow", &marker).AddComponent<SpriteRenderer>();

        GameObject& p = s.CreateObject("Player");
        p.tag = "Player";
        p.SetLocalPosition(start);
        GameObject& startPos = s.CreateObject("StartPos", &p);
        p.AddComponent<Animator>();
        p.AddComponent<VibrateDynamicScript>().timeReductionSpeed = 1;
        player = &p.AddComponent<PlayerScript>();
        // Both fields share one marker object, so moving it through either moves the target for
        // both.
        player->endPosObject = &marker;
        player->endPos = &marker;
        player->startPos = &startPos;
        player->tileMap = walkable;
        // The same tile that the constructor adds, so a test closes a cell by setting block on the
        // walkable map.
        player->nonWalkableTile = block;
        player->animList = {"Idle", "Running", "CutHoeTill", "Sow", "Water", "Harvest", "Sleep"};
        player->movementCursor = &cursor;
        player->movementArrow = &arrow;
        player->speed = 4;
    }

    void BuildZoomSlider(Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        // A panel over the top-left corner of the screen, which catches taps.
        GameObject& panel = s.CreateObject("Panel", &canvas);
        auto& rt = panel.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.sizeDelta = {200, 100};
        panel.AddComponent<Image>();
        GameObject& slider = s.CreateObject("ZoomSlider", &canvas);
        slider.SetActive(false);
        slider.AddComponent<RectTransform>();
        slider.AddComponent<Slider>();
        slider.AddComponent<CanvasGroup>();
        s.CreateObject("Fill", &slider).SetActive(false);
    }
};

}  // namespace furrow::testing
