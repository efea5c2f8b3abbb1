/*
 * Builds the real main level from the game's own assets and checks the finished scene: its wiring,
 * its screen layout, the length of its day and how its objects behave over a few frames. The
 * assets are loaded once and shared, while each test gets a fresh engine and a freshly built scene
 * from the fixture's constructor, which also looks up the level manager and its item lists. Many
 * tests read the item catalogue, the crop data or the level map again and compare the scene with
 * them, so changed data is followed without touching the test. Others hold fixed counts and names
 * that must change together with the content.
 */
#include "content/MainLevelScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "content/GameContent.hpp"
#include "content/TiledMap.hpp"
#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "items/SeedsScript.hpp"
#include "items/StorageBoxInventory.hpp"
#include "items/StorageBoxScript.hpp"
#include "items/WCcharge.hpp"
#include "level/BedScript.hpp"
#include "level/LevelManagerScript.hpp"
#include "level/PropsSpriteScript.hpp"
#include "level/WeatherColoursAndMaterials.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "objects/FruitTreesScript.hpp"
#include "objects/PierParent.hpp"
#include "objects/TilledGroundScript.hpp"
#include "objects/TorchScript.hpp"
#include "objects/TreeScript.hpp"
#include "objects/WateringEffect.hpp"
#include "platform/Animator.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"
#include "platform/UISystem.hpp"
#include "player/CameraBoundsSetter.hpp"
#include "player/CameraZoomScript.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/DestroyScript.hpp"
#include "presentation/FadeScreen.hpp"
#include "presentation/FarmBoundsScript.hpp"
#include "presentation/HomeBoundsScript.hpp"
#include "presentation/InteractScript.hpp"
#include "presentation/MoveObjectScript.hpp"
#include "presentation/NarrationScript.hpp"
#include "presentation/TeleportParent.hpp"
#include "presentation/TeleportPoint.hpp"
#include "presentation/TeleportScreen.hpp"
#include "presentation/TutorialScript.hpp"
#include "save/LMSSave.hpp"

namespace furrow {
namespace {

class MainLevelSceneTest : public ::testing::Test {
protected:
    // Runs once before the first test. The scenes point at sprites and materials in these assets,
    // and tests compare those pointers, so the assets have to stay in place until the last test is
    // over.
    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(*assets_, artProblems);  // the art's own tests judge its problems
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }

    // The build function writes to errors, which is declared after engine and so constructed after
    // it. That works because the level is loaded in the constructor's body, when all the members
    // exist, and not while engine is being initialised.
    MainLevelSceneTest() : engine(store, *assets_) {
        engine.scenes.Register("Level", MainLevelScene::kBuildIndex, [this](Scene& s) {
            MainLevelScene::BuildInto(s, GameContent::AssetRoot(), errors);
        });
        engine.LoadNow("Level");
        scene = engine.activeScene();
        // A level without a manager leaves both pointers null instead of crashing here, so
        // BuildsWithoutProblems can still print the build errors. Tests that use lms or items
        // should therefore assert them first.
        GameObject* manager = scene->FindWithTag("LevelManager");
        lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
        items = manager ? manager->GetComponent<LMSItems>() : nullptr;
    }

    static TiledMap LevelMap() {
        std::string error;
        auto map = TiledMap::Load(GameContent::LevelMapPath(), error);
        // This function returns a value, so ASSERT_TRUE can't be used in it. A map that fails to
        // load is recorded as a failure and replaced by an empty one, and callers then fail on the
        // layers they can't find.
        EXPECT_TRUE(map) << error;
        return map ? std::move(*map) : TiledMap{};
    }

    static nlohmann::json Catalogue() {
        // A missing or malformed file makes parse throw, which GoogleTest reports as a failure of
        // the calling test.
        std::ifstream in(GameContent::AssetRoot() + "/data/items.json");
        return nlohmann::json::parse(in);
    }

