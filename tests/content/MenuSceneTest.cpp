/*
 * Builds the main menu's scene in an engine and checks what a player would meet there: the objects
 * the menu drives, what starts hidden, where the controls fall on several screen shapes and what
 * the camera sees behind them. The art is loaded once and shared by the suite, while store, engine
 * and scene are made anew for each test, so a test may switch objects on or change the screen.
 * Problems met while building gather in a list that one test reports. A scene without exactly one
 * menu leaves a null pointer, which the tests that use the menu check first.
 */
#include "content/MenuScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"
#include "platform/UISystem.hpp"
#include "presentation/MenuManager.hpp"

namespace furrow {
namespace {

// Googletest makes a new object of this class for each test, after SetUpTestSuite has run, so the
// constructor may dereference assets_. The order of the members matters: engine is given store, so
// store has to be declared, and thereby built, before it.
class MenuSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(*assets_, artProblems);  // the art's own tests judge its problems
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }

    // The builder captures this and writes to errors, which is declared after engine. That works
    // because the scene is only loaded in the constructor's body, when all the members exist.
    MenuSceneTest() : engine(store, *assets_) {
        engine.scenes.Register("Menu", MenuScene::kBuildIndex, [this](Scene& s) {
            MenuScene::BuildInto(s, GameContent::AssetRoot(), errors);
        });
        engine.LoadNow("Menu");
        scene = engine.activeScene();
        const auto menus = scene->FindObjectsOfType<MenuManager>();
        // Two menus count as none: with null here the tests stop at their ASSERT_NE instead of
        // checking whichever menu came first.
        menu = menus.size() == 1 ? menus.front() : nullptr;
    }

    // The controls of the main menu with every one of them shown: the continue button and the backup
    // offer too.
    std::vector<GameObject*> MainButtons() {
        // Call this only once menu is known not to be null. The two pieces stay switched on for
        // the rest of the test.
        std::vector<GameObject*> buttons;
        menu->continueButton->SetActive(true);
        menu->backupOffer->SetActive(true);
        // rfind from position 0 asks whether the path begins with the prefix, so buttons elsewhere
        // in the scene stay out of the list.
        for (const auto& o : scene->objects())
            if (o->GetComponent<Button>() && o->Path().rfind("Canvas/Main/", 0) == 0)
                buttons.push_back(o.get());
        return buttons;
    }

    static Assets* assets_;
    MemorySettingsStore store;
    Engine engine;
    std::vector<std::string> errors;
    Scene* scene = nullptr;
    MenuManager* menu = nullptr;
};

Assets* MenuSceneTest::assets_ = nullptr;

TEST_F(MenuSceneTest, BuildsWithoutProblems) {
    // One failure for each problem, so a broken scene shows its whole list in one run.
    for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST_F(MenuSceneTest, IsTheFirstSceneAndLoadsTheLevelAsNumberOne) {
    // A second engine, because the fixture's own has just the menu, registered by hand; this one
    // gets its scenes from the game's own registration.
    Engine game(store, *assets_);
    GameContent::RegisterScenes(game);
    EXPECT_EQ(GameContent::FirstScene(game), "Menu");
    // Asserted, not just expected, since the next line reads the name through the pointer.
    ASSERT_NE(game.scenes.Find(MenuScene::kBuildIndex), nullptr);
    EXPECT_EQ(game.scenes.Find(MenuScene::kBuildIndex)->name, "Menu");
    ASSERT_NE(game.scenes.Find(MenuManager::kLevelSceneIndex), nullptr);
    EXPECT_EQ(game.scenes.Find(MenuManager::kLevelSceneIndex)->name, "MainLevel");
}

TEST_F(MenuSceneTest, TheMenuHasEveryPieceItDrives) {
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->loadingObject && menu->loadingSlider && menu->newGameConfirmation &&
                menu->creditsScreen);
    EXPECT_TRUE(menu->soundImage && menu->asource && menu->asource2 && menu->continueButton);
    EXPECT_TRUE(menu->quittingText && menu->backupOffer);
    // The size is asserted because the elements are indexed next. The two sprites must also
    // differ, as the same picture twice would pass the null checks.
    ASSERT_EQ(menu->soundSprites.size(), 2u);
    EXPECT_TRUE(menu->soundSprites[0] && menu->soundSprites[1] &&
                menu->soundSprites[0] != menu->soundSprites[1]);
    ASSERT_EQ(menu->aClips.size(), 2u);
    EXPECT_TRUE(menu->aClips[0] && menu->aClips[1]);
    EXPECT_TRUE(menu->asource->clip && menu->asource->loop) << "the menu's tune plays on";
    EXPECT_FALSE(menu->loadingSlider->interactable) << "the loading slider only shows";
}

