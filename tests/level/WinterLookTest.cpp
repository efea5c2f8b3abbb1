// The winter look: tinted water and mountains, the ground's and forest's winter materials and the
// snow cover, and the props' winter pictures and their order against the player.
#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "level/PropsSpriteScript.hpp"
#include "level/WeatherColoursAndMaterials.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {
namespace {

using testing::LevelFixture;

constexpr Color kPlain{1, 1, 1, 1};
constexpr Color kWaterBlue{0.7f, 0.8f, 1, 1};
constexpr Color kMountainBlue{0.85f, 0.9f, 1, 1};

class WinterLookTest : public LevelFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Builds the scene for one season, loads it and runs one frame, so the look scripts have acted
    // before a test reads anything. The season is the only one in the list, so the calendar step
    // of the level's creation cannot lead to a different one.
    void LoadIn(const std::string& season) {
        // season is copied into the lambda because configure stays in the fixture after this
        // call's argument has gone.
        configure = [this, season](LevelManagerScript& m) {
            Scene& s = m.GetScene();
            m.weatherLMS = season;
            m.listOfWeather = {season};
            m.dayLengthOfSeason = 30;
            GameObject& water = s.CreateObject("Water");
            water.AddComponent<Tilemap>().color = kPlain;
            GameObject& mountains = s.CreateObject("Mountains");
            mountains.AddComponent<Tilemap>().color = kPlain;
            GameObject& ground = s.CreateObject("Ground");
            ground.AddComponent<Tilemap>();
            GameObject& forest = s.CreateObject("Forest");
            forest.AddComponent<Tilemap>();
            GameObject& cover = s.CreateObject("SnowCover");
            cover.SetActive(false);
            auto& look = s.CreateObject("WinterLook").AddComponent<WeatherColoursAndMaterials>();
            // The empty reference stands for a slot left unassigned: the script has to get past it
            // and still tint the water. forestMaterial has one too.
            look.waterColour = {&water, Ref<GameObject>()};
            look.mountainColour = {&mountains};
            look.waterBlue = kWaterBlue;
            look.mountainBlue = kMountainBlue;
            look.groundMaterial = {&ground};
            look.forestMaterial = {&forest, Ref<GameObject>()};
            look.groundMat = &snowyGround;
            look.forestMat = &snowyForest;
            look.snowCover = &cover;
            GameObject& prop = s.CreateObject("Bush");
            prop.SetPosition({5, 5, 0});
            bush = &prop.AddComponent<SpriteRenderer>();
            bush->sprite = &summerPicture;
            bush->sortingLayer = "Default";
            prop.AddComponent<PropsSpriteScript>().winterSprite = &winterPicture;
        };
        Load();
        Frames(1);
    }
    // The name must be one of LoadIn's objects with a Tilemap, since neither lookup is checked for
    // null.
    Color Tint(const char* name) const {
        return engine.activeScene()->Find(name)->GetComponent<Tilemap>()->color;
    }
    const Material* MaterialOf(const char* name) const {
        return engine.activeScene()->Find(name)->GetComponent<Tilemap>()->material;
    }

    // Members, not locals of LoadIn, because the scene keeps pointers to them after it returns and
    // the tests compare those addresses.
    Sprite summerPicture, winterPicture;
    Material snowyGround{"snowy ground", {}}, snowyForest{"snowy forest", {}};
    SpriteRenderer* bush = nullptr;
};

TEST_P(WinterLookTest, OnlyWinterChangesTheLook) {
    const std::string season = GetParam();
    LoadIn(season);
    const bool winter = season == "Winter";
    EXPECT_EQ(Tint("Water"), winter ? kWaterBlue : kPlain);
    EXPECT_EQ(Tint("Mountains"), winter ? kMountainBlue : kPlain);
    // LoadIn gives the maps no material, so nullptr means untouched.
    EXPECT_EQ(MaterialOf("Ground"), winter ? &snowyGround : nullptr);
    EXPECT_EQ(MaterialOf("Forest"), winter ? &snowyForest : nullptr);
    // Outside winter the cover is inactive, and Find still has to return it.
    EXPECT_EQ(engine.activeScene()->Find("SnowCover")->activeSelf(), winter);
    EXPECT_EQ(bush->sprite, winter ? &winterPicture : &summerPicture);
}

INSTANTIATE_TEST_SUITE_P(Seasons, WinterLookTest, ::testing::Values("Summer", "Monsoon", "Winter"));

// The player above the prop on the screen stands behind it: the prop is drawn over the player.
TEST_F(WinterLookTest, APropIsDrawnOverThePlayerBehindIt) {
    LoadIn("Summer");
    GameObject& p = *engine.activeScene()->FindWithTag("Player");
    // The prop stands at y 5. A player level with it counts as in front, so 5 gives order 0 just
    // like 4.
    for (const auto& [y, order] : std::vector<std::pair<float, int>>{{6, 1}, {5, 0}, {4, 0}}) {
        p.SetPosition({5, y, 0});
        Frames(1);
        EXPECT_EQ(bush->sortingOrder, order) << "player at y " << y;
    }
    // 7 is neither of the orders given above, and y 6 would give 1 in the Default layer, so a 7
    // that survives shows that the layer is checked.
    bush->sortingLayer = "Objects";
    bush->sortingOrder = 7;
    p.SetPosition({5, 6, 0});
    Frames(1);
    EXPECT_EQ(bush->sortingOrder, 7);  // another layer is left alone
}

}  // namespace
}  // namespace furrow