    // Where the object's sprite lies on the screen, seen by the camera.
    static Rect SpriteOnScreen(const GameObject& object, const Camera& camera) {
        // The object must have a renderer with a sprite, as neither is checked. The pivot is a
        // fraction of the sprite's size, measured from its lower left corner: a 16 x 32 sprite at
        // 16 pixels per unit with pivot (0.5, 0), standing at (3, 2), reaches from x 2.5 to 3.5
        // and from y 2 to 4.
        const Sprite& sprite = *object.GetComponent<SpriteRenderer>()->sprite;
        const float w = float(sprite.width) / sprite.pixelsPerUnit,
                    h = float(sprite.height) / sprite.pixelsPerUnit;
        const Vector3 at = object.Position();
        // World y grows upwards and screen y downwards, so the upper world edge gives the smaller
        // screen y. Swapping the two corners would give a rectangle with yMin above yMax, and the
        // overlap checks would go wrong.
        const Vector2 topLeft =
            camera.WorldToScreenPoint({at.x - sprite.pivot.x * w, at.y + (1 - sprite.pivot.y) * h, 0});
        const Vector2 bottomRight =
            camera.WorldToScreenPoint({at.x + (1 - sprite.pivot.x) * w, at.y - sprite.pivot.y * h, 0});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    // Where the cell centred on `at` lies on the screen, seen by the camera.
    static Rect CellOnScreen(Vector3 at, const Camera& camera) {
        const Vector2 topLeft = camera.WorldToScreenPoint({at.x - 0.5f, at.y + 0.5f, 0});
        const Vector2 bottomRight = camera.WorldToScreenPoint({at.x + 0.5f, at.y - 0.5f, 0});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    static bool OnTheScreen(const Rect& r, Screen screen) {
        // The borders count as inside: a rectangle ending exactly at the screen's width still lies
        // on the screen.
        return r.xMin >= 0 && r.yMin >= 0 && r.xMax <= float(screen.width) && r.yMax <= float(screen.height);
    }

    // The names of the HUD's parts that cover any of `r` on the screen.
    std::vector<std::string> HudPartsOver(const Rect& r, Screen screen) const {
        std::vector<std::string> covering;
        for (const Ref<GameObject>& part : lms->listOfPermanentUIElements) {
            const Rect o = UISystem::ScreenRect(*part, screen);
            // Two rectangles are apart when one ends before or where the other begins, on either
            // axis; anything else is an overlap. A part from x 100 to 200 therefore doesn't cover
            // one from 0 to 100. Whether the part is active isn't asked, so a hidden part counts
            // as well.
            if (!(r.xMax <= o.xMin || o.xMax <= r.xMin || r.yMax <= o.yMin || o.yMax <= r.yMin))
                covering.push_back(part->name);
        }
        return covering;
    }

    static Assets* assets_;
    MemorySettingsStore store;
    Engine engine;
    std::vector<std::string> errors;
    Scene* scene = nullptr;
    LevelManagerScript* lms = nullptr;
    LMSItems* items = nullptr;
};

Assets* MainLevelSceneTest::assets_ = nullptr;

TEST_F(MainLevelSceneTest, BuildsWithoutProblems) {
    for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST_F(MainLevelSceneTest, IsRegisteredAsMainLevelNumberOne) {
    // A second engine is used because the fixture registers its own "Level" and never calls
    // RegisterScenes. Only the registration is checked; the scene isn't loaded here.
    Engine game(store, *assets_);
    GameContent::RegisterScenes(game);
    const SceneManager::Entry* entry = game.scenes.Find(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "MainLevel");
    EXPECT_EQ(GameContent::FirstScene(game).empty(), false);
}

TEST_F(MainLevelSceneTest, HoldsTheWellKnownObjects) {
    ASSERT_NE(lms, nullptr);
    EXPECT_NE(lms->gameObject().GetComponent<LMSSave>(), nullptr);
    EXPECT_NE(items, nullptr);
    GameObject* player = scene->FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetComponent<PlayerScript>(), nullptr);
    EXPECT_GT(player->GetComponent<PlayerScript>()->playerTotalGold, 0);
    GameObject* message = scene->FindWithTag("InventoryFullReminder");
    ASSERT_NE(message, nullptr);
    auto* reminder = message->GetComponent<InventoryFullReminder>();
    ASSERT_NE(reminder, nullptr);
    EXPECT_TRUE(reminder->messageTextObject);
    ASSERT_NE(message->GetComponent<CanvasGroup>(), nullptr);
    // The message is in the scene from the start but fully transparent, so finding the object says
    // nothing about the player seeing it.
    EXPECT_FLOAT_EQ(message->GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(MainLevelSceneTest, EveryReferenceOfTheLevelManagerIsSet) {
    ASSERT_NE(lms, nullptr);
    EXPECT_TRUE(lms->timeText);
    EXPECT_TRUE(lms->goldText);
    EXPECT_TRUE(lms->yearCounter);
    EXPECT_TRUE(lms->levelScreenObj);
    EXPECT_TRUE(lms->levelTransitionScreen);
    EXPECT_TRUE(lms->cricketEffectAudio);
    // The light is asserted because the next two lines read through it. White is also the first of
    // the night colours, so dusk begins without a jump.
    ASSERT_TRUE(lms->globalLight);
    EXPECT_EQ(lms->globalLight->lightType, Light2D::Kind::Global);
    EXPECT_EQ(lms->globalLight->color, (Color{1, 1, 1, 1}));
    ASSERT_FALSE(lms->listOfPermanentUIElements.empty());
    // Other tests, and HudPartsOver, use these references without checking them. An unset entry
    // would crash there but is reported cleanly here.
    for (const Ref<GameObject>& part : lms->listOfPermanentUIElements) EXPECT_TRUE(part);
}

// The bag button shows the bag the player carries, one picture per size from 10 to 40 slots.
TEST_F(MainLevelSceneTest, TheBagButtonShowsTheBagOfTheInventorySize) {
    ASSERT_NE(lms, nullptr);
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    const Image* icon = scene->Find("HUD/BagButton/Icon")->GetComponent<Image>();
    // The sizes go up and down, so the picture has to follow in both directions. 25 is no size of
    // its own and is expected to show the picture of 40, which the case before it has already set;
    // reordering the cases changes what that one proves.
    for (const auto& [size, picture] : std::vector<std::pair<int, const char*>>{
             {20, "ui/bag20"}, {40, "ui/bag40"}, {25, "ui/bag40"}, {30, "ui/bag30"}, {10, "ui/bag10"}}) {
        player->inventorySize = size;
        lms->SetBagIcons();
        EXPECT_EQ(icon->sprite, assets_->sprites.Find(picture)) << size << " slots";
    }
}

// In winter every drawn map of the level has a winter look: the material exists and covers the tiles.
TEST_F(MainLevelSceneTest, WinterDressesEveryOutdoorMapInSnow) {
    const auto* look = scene->Find("WinterLook")->GetComponent<WeatherColoursAndMaterials>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->groundMat, nullptr);
    ASSERT_NE(look->forestMat, nullptr);
    std::set<std::string> dressed;
    // Both lists go into one set, so the order and the split between ground and forest don't
    // matter here. An unset reference is entered as "(unset)" and makes the comparison fail with a
    // readable name instead of a crash.
    for (const auto& list : {look->groundMaterial, look->forestMaterial})
        for (const Ref<GameObject>& map : list) dressed.insert(map ? map->name : "(unset)");
    EXPECT_EQ(dressed, (std::set<std::string>{"Ground", "Water", "Mountains", "Forest"}));
    for (const char* layer : {"Ground", "Water", "Mountains"}) {
        const auto* map = scene->Find(std::string("Grid/") + layer)->GetComponent<Tilemap>();
        const BoundsInt& b = map->cellBounds();
        int withoutLook = 0;
        // The bounds start at position, which need not be zero, and end before position + size, so
        // both loops must begin at the map's own corner.
        for (int y = b.position.y; y < b.position.y + b.size.y; ++y)
            for (int x = b.position.x; x < b.position.x + b.size.x; ++x) {
                const Tile* tile = map->GetTile({x, y, 0});
                const bool indoors = tile && (tile->name == "floor_wood" || tile->name == "rug");
                // Look returns the sprite it was given when the material has no look for it, so an
                // unchanged pointer means the art lacks a winter version. Floor boards and rugs
                // are left out, as they lie indoors and keep their look. The misses are counted,
                // which gives one failure per layer instead of one per cell.
                if (tile && tile->sprite && !indoors && look->groundMat->Look(tile->sprite) == tile->sprite)
                    ++withoutLook;
            }
        EXPECT_EQ(withoutLook, 0) << layer << " cells that stay green in winter";
    }
}

// Every standing object whose picture the art also draws snowed over (the house, the well, the market's
// stalls) changes into it in winter, as its PropsSpriteScript does.
TEST_F(MainLevelSceneTest, EveryObjectWithAWinterPictureWearsItInWinter) {
    size_t withWinterArt = 0;
    for (const auto& o : scene->objects()) {
        const auto* renderer = o->GetComponent<SpriteRenderer>();
        // Templates are skipped because they aren't standing in the level, and so are pictures
        // outside "object/". rfind with position 0 can match only at the start of the name, so it
        // works as a prefix test.
        if (o->isTemplate() || !renderer || !renderer->sprite ||
            renderer->sprite->name.rfind("object/", 0) != 0)
            continue;
        const Sprite* winter = assets_->sprites.Find(renderer->sprite->name + "@winter");
        if (!winter) continue;
        ++withWinterArt;
        const auto* props = o->GetComponent<PropsSpriteScript>();
        // The pointer has to be the very sprite the assets hold under "@winter". A missing script
        // and a script with another picture both count as failures.
        EXPECT_TRUE(props && props->winterSprite == winter) << o->Path() << " stays in its summer picture";
    }
    // Without a lower bound the loop would also pass if it found no winter picture at all, for
    // instance after the sprites were renamed.
    EXPECT_GE(withWinterArt, 5u) << "the house, the well and three stalls";
}

// A day from 06:00 to midnight in five-minute steps, about 12 to 15 minutes long, night from 18:00.
TEST_F(MainLevelSceneTest, TheDayFitsAPhoneSession) {
    ASSERT_NE(lms, nullptr);
    // Nineteen entries name the hours 06 to 24, so an index is the hour minus 6: 22 is at index 16
    // and 18 at index 12. Code that keeps such an index, like the bed reminder and the light
    // threshold, depends on the list starting at 06.
    ASSERT_EQ(lms->hours.size(), 19u);
    EXPECT_EQ(lms->hours.front(), "06");
    EXPECT_EQ(lms->hours[LevelManagerScript::kBedReminderHour], "22");
    EXPECT_EQ(lms->hours.back(), "24");
    ASSERT_EQ(lms->minutes.size(), 12u);
    for (size_t i = 0; i < lms->minutes.size(); ++i) EXPECT_EQ(std::stoi(lms->minutes[i]), int(i) * 5);
    ASSERT_GE(lms->lightTreshold, 0);
    EXPECT_EQ(lms->hours.at(size_t(lms->lightTreshold)), "18");
    // The starting hour must lie before the last entry, or the day would have no hour left to run.
    EXPECT_LT(lms->currentHour, int(lms->hours.size()) - 1);
    EXPECT_LT(lms->sunsetHourIndex, int(lms->hours.size()));

    ASSERT_GT(lms->timeSpeed, 0);
    // The last entry is the end and not an hour to play, so there are 18 hours of 12 steps, 216 in
    // all. Between 720 and 900 seconds, that allows each step about 3.3 to 4.2 seconds.
    const double steps = double(lms->hours.size() - 1) * double(lms->minutes.size());
    // One frame at 60 frames a second is added to every step. Over 216 steps it makes 3.6 seconds,
    // which matters only when the settings come close to a limit.
    const double secondsPerStep = lms->minuteTime / lms->timeSpeed + 1.0 / 60.0;
    EXPECT_GE(steps * secondsPerStep, 12 * 60);
    EXPECT_LE(steps * secondsPerStep, 15 * 60);
}

TEST_F(MainLevelSceneTest, TheNightDarkensSmoothlyFromWhite) {
    ASSERT_NE(lms, nullptr);
    const std::vector<Color>& night = lms->nightColour;
    // The light index moves once per hour from the threshold to the last hour.
    const size_t nightHours = lms->hours.size() - size_t(lms->lightTreshold);
    ASSERT_GE(night.size(), nightHours);
    EXPECT_EQ(night.front(), (Color{1, 1, 1, 1}));
    for (size_t i = 1; i < night.size(); ++i) {
        const float before = night[i - 1].r + night[i - 1].g + night[i - 1].b;
        const float now = night[i].r + night[i].g + night[i].b;
        EXPECT_LT(now, before) << "colour " << i;
        // Brightness is the plain sum of the three channels, from 3 for white. A step may lose
        // less than 0.8 of it, and the last colour must keep more than 0.6, so a darker night
        // needs its change spread over the whole list.
        EXPECT_LT(before - now, 0.8f) << "colour " << i << " is a jump";
    }
    const Color& last = night.back();
    EXPECT_GT(last.r + last.g + last.b, 0.6f);  // the farm still shows
}

TEST_F(MainLevelSceneTest, HudIsReadableAndSitsInTheTopCornersOnAPhone) {
    ASSERT_NE(lms, nullptr);
    // The loop doesn't filter, so labels on hidden objects and on templates are held to the same
    // size. A font size means the same everywhere only because the canvases share the reference
    // height of 720, which is why both are checked together.
    for (const auto& o : scene->objects()) {
        auto* label = o->GetComponent<Label>();
        if (!label) continue;
        EXPECT_GE(label->fontSize, 28) << o->Path();
        ASSERT_NE(o->GetComponentInParent<Canvas>(), nullptr) << o->Path();
        EXPECT_FLOAT_EQ(o->GetComponentInParent<Canvas>()->referenceHeight, 720) << o->Path();
    }
    for (Screen screen : {Screen{1280, 720}, Screen{1600, 720}, Screen{2400, 1080}}) {
        const Rect time = UISystem::ScreenRect(lms->timeText->gameObject(), screen);
        const Rect gold = UISystem::ScreenRect(lms->goldText->gameObject(), screen);
        const Rect message = UISystem::ScreenRect(*scene->FindWithTag("InventoryFullReminder"), screen);
        EXPECT_LT(time.xMax, screen.width / 2.0f);
        EXPECT_GT(gold.xMin, screen.width / 2.0f);
        EXPECT_LE(gold.xMax, float(screen.width));
        // Screen y counts from the top, so a bottom edge above a quarter of the height puts the
        // clock in the top strip. On a 720 pixel screen that is 180.
        EXPECT_LT(time.yMax, screen.height / 4.0f);
        EXPECT_LT(gold.yMax, screen.height / 4.0f);
        EXPECT_GT(message.yMin, screen.height / 2.0f);
        EXPECT_LE(message.yMax, float(screen.height));
        // The middle may be off by one pixel, which leaves room for rounding in the layout.
        EXPECT_NEAR((message.xMin + message.xMax) / 2, screen.width / 2.0f, 1);
    }
}

// From a phone held upright to a 21:9 screen the HUD's parts stay on the screen and apart, and the
// large inventory's panel fits across.
TEST_F(MainLevelSceneTest, TheHudHoldsFromPortraitTo21By9) {
    ASSERT_NE(lms, nullptr);
    for (Screen screen : {Screen{720, 1280}, Screen{1080, 2340}, Screen{1280, 720}, Screen{2560, 1080}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        std::vector<std::pair<std::string, Rect>> parts;
        for (const Ref<GameObject>& part : lms->listOfPermanentUIElements)
            parts.emplace_back(part->name, UISystem::ScreenRect(*part, screen));
        for (size_t i = 0; i < parts.size(); ++i) {
            const Rect& r = parts[i].second;
            EXPECT_TRUE(r.xMin >= 0 && r.yMin >= 0 && r.xMax <= float(screen.width) &&
                        r.yMax <= float(screen.height))
                << parts[i].first << " leaves the " << size << " screen";
            // Starting at i + 1 compares each pair once and never a part with itself.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const Rect& o = parts[j].second;
                const bool apart =
                    r.xMax <= o.xMin || o.xMax <= r.xMin || r.yMax <= o.yMin || o.yMax <= r.yMin;
                EXPECT_TRUE(apart) << parts[i].first << " covers " << parts[j].first << " on " << size;
            }
        }
        // Only the width is checked for these two panels. Their height may still go beyond the
        // screen without this test noticing.
        for (const char* panel : {"HUD/SleepConfirmation/Panel", "InventoryScreen/LargeInventory/Panel"}) {
            const Rect r = UISystem::ScreenRect(*scene->Find(panel), screen);
            EXPECT_TRUE(r.xMin >= 0 && r.xMax <= float(screen.width)) << panel << " on " << size;
        }
    }
}

// The zoom button is one of the HUD's parts: every panel that hides the HUD behind it (the large
// inventory, the sleep question, and the shop, crate, bag table and storage box, which all hide it the
// same way) hides the button too, with its slider if that was open, and both come back as they were.
TEST_F(MainLevelSceneTest, TheZoomButtonAndItsSliderHideWithTheHudBehindAPanel) {
    ASSERT_NE(lms, nullptr);
    GameObject* button = scene->Find("HUD/ZoomButton");
    GameObject* bag = scene->Find("HUD/BagButton");
    GameObject* bed = scene->Find("Markers/Bed");
    GameObject* player = scene->FindWithTag("Player");
    ASSERT_TRUE(button && bag && bed && player);
    const auto* zoom = scene->Find("Input")->GetComponent<CameraZoomScript>();
    ASSERT_TRUE(zoom && zoom->sliderObject);
    struct Opening {
        const char* panel;
        // The first two openings go through what the player really touches, the button and the
        // bed's trigger. The third calls the manager directly and stands for the screens that hide
        // the HUD that way, so a screen that stopped doing so wouldn't be caught here.
        std::function<void()> open;
    } openings[] = {
        {"the large inventory", [&] { UISystem::Run(bag->GetComponent<Button>()->onClick, *bag); }},
        {"the sleep question", [&] { bed->GetComponent<BedScript>()->OnTriggerEnter2D(*player); }},
        {"a screen walked up to", [&] { lms->DeactivatePermanentUI(); }},
    };
    for (const Opening& o : openings) {
        // Each round opens the slider before the panel and closes it again at the end, because the
        // button toggles it. Without the last click the next round would begin with an open
        // slider, and its first click would hide it.
        UISystem::Run(button->GetComponent<Button>()->onClick, *button);
        ASSERT_TRUE(zoom->sliderObject->ActiveInHierarchy()) << "the button shows its slider";
        o.open();
        EXPECT_FALSE(button->ActiveInHierarchy()) << "behind " << o.panel;
        // Visibility is asked of the whole hierarchy, so it doesn't matter whether the slider was
        // switched off itself or through a parent.
        EXPECT_FALSE(zoom->sliderObject->ActiveInHierarchy()) << "behind " << o.panel;
        // Only the HUD is brought back here. The test doesn't close the panel it opened, so later
        // rounds run with the earlier ones possibly still open.
        lms->ActivatePermanentUI();
        EXPECT_TRUE(button->ActiveInHierarchy()) << "after " << o.panel;
        EXPECT_TRUE(zoom->sliderObject->ActiveInHierarchy()) << "after " << o.panel;
        UISystem::Run(button->GetComponent<Button>()->onClick, *button);  // and put away again
    }
}

// Walking in from the farm, the market's stalls that the view shows whole lie clear of every part of
// the HUD, and a landscape screen shows all three. (A 21:9 screen sees too few of the market's rows
// from the gate to show a stall whole.)
TEST_F(MainLevelSceneTest, ArrivingAtTheMarketShowsTheStallsClearOfTheHud) {
    ASSERT_NE(lms, nullptr);
    GameObject* player = scene->FindWithTag("Player");
    const GameObject* arrival = scene->Find("Teleports/MarketFromFarm");
    const Camera* camera = Camera::main(*scene);
    ASSERT_TRUE(player && arrival && camera);
    std::vector<const GameObject*> stalls;
    for (const char* seller : {"herbalist", "smith", "trader"})
        stalls.push_back(scene->Find(std::string("Markers/Stall_") + seller));
    // The names come from the sellers, so renaming a stall's marker on the map fails here before a
    // null stall is measured below.
    ASSERT_TRUE(stalls[0] && stalls[1] && stalls[2]);
    struct Case {
        Screen screen;
        size_t wholeStallsAtLeast;
    } cases[] = {{{720, 1280}, 1}, {{1280, 720}, 3}, {{2560, 1080}, 0}};
    // The last case asks for no whole stall, so on the 21:9 screen only the HUD check applies, and
    // just to stalls that happen to fit.
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        // The screen size is set before the frames run, as the camera's view and every rectangle
        // measured afterwards depend on it.
        engine.screen = c.screen;
        player->SetPosition(arrival->Position());
        for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0f / 60);  // the area takes the camera
        size_t whole = 0;
        for (const GameObject* stall : stalls) {
            const Rect r = SpriteOnScreen(*stall, *camera);
            // A stall cut off by the screen's edge is neither counted nor checked against the HUD.
            // The count afterwards keeps this from hiding a view with no stalls in it.
            if (!OnTheScreen(r, c.screen)) continue;
            ++whole;
            for (const std::string& part : HudPartsOver(r, c.screen))
                ADD_FAILURE() << part << " covers " << stall->name << " on " << size;
        }
        EXPECT_GE(whole, c.wholeStallsAtLeast) << "stalls in view on " << size;
    }
}

// The day starts in the house beside the bed, the one thing the farmer taps to sleep: on an upright
// phone, a landscape screen and a 21:9 one the bed and the farmer's cell stand whole on the screen and
// clear of every part of the HUD. (The farmer's frames are wider than the figure, for the tools' swing.)
TEST_F(MainLevelSceneTest, TheDayStartsWithTheBedAndTheFarmerClearOfTheHud) {
    ASSERT_NE(lms, nullptr);
    GameObject* player = scene->FindWithTag("Player");
    const GameObject* start = scene->Find("Markers/PlayerStart");
    const GameObject* bed = scene->Find("Markers/Bed");
    const Camera* camera = Camera::main(*scene);
    ASSERT_TRUE(player && start && bed && camera);
    for (Screen screen : {Screen{720, 1280}, Screen{1280, 720}, Screen{2560, 1080}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        engine.screen = screen;
        player->SetPosition(start->Position());
        for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0f / 60);  // the house takes the camera
        // The bed is measured by its picture and the farmer by the cell underfoot, one unit
        // square. Unlike the stalls in the market, both must be whole on every screen size, so
        // there is nothing to skip.
        const std::pair<std::string, Rect> shown[] = {
            {"the bed", SpriteOnScreen(*bed, *camera)},
            {"the farmer", CellOnScreen(player->Position(), *camera)}};
        for (const auto& [what, r] : shown) {
            EXPECT_TRUE(OnTheScreen(r, screen)) << what << " whole on " << size;
            for (const std::string& part : HudPartsOver(r, screen))
                ADD_FAILURE() << part << " covers " << what << " on " << size;
        }
    }
}

TEST_F(MainLevelSceneTest, TheFirstFrameShowsTheMorning) {
    ASSERT_NE(lms, nullptr);
    engine.Frame(1.0f / 60.0f);
    // The frame comes first because the labels are compared with what the running level shows. The
    // two texts depend on the starting hour and the starting gold, and change with them.
    EXPECT_EQ(lms->timeText->text, "06:00");
    EXPECT_EQ(lms->goldText->text, "500");
    EXPECT_TRUE(lms->levelScreenObj->activeSelf());
}

TEST_F(MainLevelSceneTest, EveryCatalogueItemIsATemplateInItsCategoryInFileOrder) {
    ASSERT_NE(items, nullptr);
    std::map<std::string, std::vector<std::string>> expected;
    const nlohmann::json catalogue = Catalogue();
    for (const auto& item : catalogue["items"]) {
        const std::string name = item["itemName"];
        // The names are collected per category in the order of the file. The comparison at the end
        // is of whole lists, so a template out of place fails just as a missing one does.
        expected[item["category"]].push_back(name);
        GameObject* found = items->InventoryGetItem(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_TRUE(found->isTemplate());
        const auto* record = found->GetComponent<InventoryItemDescription>();
        EXPECT_EQ(record->itemType, item.value("itemType", ""));
        // The fallbacks are the values an item gets when the file leaves a field out: no type,
        // stacks of 999 and a selling price of 0. A new default in the level's code has to be
        // repeated here.
        EXPECT_EQ(record->maxItemCount, item.value("maxItemCount", 999));
        EXPECT_EQ(record->sellingPrice, item.value("sellingPrice", 0));
        // An item may lack a picture, or name one the art doesn't have yet. It must then have no
        // renderer and a null itemSprite, so code showing items has to cope with both.
        const bool hasArt = assets_->sprites.Find(item.value("itemSprite", "")) != nullptr;
        EXPECT_EQ(found->GetComponent<SpriteRenderer>() != nullptr, hasArt) << name;
        EXPECT_EQ(record->itemSprite != nullptr, hasArt) << name;
    }
    // The names on the left are the category values of the file. A category missing from this
    // table is still looked up by name above, but its order isn't checked, so a new list needs a
    // row here.
    const std::map<std::string, const LMSItems::TemplateList*> lists{
        {"tools", &items->tools},
        {"seeds", &items->seeds},
        {"crops", &items->crops},
        {"ores", &items->ores},
        {"fruits", &items->fruits},
        {"fishes", &items->fishes},
        {"miscellaneous", &items->miscellaneous}};
    for (const auto& [category, list] : lists) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& t : *list) names.push_back(t->name);
        // Asking for a category without items creates an empty list, so the level's list must then
        // be empty too.
        EXPECT_EQ(names, expected[category]) << category;
    }
}

TEST_F(MainLevelSceneTest, EveryCropIsAPlantedCropTemplateThatItsSeedSowsAndThatHarvestsCatalogueItems) {
    ASSERT_NE(items, nullptr);
    std::ifstream in(GameContent::AssetRoot() + "/data/crops.json");
    const nlohmann::json crops = nlohmann::json::parse(in)["crops"];
    // Equal counts, together with the lookup of each crop by name below, rule out templates that
    // the data doesn't know.
    ASSERT_EQ(items->plantedCrops.size(), crops.size());
    for (const auto& crop : crops) {
        const std::string name = crop["cropName"];
        SCOPED_TRACE(name);
        GameObject* planted = items->CropObjectGetItem(name);
        ASSERT_NE(planted, nullptr);
        EXPECT_TRUE(planted->isTemplate());
        EXPECT_EQ(planted->tag, CropScript::kTag);
        EXPECT_NE(planted->GetComponent<BoxCollider2D>(), nullptr) << "the point queries find it";
        const auto* script = planted->GetComponent<CropScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->cropMaxDay, crop["cropMaxDay"]);
        EXPECT_EQ(script->growWeather, crop["growWeather"]);
        EXPECT_EQ(script->isPickable, crop["isPickable"]);
        for (const Sprite* s : {script->day0Sprite, script->lastDaySprite, script->deadSprite})
            EXPECT_NE(s, nullptr);
        // Only a crop that is picked and goes on standing has a picture for its picked state. The
        // check works both ways: a picture on a crop that isn't pickable fails as well.
        EXPECT_EQ(script->pickedCropSprite != nullptr, script->isPickable);
        // The two lists run in parallel, one picture for each growth day, so an entry added to one
        // alone would shift or lose a stage.
        EXPECT_EQ(script->growthStageSprites.size(), script->growthDays.size());
        EXPECT_EQ(planted->GetComponent<SpriteRenderer>()->sprite, script->day0Sprite);
        ASSERT_EQ(script->harvestedCropList.size(), crop["harvestedCropList"].size());
        for (size_t i = 0; i < script->harvestedCropList.size(); ++i) {
            const HarvestedCrop& harvest = script->harvestedCropList[i];
            // The pointers are compared, not the names, so a harvest must give the same template
            // the catalogue holds and not another object called the same.
            EXPECT_EQ(harvest.item.Get(), items->InventoryGetItem(crop["harvestedCropList"][i]["itemName"]));
            EXPECT_EQ(harvest.itemCount, crop["harvestedCropList"][i]["itemCount"]);
        }
        const GameObject* seed = items->InventoryGetItem(crop["seedItem"]);
        ASSERT_NE(seed, nullptr);
        // This closes the circle: the seed packet named in the crop's data has to sow this very
        // template.
        EXPECT_EQ(seed->GetComponent<SeedsScript>()->cropTemplate.Get(), planted);
    }
}