TEST_F(MenuSceneTest, TheDialogsAndTheLoadingScreenStartHiddenAndTheMainObjectsShown) {
    ASSERT_NE(menu, nullptr);
    // ActiveInHierarchy also reports a piece as hidden when only a parent is switched off, while
    // the main objects below are asked for their own flag alone.
    for (GameObject* o : {menu->loadingObject.Get(), menu->newGameConfirmation.Get(),
                          menu->creditsScreen.Get(), menu->quittingText.Get(), menu->backupOffer.Get()})
        EXPECT_FALSE(o->ActiveInHierarchy()) << o->Path();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(menu->loadingObjectsToDisable.empty());
    for (const auto& o : menu->loadingObjectsToDisable) EXPECT_TRUE(o->activeSelf()) << o->Path();
}

// The menu shows continue every tick from the store; were it not under the objects that the dialogs
// hide, it would show through the question, the credits and the loading screen.
TEST_F(MenuSceneTest, ContinueAndTheBackupOfferHideWithTheMainObjects) {
    ASSERT_NE(menu, nullptr);
    for (GameObject* piece :
         {menu->continueButton.Get(), menu->backupOffer.Get(), &menu->soundImage->gameObject()}) {
        bool under = false;
        // The climb starts at the piece itself, so a piece that is listed counts just as one with
        // a listed ancestor does. One hit among the listed objects is enough.
        for (const auto& hidden : menu->loadingObjectsToDisable)
            for (const GameObject* o = piece; o; o = o->parent()) under = under || o == hidden.Get();
        EXPECT_TRUE(under) << piece->Path();
    }
}

TEST_F(MenuSceneTest, EveryButtonAndLabelFitsOnAPhoneInBothDirectionsAndTheMainButtonsDoNotOverlap) {
    ASSERT_NE(menu, nullptr);
    const std::vector<GameObject*> buttons = MainButtons();
    // Expected, not asserted: with another count the rectangles below are still checked.
    EXPECT_EQ(buttons.size(), 5u) << "continue, new game, credits, music and the backup";
    for (Screen screen : {Screen{1280, 720}, Screen{2400, 1080}, Screen{720, 1280}, Screen{1080, 2400}}) {
        // Nothing here skips inactive objects, so the labels and buttons of a closed dialog are
        // held to the same bounds. Touching the screen's edge is allowed.
        for (const auto& o : scene->objects()) {
            if (!o->GetComponent<Button>() && !o->GetComponent<Label>()) continue;
            const Rect r = UISystem::ScreenRect(*o, screen);
            EXPECT_TRUE(r.xMin >= 0 && r.yMin >= 0 && r.xMax <= float(screen.width) &&
                        r.yMax <= float(screen.height))
                << o->Path() << " at " << screen.width << "x" << screen.height;
        }
        // Starting j after i tries each pair once: five buttons give ten pairs on a screen.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(UISystem::ScreenRect(*buttons[i], screen)
                                 .Overlaps(UISystem::ScreenRect(*buttons[j], screen)))
                    << buttons[i]->Path() << " and " << buttons[j]->Path() << " at " << screen.width << "x"
                    << screen.height;
    }
}