TEST_F(MainLevelSceneTest, ThePlayerTillsAndWatersWithTheGroundAndSplashTemplates) {
    const PlayerScript* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    const GameObject* ground = player->tilledGroundTemplate.Get();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tag, TilledGroundScript::kTag);
    EXPECT_NE(ground->GetComponent<BoxCollider2D>(), nullptr);
    const auto* soil = ground->GetComponent<TilledGroundScript>();
    ASSERT_NE(soil, nullptr);
    // A set drops duplicates, so four entries mean four different pictures. A missing one would be
    // null and still count as an entry, which is why null is ruled out separately.
    const std::set<const Sprite*> looks{ground->GetComponent<SpriteRenderer>()->sprite, soil->watered,
                                        soil->fertilsed, soil->fertilsedAndWatered};
    EXPECT_EQ(looks.size(), 4u) << "dry, wet, fertilised and both look different";
    EXPECT_FALSE(looks.count(nullptr));
    const GameObject* splash = player->wateringEffectTemplate.Get();
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(splash->GetComponent<WateringEffect>(), nullptr);
    EXPECT_NE(splash->GetComponent<DestroyScript>(), nullptr);
    EXPECT_NE(splash->GetComponent<Animator>()->controller, nullptr);
}

TEST_F(MainLevelSceneTest, CansAndSeedPacketsCarryTheirDataComponents) {
    ASSERT_NE(items, nullptr);
    int cans = 0, packets = 0;
    const nlohmann::json catalogue = Catalogue();
    for (const auto& item : catalogue["items"]) {
        GameObject* found = items->InventoryGetItem(item["itemName"]);
        ASSERT_NE(found, nullptr) << item["itemName"];
        const auto* charge = found->GetComponent<WCcharge>();
        const auto* seeds = found->GetComponent<SeedsScript>();
        // Comparing two yes-or-no answers checks both directions: an item with the data must carry
        // the component, and an item without it must not. The same goes for the seeds below.
        ASSERT_EQ(charge != nullptr, item.contains("WCcharge")) << item["itemName"];
        ASSERT_EQ(seeds != nullptr, item.contains("SeedsScript")) << item["itemName"];
        if (charge) {
            ++cans;
            EXPECT_EQ(charge->maxCharges, item["WCcharge"]["maxCharges"]) << item["itemName"];
            EXPECT_EQ(charge->currentCharges, item["WCcharge"]["currentCharges"]) << item["itemName"];
        }
        if (seeds) {
            ++packets;
            EXPECT_EQ(seeds->cropNameToPlant, item["SeedsScript"]["cropNameToPlant"]) << item["itemName"];
            EXPECT_EQ(seeds->season, item["SeedsScript"]["season"]) << item["itemName"];
        }
    }
    // These totals are fixed numbers. Adding a can or a crop to the catalogue means raising them
    // here, and they also catch a catalogue that has lost its data blocks, which the loop alone
    // would accept.
    EXPECT_EQ(cans, 5) << "the wooden can and one of each tier";
    EXPECT_EQ(packets, 12) << "one packet per crop";
}

TEST_F(MainLevelSceneTest, EveryObjectOfTheMapStandsUnderItsLayerShowingWhatTheMapSays) {
    const TiledMap map = LevelMap();
    size_t placed = 0;
    for (const char* layer : {"Areas", "Teleports", "Markers", "FarmTreePlaces", "QuarryPlaces"}) {
        ASSERT_NE(map.FindLayer(layer), nullptr) << layer;
        for (const TiledObject& o : map.FindLayer(layer)->objects) {
            // Objects are looked up by their name on the map, so in these layers each needs one.
            // The builder calls an unnamed object by its type and id, such as Crow3, and this path
            // wouldn't find it.
            GameObject* copy = scene->Find(std::string(layer) + "/" + o.name);
            ASSERT_NE(copy, nullptr) << layer << "/" << o.name;
            ++placed;
            const std::string sprite = o.properties.GetString("SpriteRenderer.sprite");
            // An object without its own picture on the map keeps the one from its template, and
            // there is nothing to compare.
            if (sprite.empty()) continue;
            ASSERT_NE(copy->GetComponent<SpriteRenderer>(), nullptr) << o.name;
            EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite, assets_->sprites.Find(sprite)) << o.name;
        }
    }
    EXPECT_GT(placed, 100u);
    // The stall's picture is chosen by its seller property: "smith" must show
    // "object/stall_smith". A new seller therefore needs a sprite of that name.
    for (const TiledObject* stall : map.ObjectsOfType("Stall"))
        EXPECT_EQ(scene->Find("Markers/" + stall->name)->GetComponent<SpriteRenderer>()->sprite->name,
                  "object/stall_" + stall->properties.GetString("seller"));
}