TEST_F(MenuSceneTest, TextIsLargeEnoughToReadOnAPhone) {
    for (const auto& o : scene->objects()) {
        const auto* label = o->GetComponent<Label>();
        if (!label) continue;
        // A font size means little without the height it is measured against, so both are checked:
        // 26 of 720 units is about 3.6 percent of the canvas height.
        EXPECT_GE(label->fontSize, 26) << o->Path();
        ASSERT_NE(o->GetComponentInParent<Canvas>(), nullptr) << o->Path();
        EXPECT_FLOAT_EQ(o->GetComponentInParent<Canvas>()->referenceHeight, 720) << o->Path();
    }
}

TEST_F(MenuSceneTest, BehindTheMenuLiesTheFarmOnTheLevelMapsOwnGround) {
    const GameObject* ground = scene->Find("Grid/Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->GetComponent<Tilemap>(), nullptr);
    EXPECT_GT(ground->GetComponent<Tilemap>()->TileCount(), 0u);
    const Camera* camera = Camera::main(*scene);
    ASSERT_NE(camera, nullptr);
    const GameObject* house = scene->Find("Farm/House");
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_NE(house->GetComponent<SpriteRenderer>()->sprite, nullptr);
    // Seen by the camera on a landscape screen, and on a portrait one at least in part.
    for (Screen screen : {Screen{1280, 720}, Screen{720, 1280}}) {
        engine.screen = screen;
        const Vector2 seen = camera->WorldToScreenPoint(house->Position());
        // The height is checked at both ends but x only at the left, which lets the house run off
        // the right side of a portrait screen.
        EXPECT_TRUE(seen.y > 0 && seen.y < float(screen.height)) << screen.width << "x" << screen.height;
        EXPECT_GT(seen.x, 0) << screen.width << "x" << screen.height;
    }
}

// The menu's camera takes its size along the screen's short side as the level's does, so a phone held
// upright sees the farm about as wide as one held sideways sees it high, and from a phone upright to a
// 21:9 screen the view shows nothing but the farm's ground.
TEST_F(MenuSceneTest, TheViewSpansTheShortSideAndStaysOnTheFarmFromPortraitTo21By9) {
    const Camera* camera = Camera::main(*scene);
    const GameObject* grid = scene->Find("Grid/Ground");
    ASSERT_TRUE(camera && grid && grid->GetComponent<Tilemap>());
    const Tilemap& ground = *grid->GetComponent<Tilemap>();
    for (Screen screen : {Screen{720, 1280}, Screen{1280, 720}, Screen{2560, 1080}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        engine.screen = screen;
        // The frame gives the scene's objects a chance to react to the new screen before the
        // camera's size is read.
        engine.Frame(1.0f / 60);
        const float halfH = camera->orthographicSize;
        // orthographicSize is half the view's height, and the width follows from the screen's
        // shape: a half height of 7.25 on 1280x720 gives a half width of about 12.9.
        const float halfW = halfH * float(screen.width) / float(screen.height);
        // The smaller half extent belongs to the short side, the width on a portrait screen and
        // the height on a landscape one, so one check serves both.
        EXPECT_GE(2 * std::min(halfW, halfH), 14.5f) << "across the short side on " << size;
        const Vector3 c = camera->gameObject().Position();
        for (Vector3 corner : {Vector3{c.x - halfW, c.y - halfH, 0}, Vector3{c.x + halfW, c.y + halfH, 0},
                               Vector3{c.x - halfW, c.y + halfH, 0}, Vector3{c.x + halfW, c.y - halfH, 0}}) {
            // A hair inside the corner: the edge itself may touch the last cell's far side.
            const Vector3 inside{corner.x + (corner.x < c.x ? 0.01f : -0.01f),
                                 corner.y + (corner.y < c.y ? 0.01f : -0.01f), 0};
            // The ground is assumed to have no holes in between: only the four corners of the view
            // are looked up.
            EXPECT_TRUE(ground.HasTile(ground.WorldToCell(inside)))
                << "void at (" << corner.x << ", " << corner.y << ") on " << size;
        }
    }
}

}  // namespace
}  // namespace furrow