TEST_F(MainLevelSceneTest, ThePlacesThePlayerActsOnAreSolidAndTaggedAndTheAreasSetTheCamera) {
    for (const char* tag : {"Well", "SellingCrate", "FishSign"}) {
        GameObject* place = scene->FindWithTag(tag);
        ASSERT_NE(place, nullptr) << tag;
        ASSERT_NE(place->GetComponent<BoxCollider2D>(), nullptr) << tag;
        EXPECT_FALSE(place->GetComponent<BoxCollider2D>()->isTrigger) << tag;
    }
    for (const std::string place : {"Farm", "House", "Forest", "Quarry", "Market"})
        EXPECT_NE(scene->Find("Areas/" + place)->GetComponent<CameraBoundsSetter>(), nullptr) << place;
    // Farm and FarmArea are different areas. Only the first sets the camera's bounds; the second
    // carries the FarmBoundsScript that the teleport test looks for.
    EXPECT_EQ(scene->Find("Areas/FarmArea")->GetComponent<CameraBoundsSetter>(), nullptr);
}

// Each teleport of the map is wired to the one teleport screen and to the arrival its map object
// names; the screen fades its first child, which reports back to it.
TEST_F(MainLevelSceneTest, EveryTeleportLeadsThroughTheTeleportScreenToItsArrival) {
    GameObject* root = scene->Find("TeleportScreen");
    ASSERT_NE(root, nullptr);
    auto* screen = root->GetComponent<TeleportScreen>();
    ASSERT_NE(screen, nullptr);
    GameObject* fade = scene->Find("TeleportScreen/Fade");
    // The order of the children matters, because the screen takes its first child for the fade.
    // Another object placed before it would break the teleports.
    ASSERT_EQ(root->children().front(), fade);
    EXPECT_FALSE(fade->activeSelf()) << "hidden when the level starts";
    EXPECT_EQ(screen->anim.Get(), fade->GetComponent<Animator>());
    EXPECT_NE(fade->GetComponent<Animator>()->controller, nullptr);
    EXPECT_EQ(fade->GetComponent<FadeScreen>()->tScreen.Get(), screen);
    EXPECT_EQ(screen->locationText.Get(),
              scene->Find("TeleportScreen/Fade/PlaceName")->GetComponent<Label>());

    const TiledMap map = LevelMap();
    const auto teleports = map.ObjectsOfType("Teleport");
    ASSERT_FALSE(teleports.empty());
    for (const TiledObject* t : teleports) {
        GameObject* copy = scene->Find("Teleports/" + t->name);
        ASSERT_NE(copy, nullptr) << t->name;
        auto* point = copy->GetComponent<TeleportPoint>();
        ASSERT_NE(point, nullptr) << t->name;
        EXPECT_EQ(point->teleportScreen.Get(), screen) << t->name;
        EXPECT_EQ(point->destination.Object(),
                  scene->Find(t->properties.GetString("TeleportPoint.destination")))
            << t->name;
        // The comparison above would also hold if the map named an arrival that doesn't exist,
        // since both sides would then be null. This line catches that.
        EXPECT_NE(point->destination.Object(), nullptr) << t->name;
        EXPECT_NE(point->placeName, "") << t->name;
        // The collider has to be a trigger, so that the player can walk into the teleport instead
        // of being stopped by it.
        EXPECT_TRUE(copy->GetComponent<BoxCollider2D>()->isTrigger) << t->name;
    }
    for (const TiledObject* pair : map.ObjectsOfType("TeleportParent")) {
        const auto* parent = scene->Find("Teleports/" + pair->name)->GetComponent<TeleportParent>();
        ASSERT_NE(parent, nullptr) << pair->name;
        EXPECT_NE(parent->teleportPoint_1.Object(), nullptr) << pair->name;
        EXPECT_NE(parent->teleportPoint_2.Object(), nullptr) << pair->name;
    }
    EXPECT_NE(scene->Find("Areas/FarmArea")->GetComponent<FarmBoundsScript>(), nullptr);
    EXPECT_NE(scene->Find("Areas/HouseArea")->GetComponent<HomeBoundsScript>(), nullptr);
}

// The farmer begins the day in the house, and the camera begins there too.
TEST_F(MainLevelSceneTest, TheDayStartsInTheHouse) {
    const GameObject* player = scene->FindWithTag("Player");
    EXPECT_EQ(player->Position(), scene->Find("Markers/PlayerStart")->Position());
    const auto* house = scene->Find("Areas/House")->GetComponent<PolygonCollider2D>();
    EXPECT_TRUE(house->OverlapPoint(player->Position().XY()));
    // The camera's confiner is the same polygon the player stands in, so the first view is already
    // limited to the house before any area has reported the player.
    EXPECT_EQ(scene->FindWithTag("CameraRig")->GetComponent<VirtualCamera>()->confiner.Get(), house);
}

// The map's walking layers hold the ground that nobody crosses; every tree, rock and fruit tree that
// stands takes its cell on top of that, and nothing else does (an empty farm-tree or rock place stays
// open).
TEST_F(MainLevelSceneTest, StandingTreesRocksAndFruitTreesTakeTheirCellsOnTheWalkingMaps) {
    const TiledMap map = LevelMap();
    std::set<std::pair<int, int>> standing;
    for (const char* tag : {"Tree", "RockObject", "FruitTree"})
        for (const GameObject* o : scene->FindGameObjectsWithTag(tag)) {
            const Vector3 at = o->Position();
            // floor rounds down on both sides of zero, where a plain conversion to int would move
            // -0.5 into cell 0. An object standing at (2.5, 1.5) takes cell (2, 1).
            standing.insert({int(std::floor(at.x)), int(std::floor(at.y))});
        }
    // The lower bound makes sure the comparison below really meets standing objects and doesn't
    // pass on an empty level.
    ASSERT_GT(standing.size(), 40u);
    for (const char* layer : {"Walkable", "NPCWalkable"}) {
        const TiledLayer* drawn = map.FindLayer(layer);
        const auto* walk = scene->Find(std::string("Grid/") + layer)->GetComponent<Tilemap>();
        for (int row = 0; row < map.height; ++row)
            for (int column = 0; column < map.width; ++column) {
                // The map file counts rows from the top, and CellOfTile turns that into the
                // scene's cell. The drawn layer is asked by row and column and the tilemap by
                // cell; mixing them up would mirror the map.
                const Cell cell = map.CellOfTile(column, row);
                const bool blocked =
                    TiledMap::TileAt(*drawn, column, row) != 0 || standing.count({cell.x, cell.y});
                // Both directions are covered: a cell blocked without a reason fails just like an
                // open one under a tree. No frame has run yet, so the cells must be taken while
                // the level is built. The assertion stops at the first wrong cell.
                ASSERT_EQ(walk->HasTile(cell), blocked) << layer << " " << cell.x << "," << cell.y;
            }
    }
}

// The places of the farm's trees and of the quarry's rocks are the map's, under the parents the save
// places trees and rocks beneath; each parent is a place too (the first of its list) and stands on
// its layer's first place.
TEST_F(MainLevelSceneTest, FarmTreesAndQuarryRocksStandOnTheirPlacesUnderTheirParents) {
    const auto* save = scene->FindWithTag("LevelManager")->GetComponent<LMSSave>();
    ASSERT_NE(save, nullptr);
    const TiledMap map = LevelMap();
    const std::pair<const GameObject*, const char*> parents[] = {
        {save->treeLocationParent.Get(), "FarmTreePlaces"},
        {save->quarryLocationParent.Get(), "QuarryPlaces"}};
    for (const auto& [parent, layer] : parents) {
        ASSERT_NE(parent, nullptr) << layer;
        EXPECT_EQ(parent->name, layer);
        const GameObject* first =
            scene->Find(std::string(layer) + "/" + map.FindLayer(layer)->objects[0].name);
        ASSERT_NE(first, nullptr) << layer;
        EXPECT_EQ(parent->Position(), first->Position()) << layer;
        // The parent's own position is entered first, since it counts as a place. The empty places
        // are its children without a tag, while the trees and rocks beside them carry one.
        std::set<std::pair<float, float>> places{{parent->Position().x, parent->Position().y}};
        for (const GameObject* child : parent->children())
            if (child->tag == "Untagged") places.insert({child->Position().x, child->Position().y});
        // The layer is turned into a string because comparing two plain character pointers would
        // compare addresses and not text.
        const char* tag = std::string(layer) == "QuarryPlaces" ? "RockObject" : "Tree";
        int standing = 0;
        for (const GameObject* child : parent->children()) {
            if (child->tag != tag) continue;
            ++standing;
            // The coordinates are compared exactly, without a tolerance. A tree or rock must take
            // over its place's position unchanged, not one computed anew.
            EXPECT_TRUE(places.count({child->Position().x, child->Position().y}))
                << child->name << " off its places";
        }
        EXPECT_GT(standing, 5) << layer;
    }
    // The forest's trees are the map's own: grown, and not under the farm's parent.
    engine.Frame(1.0f / 60.0f);  // trees choose their stage at their start step
    int forest = 0;
    for (const GameObject* tree : scene->FindGameObjectsWithTag("Tree")) {
        // Trees under the farm's parent are skipped, as they may be at any stage. Those left must
        // be grown, hang under "Markers" and match the number of TreePlace objects on the map, so
        // none is missing or added.
        if (tree->parent() == save->treeLocationParent.Get()) continue;
        ++forest;
        EXPECT_EQ(tree->parent()->name, "Markers");
        EXPECT_EQ(tree->GetComponent<TreeScript>()->growthStage, TreeScript::kGrownStage) << tree->name;
    }
    EXPECT_EQ(forest, int(map.ObjectsOfType("TreePlace").size()));
}

TEST_F(MainLevelSceneTest, FruitTreesTakeTheirKindsSeasonPicturesAndFruit) {
    const auto trees = scene->FindGameObjectsWithTag("FruitTree");
    ASSERT_EQ(trees.size(), 4u);
    for (const GameObject* object : trees) {
        const auto* tree = object->GetComponent<FruitTreesScript>();
        ASSERT_NE(tree, nullptr) << object->name;
        // The season is a plain string that has to match one of the level's own exactly. A
        // misspelt one would leave a tree that never finds its season.
        EXPECT_NE(std::find(lms->listOfWeather.begin(), lms->listOfWeather.end(), tree->weatherForGrowth),
                  lms->listOfWeather.end())
            << object->name;
        // The lower limit may equal the upper one but not exceed it, or the range between them
        // would be empty.
        EXPECT_LE(tree->yieldProbabilityLowerBand, tree->yieldProbabilityUpperBand) << object->name;
        EXPECT_GE(tree->maxYieldPerHarvest, 1) << object->name;
        for (const Sprite* look :
             {tree->normalUnbloomed, tree->normalBloomed, tree->winterUnbloomed, tree->winterBloomed})
            EXPECT_NE(look, nullptr) << object->name;
        const GameObject* fruit = tree->fruitDrop.Get();
        ASSERT_NE(fruit, nullptr) << object->name;
        EXPECT_NE(fruit->GetComponent<InventoryItemDescription>(), nullptr) << object->name;
        ASSERT_NE(tree->fruitSpawnPoint.Get(), nullptr) << object->name;
        // The spawn point must be a child of this tree. If it pointed at another tree, or at the
        // template's child, the fruit would fall in the wrong place.
        EXPECT_EQ(tree->fruitSpawnPoint->parent(), object) << object->name;
    }
}

// The box the player puts down opens the level's box screen, whose slots cover every box and bag, and
// gives back the catalogue's storage-box item when it is picked up.
TEST_F(MainLevelSceneTest, ThePlacedBoxHasRoomItsItemAndAScreenThatShowsItAll) {
    const GameObject* box = scene->FindTemplate("PlacedStorageBox");
    ASSERT_NE(box, nullptr);
    const auto* inventory = box->GetComponent<StorageBoxInventory>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_GT(inventory->storageBoxList.size(), 0u);
    ASSERT_NE(inventory->storageBoxInventoryItem.Get(), nullptr);
    const auto* item = inventory->storageBoxInventoryItem->GetComponent<InventoryItemDescription>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemType, "StorageBox");
    ASSERT_NE(lms->storageBoxMenu.Get(), nullptr);
    const auto* screen = lms->storageBoxMenu->GetComponent<StorageBoxScript>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(lms->storageBoxMenu->activeSelf()) << "hidden as the day starts";
    // The screen must offer at least as many slots as the box holds, or items in the last ones
    // couldn't be reached. The number of slot objects must then equal the stated maximum exactly,
    // as for the bag below.
    EXPECT_GE(size_t(screen->maxBoxSize), inventory->storageBoxList.size());
    EXPECT_EQ(screen->storageBoxSlots.size(), size_t(screen->maxBoxSize));
    // 40 is the largest bag, so the same screen serves a player with any bag size.
    EXPECT_GE(screen->maxInventorySize, 40);
    EXPECT_EQ(screen->inventorySlots.size(), size_t(screen->maxInventorySize));
    EXPECT_EQ(screen->boxContainer->name, "StorageBoxContainer");
}

// The first week is told: a narration on each of its days, short enough for one panel, and the farm's
// tutorial spot gives seeds of the first season on day 1, with its hint showing them.
TEST_F(MainLevelSceneTest, TheFirstWeekIsNarratedAndTheFirstDayGivesSeeds) {
    const auto* narration = scene->FindWithTag("LevelManager")->GetComponent<NarrationScript>();
    ASSERT_NE(narration, nullptr);
    // The two lists are parallel: the text at an index belongs to the day at the same index.
    ASSERT_EQ(narration->daysForNarration.size(), narration->narrationDetails.size());
    for (int day = 1; day <= 7; ++day)
        EXPECT_NE(std::find(narration->daysForNarration.begin(), narration->daysForNarration.end(), day),
                  narration->daysForNarration.end())
            << "day " << day;
    // size() counts bytes, so a letter outside ASCII uses up more than one of the 240.
    for (const std::string& words : narration->narrationDetails) EXPECT_LE(words.size(), 240u) << words;
    ASSERT_NE(narration->narrationText.Get(), nullptr);
    ASSERT_NE(narration->narrationObjectCanvasGroup.Get(), nullptr);
    ASSERT_NE(narration->tapNextTextObject.Get(), nullptr);

    GameObject* farmSpot = scene->Find("Markers/FarmTutorial");
    ASSERT_NE(farmSpot, nullptr);
    const auto* tutorial = farmSpot->GetComponent<TutorialScript>();
    ASSERT_NE(tutorial, nullptr);
    const auto first = std::find(tutorial->daysForTut.begin(), tutorial->daysForTut.end(), 1);
    ASSERT_NE(first, tutorial->daysForTut.end());
    // The index of day 1 is used for the gift and for the hint as well, since the three lists
    // belong together. at() throws if one of them is too short, which fails the test instead of
    // reading past the end.
    const size_t k = size_t(first - tutorial->daysForTut.begin());
    const auto* gift = tutorial->inventoryObjects.at(k)->GetComponent<InventoryItemDescription>();
    EXPECT_EQ(gift->itemType, "Seeds");
    EXPECT_EQ(tutorial->tutorialObjects.at(k)->GetComponent<SpriteRenderer>()->sprite, gift->itemSprite);
}

TEST_F(MainLevelSceneTest, TheCoinPictureIsUsedWhenTheArtHasOne) {
    GameObject* icon = scene->Find("HUD/GoldPanel/CoinIcon");
    ASSERT_NE(icon, nullptr);
    // Find gives null when the art has no coin, and the icon must then be empty as well, so the
    // check holds with and without the picture.
    EXPECT_EQ(icon->GetComponent<Image>()->sprite, assets_->sprites.Find("ui/coin"));
}

TEST_F(MainLevelSceneTest, ANewGameStartsWithTheToolsAndTheSeasonsSeedsInATenSlotBag) {
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    ASSERT_EQ(player->inventorySize, 10);
    // The list always has one entry per slot, with unset references for the empty ones, which the
    // loop passes over.
    ASSERT_EQ(player->inventoryList.size(), 10u);
    std::vector<std::string> types;
    for (const Ref<GameObject>& slot : player->inventoryList) {
        if (!slot) continue;
        // What lies in the bag is an object of its own but switched off, so it isn't drawn or
        // updated in the level.
        EXPECT_FALSE(slot->activeSelf()) << slot->name;
        const auto* record = slot->GetComponent<InventoryItemDescription>();
        EXPECT_GE(record->itemCount, 1) << slot->name;
        types.push_back(record->itemType);
        if (const auto* seeds = slot->GetComponent<SeedsScript>()) {
            // Seeds in the starting bag must suit the season the level begins in, so changing the
            // first season means changing the packets too.
            EXPECT_EQ(seeds->season, lms->weatherLMS) << slot->name;
        }
    }
    // Empty slots were left out above, so these are the first four items in bag order and not
    // necessarily the first four slots.
    EXPECT_EQ(std::vector<std::string>(types.begin(), types.begin() + 4),
              (std::vector<std::string>{"Hoe", "WateringCan", "Axe", "Pick"}));
    EXPECT_GE(std::count(types.begin(), types.end(), "Seeds"), 1);
    EXPECT_LT(types.size(), 10u) << "room left to pick things up";
    EXPECT_EQ(player->currentEquipedItem, PlayerScript::kNothingEquipped);
}

TEST_F(MainLevelSceneTest, TheEquipmentHasItsIconItsBarAndItsCloud) {
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    ASSERT_TRUE(player->equippedIcon);
    EXPECT_EQ(player->equippedIcon->gameObject().parent(), &player->gameObject());
    ASSERT_TRUE(player->energyBar);
    EXPECT_EQ(player->energyBar->fillMethod, Image::Fill::Horizontal);
    EXPECT_TRUE(player->inventoryInstantiatePosition);
    ASSERT_TRUE(player->instantiatedObjectMessage);
    const GameObject& cloud = *player->instantiatedObjectMessage;
    EXPECT_TRUE(cloud.isTemplate());
    EXPECT_NE(cloud.GetComponent<MoveObjectScript>(), nullptr);
    ASSERT_NE(cloud.Child(0), nullptr);
    ASSERT_NE(cloud.Child(0)->Child(1), nullptr);
    // The label is reached by position: the second child of the cloud's first child. Reordering
    // the children of the template breaks this even if nothing is removed.
    EXPECT_NE(cloud.Child(0)->Child(1)->GetComponent<Label>(), nullptr);
    EXPECT_GT(player->playerMaxEnergy, 0);
    // A new game starts with full energy. The costs below must be above zero, or a tool could be
    // used without end.
    EXPECT_EQ(player->playerCurrentEnergy, player->playerMaxEnergy);
    for (float cost : {player->hoeEnergyCost, player->wateringEnergyCost, player->axeEnergyCost,
                       player->pickEnergyCost, player->energyPotionPts})
        EXPECT_GT(cost, 0);
}

// What the player puts down, and the save makes again, is a copy of these templates: tagged as the
// pick and the arrival look for it, solid on its own cell only, taken back by any pick and by nothing
// else, and drawn.
TEST_F(MainLevelSceneTest, EveryPlaceableItemPutsDownATemplateThatThePickTakesBack) {
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    const auto* save = lms->gameObject().GetComponent<LMSSave>();
    struct Placeable {
        const char* itemType;
        // Pointers to members let one loop read a different field of the player and of the save
        // for each kind. A new placeable needs a row with both fields, and a missing one goes
        // unnoticed here.
        Ref<GameObject> PlayerScript::*object;
        Ref<GameObject> LMSSave::*saved;
        const char* tag;
    };
    const Placeable placeables[] = {
        {"Torch", &PlayerScript::torchObject, &LMSSave::torchTemplate, "Torch"},
        {"StorageBox", &PlayerScript::storageBoxObject, &LMSSave::storageBoxTemplate, "StorageBox"},
        {"Cauldron", &PlayerScript::cauldronObject, &LMSSave::cauldronTemplate, "CraftingEquipment"},
        {"BrewingBarrel", &PlayerScript::brewingBarrelObject, &LMSSave::brewingBarrelTemplate,
         "CraftingEquipment"},
    };
    const nlohmann::json catalogue = Catalogue();
    std::vector<std::string> picks, otherTools;
    std::set<std::string> types;
    for (const auto& item : catalogue["items"]) {
        types.insert(item["itemType"].get<std::string>());
        if (item["category"] != "tools") continue;
        (item["itemType"] == "Pick" ? picks : otherTools).push_back(item["itemName"]);
    }
    ASSERT_FALSE(picks.empty());
    // The centre of cell (20, 40). This spot and its four neighbours have to be open on the
    // level's map, or the checks below would find something that wasn't placed by the test.
    const Vector3 cell{20.5f, 40.5f, 0};
    for (const Placeable& p : placeables) {
        SCOPED_TRACE(p.itemType);
        EXPECT_TRUE(types.count(p.itemType)) << "the catalogue sells it";
        const GameObject* placeable = (player->*p.object).Get();
        ASSERT_NE(placeable, nullptr);
        EXPECT_TRUE(placeable->isTemplate());
        // The item in the bag and the object on the ground are two templates. Mixing them up would
        // put an item without collider or handshake into the world.
        EXPECT_NE(placeable, items->InventoryGetItem(p.itemType)) << "not the bag's item of that name";
        EXPECT_EQ(placeable, (save->*p.saved).Get()) << "the next morning makes it again from the same";
        EXPECT_EQ(placeable->tag, p.tag);
        ASSERT_NE(placeable->GetComponent<SpriteRenderer>(), nullptr);
        EXPECT_NE(placeable->GetComponent<SpriteRenderer>()->sprite, nullptr);
        const auto* handshake = placeable->GetComponent<InteractScript>();
        ASSERT_NE(handshake, nullptr);
        for (const std::string& pick : picks) EXPECT_TRUE(handshake->Accepts(pick)) << pick;
        for (const std::string& tool : otherTools) EXPECT_FALSE(handshake->Accepts(tool)) << tool;
        GameObject& placed = scene->Instantiate(*placeable, cell);
        EXPECT_EQ(player->CheckAndGetInteractableObject(cell, p.tag), &placed);
        // Each neighbour's centre is one unit away, and false is the answer for a free cell here.
        // A collider reaching beyond its own cell would block the cells around it.
        for (const Vector2 side : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
            EXPECT_FALSE(
                player->CheckForEmptySpace(cell + Vector3{side.x, side.y, 0}, {"Player", "Untagged"}))
                << "a neighbour cell stays free";
        // A frame follows so that the object is gone before the next kind is put on the same cell,
        // where the search by tag could otherwise find the old one.
        scene->Destroy(&placed);
        engine.Frame(1.0f / 60);
    }
}

// The cauldron and the barrel cook what their recipes list, show it through their animations, and give
// their product; each is picked up as the catalogue's item of its kind.
TEST_F(MainLevelSceneTest, TheCraftingEquipmentWorksItsRecipesAndShowsWorkingAndDone) {
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    const struct {
        const char* kind;
        Ref<GameObject> PlayerScript::*object;
        const char* looks;
    } pieces[] = {{"Cauldron", &PlayerScript::cauldronObject, "object/cauldron_"},
                  {"BrewingBarrel", &PlayerScript::brewingBarrelObject, "object/barrel_"}};
    const Vector3 cell{20.5f, 40.5f, 0};
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.kind);
        const GameObject* piece = (player->*p.object).Get();
        ASSERT_NE(piece, nullptr);
        const auto* recipes = piece->GetComponent<CraftingObjectScript>();
        ASSERT_NE(recipes, nullptr);
        EXPECT_EQ(recipes->typeOfCraftingObject, p.kind);
        EXPECT_EQ(recipes->craftingEquipmentOriginalItem.Get(), items->InventoryGetItem(p.kind));
        ASSERT_FALSE(recipes->inputNames.empty());
        // Input, output and time at the same index make one recipe, so a recipe is added to all
        // three lists.
        ASSERT_EQ(recipes->outputObjects.size(), recipes->inputNames.size());
        for (size_t i = 0; i < recipes->inputNames.size(); ++i) {
            EXPECT_NE(items->InventoryGetItem(recipes->inputNames[i]), nullptr) << recipes->inputNames[i];
            EXPECT_NE(recipes->outputObjects[i].Get(), nullptr) << recipes->inputNames[i];
            EXPECT_GT(recipes->craftingTimeList[i], 0) << recipes->inputNames[i];
        }
        auto& placed = *scene->Instantiate(*piece, cell).GetComponent<CraftingObjectScript>();
        const auto Shows = [&placed]() {
            return placed.gameObject().GetComponent<SpriteRenderer>()->sprite->name;
        };
        engine.Frame(1.0f / 60);
        EXPECT_EQ(Shows().rfind(std::string(p.looks) + "idle/", 0), 0u) << Shows();
        // The test sets the state by hand instead of handing over an ingredient: occupied with
        // minutes left means working, occupied with none left means done.
        placed.isOccupied = true;
        placed.craftingMinuteCounter = recipes->craftingTimeList[0];
        // Two frames are run after each change, which gives the script time to pass the new state
        // to the animator and the animator time to show its picture.
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
        EXPECT_EQ(Shows().rfind(std::string(p.looks) + "busy/", 0), 0u) << Shows();
        placed.craftingMinuteCounter = 0;
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
        EXPECT_EQ(Shows().rfind(std::string(p.looks) + "done/", 0), 0u) << Shows();
        const std::string product = recipes->outputObjects[0]->name;
        placed.PushOutCraftedItem();
        // The product is expected at the end of the scene's list, where the newest object stands.
        // Anything else created by the same call after it would make this fail.
        EXPECT_EQ(scene->objects().back()->name, product);
        scene->Destroy(&placed.gameObject());
        engine.Frame(1.0f / 60);
    }
}

TEST_F(MainLevelSceneTest, APlacedTorchIsDarkByDayAndGlowsWithItsFlameAtNight) {
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    ASSERT_NE(player->torchObject.Get(), nullptr);
    auto& torch = *scene->Instantiate(*player->torchObject, {20.5f, 40.5f, 0}).GetComponent<TorchScript>();
    EXPECT_EQ(torch.torchInventoryItem.Get(), items->InventoryGetItem("Torch"));
    ASSERT_NE(torch.torchLight.Get(), nullptr);
    // The copy's reference must have been redirected to its own child. If it still pointed at the
    // template's light, all torches would share one that isn't in the level.
    EXPECT_EQ(torch.torchLight->parent(), &torch.gameObject()) << "its own light, not the template's";
    const auto* light = torch.torchLight->GetComponent<Light2D>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->lightType, Light2D::Kind::Point);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(torch.torchLight->activeSelf());
    // Night is set directly through the light index instead of running the clock. The light has
    // been seen switched off in the frame before, so what follows is a real change.
    lms->currentLightIndex = 5;
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(torch.torchLight->activeSelf());
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    const auto* flame = torch.torchLight->GetComponent<SpriteRenderer>();
    ASSERT_NE(flame->sprite, nullptr);
    EXPECT_EQ(flame->sprite->name.rfind("object/torch_flame/", 0), 0u);
    // The order is compared and not fixed, since both sprites are placed by the same object and
    // only which one lies on top matters.
    EXPECT_GT(flame->sortingOrder, torch.gameObject().GetComponent<SpriteRenderer>()->sortingOrder)
        << "the flame draws over its torch";
}

TEST_F(MainLevelSceneTest, EveryTrapSpotOfThePierCatchesFromThreeListsOfFourFish) {
    const std::vector<GameObject*> spots = scene->FindGameObjectsWithTag("FishTrapObject");
    ASSERT_EQ(spots.size(), 6u);
    for (const GameObject* spot : spots) {
        SCOPED_TRACE(spot->name);
        const auto* trap = spot->GetComponent<FishTrapScript>();
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->currentStatus, "Empty");
        ASSERT_NE(trap->pParent.Get(), nullptr);
        EXPECT_EQ(trap->pParent->gameObject().name, "PierArea");
        ASSERT_EQ(trap->statusSprites.size(), 7u);
        // The first six pictures have to exist, while the seventh is empty on purpose. The
        // position in this list is its meaning, so none may be removed or moved.
        for (size_t i = 0; i < 6; ++i) EXPECT_NE(trap->statusSprites[i], nullptr) << i;
        EXPECT_EQ(trap->statusSprites[6], nullptr) << "a free spot seen from afar shows nothing";
        EXPECT_EQ(trap->fishTrapTemplate.Get(), items->InventoryGetItem("FishTrap"));
        std::set<std::string> fish;
        for (const auto* list : {&trap->basicFishes, &trap->mediumFishes, &trap->rareFishes}) {
            ASSERT_EQ(list->size(), 4u);
            for (const Ref<GameObject>& f : *list) {
                ASSERT_NE(f.Get(), nullptr);
                EXPECT_EQ(f.Get(), items->InventoryGetItem(f->name)) << f->name;
                fish.insert(f->name);
            }
        }
        // Three lists of four give twelve names only if no fish appears twice, within a list or
        // across them. The set would swallow a repeated name and come out smaller.
        EXPECT_EQ(fish.size(), 12u) << "each fish in one place of one list";
    }
}

}  // namespace
}  // namespace furrow
