/*
 * Checks that a tutorial spot wakes up on its listed days, and that the farmer's touch makes it
 * throw that day's gift, ask for a sound and disappear. Morning loads the scene, sets the day
 * count and then creates the spot from its template, in that order. WalkOnto puts the farmer on
 * the spot and plays the frames in which the contact takes effect. The results are read from the
 * scene's object list and from a log of the sounds requested.
 */
#include "presentation/TutorialScript.hpp"

#include <cmath>
#include <vector>

#include "EffectsFixture.hpp"
#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Collider2D.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

// Records the sound effects asked for.
class SoundLog : public ComponentOf<SoundLog> {
public:
    static constexpr std::string_view kClassName = "SoundLog";
    // One entry for each call, in order, so comparing the whole list checks the number of sounds
    // as well as their indices.
    std::vector<int> played;
    // Offers PlaySFX by name, so a request can reach this log although it is not the game's own
    // sound component.
    void Operations(OperationList& ops) override { ops("PlaySFX", this, &SoundLog::PlaySFX); }
    void PlaySFX(int index) { played.push_back(index); }
};

// A tutorial spot armed on days 1 and 3, with a hint for each (hidden as the data leaves them) and
// gifts of seeds and of fertilizer (a template of two), and the farmer, who walks onto it from two
// cells away. The spot is laid down once the morning has begun, so it reads the day's count.
class TutorialScriptTest : public EffectsFixture {
protected:
    static constexpr float kDt = 1.0f / 60;
    static constexpr Vector3 kSpot{5.5f, 5.5f, 0};
    // Three units to the right of the spot. The farmer's box reaches 0.25 to each side and the
    // spot's area 0.4, so they do not touch at the start.
    static constexpr Vector3 kAway{8.5f, 5.5f, 0};

    TutorialScriptTest() {
        // This just stores the builder. The pointers below stay null until Morning calls Load, so
        // a test must call Morning before WalkOnto or Thrown.
        build = [this](Scene& s) {
            GameObject& manager = s.CreateObject("LevelManager");
            manager.tag = "LevelManager";
            lms = &manager.AddComponent<LevelManagerScript>();
            // Disabled because the tests need it as the holder of totalDayCount, which Morning
            // sets by hand.
            lms->enabled = false;
            sounds = &s.CreateObject("SFXManager").AddComponent<SoundLog>();
            sounds->gameObject().tag = "SFXManager";
            player = &s.CreateObject("Player");
            player->tag = "Player";
            player->SetPosition(kAway);
            player->AddComponent<Rigidbody2D>();
            player->AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
            player->AddComponent<PlayerScript>().enabled = false;
            GameObject& spotTemplate = s.CreateTemplate("TutorialSpot");
            auto& area = spotTemplate.AddComponent<PolygonCollider2D>();
            area.isTrigger = true;
            area.points = {{-0.4f, -0.4f, 0}, {0.4f, -0.4f, 0}, {0.4f, 0.4f, 0}, {-0.4f, 0.4f, 0}};
            auto& tutorial = spotTemplate.AddComponent<TutorialScript>();
            // The days, hints and gifts are matched by index: day 1 goes with entry 0 and day 3
            // with entry 1. A day added here needs an entry in the other two lists at the same
            // place.
            tutorial.daysForTut = {1, 3};
            for (const char* name : {"HintDay1", "HintDay3"}) {
                GameObject& hint = s.CreateTemplate(name, &spotTemplate);
                hint.SetActive(false);
                tutorial.tutorialObjects.emplace_back(&hint);
            }
            // The seeds' own count is 1, so the 10 expected on the first day cannot have come from
            // the template.
            tutorial.inventoryObjects = {Ref<GameObject>(&Item(s, "TomatoSeeds", 1)),
                                         Ref<GameObject>(&Item(s, "Fertilizer", 2))};
            spot = &spotTemplate;
        };
    }
    static GameObject& Item(Scene& s, const std::string& name, int count) {
        GameObject& item = s.CreateTemplate(name);
        auto& record = item.AddComponent<InventoryItemDescription>();
        record.itemName = name;
        record.itemCount = count;
        return item;
    }
    // The spot on total day `day`.
    TutorialScript& Morning(int day) {
        Scene& s = Load();
        lms->totalDayCount = day;
        // No frame follows, so the hint and the area that tests check right away are set up while
        // the spot is being created.
        return *s.Instantiate(*spot, kSpot).GetComponent<TutorialScript>();
    }
    void WalkOnto() {
        player->SetPosition(kSpot);
        Frames(2, kDt);
    }
    // A thrown gift has the same name as its template, so templates are filtered out, as are
    // inactive objects. The scene owns the objects; the pointers are good only as long as it keeps
    // them.
    std::vector<GameObject*> Thrown(const std::string& name) const {
        std::vector<GameObject*> out;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == name && !o->isTemplate() && o->ActiveInHierarchy()) out.push_back(o.get());
        return out;
    }
    static bool HintShown(const TutorialScript& t, size_t k) { return t.tutorialObjects[k]->activeSelf(); }

    LevelManagerScript* lms = nullptr;
    SoundLog* sounds = nullptr;
    GameObject* player = nullptr;
    GameObject* spot = nullptr;
};

TEST_F(TutorialScriptTest, OnAListedDayTheSpotShowsThatDaysHintAndArmsItsArea) {
    TutorialScript& day3 = Morning(3);
    EXPECT_TRUE(day3.polCol->enabled);
    EXPECT_FALSE(HintShown(day3, 0));
    EXPECT_TRUE(HintShown(day3, 1));
}

TEST_F(TutorialScriptTest, OnOtherDaysTheSpotIsInertAndWalkingOntoItDoesNothing) {
    TutorialScript& day2 = Morning(2);
    // Day 2 is not in the list {1, 3}, so the area is off and the walk below finds nothing to
    // trigger.
    EXPECT_FALSE(day2.polCol->enabled);
    EXPECT_FALSE(HintShown(day2, 0));
    EXPECT_FALSE(HintShown(day2, 1));
    WalkOnto();
    EXPECT_TRUE(Thrown("TomatoSeeds").empty());
    EXPECT_TRUE(Thrown("Fertilizer").empty());
    EXPECT_TRUE(day2.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(TutorialScriptTest, TheFirstDaysGiftIsTenUnitsThrownOutOfTheSpotWhichThenGoes) {
    Morning(1);
    WalkOnto();
    const std::vector<GameObject*> seeds = Thrown("TomatoSeeds");
    // One object carrying a count of 10, not ten objects.
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0]->GetComponent<InventoryItemDescription>()->itemCount, 10);
    const auto& flight = *seeds[0]->GetComponent<BezierCurveMovement>();
    EXPECT_EQ(flight.a, (Vector2{kSpot.x, kSpot.y}));
    // A range, not an exact point: with the spot at (5.5, 5.5), x may lie from 4.5 to 6.5 and y
    // from 5 to 6.
    EXPECT_LE(std::abs(flight.c.x - kSpot.x), 1.0f);
    EXPECT_LE(std::abs(flight.c.y - kSpot.y), 0.5f);
    EXPECT_EQ(sounds->played, std::vector<int>{1});
    // The template shares the spot's name and stays, and a destroyed copy may still be listed
    // while it is being removed, so neither counts as a spot left behind.
    for (const auto& o : engine.activeScene()->objects())
        EXPECT_FALSE(o->name == "TutorialSpot" && !o->isTemplate() && !o->IsBeingDestroyed())
            << "the spot is gone";
}

TEST_F(TutorialScriptTest, ALaterGiftKeepsItsTemplatesCount) {
    Morning(3);
    WalkOnto();
    const std::vector<GameObject*> fertilizer = Thrown("Fertilizer");
    ASSERT_EQ(fertilizer.size(), 1u);
    // The raise to 10 belongs to the first day; day 3 picks entry 1 and leaves its count of 2
    // alone.
    EXPECT_EQ(fertilizer[0]->GetComponent<InventoryItemDescription>()->itemCount, 2);
    EXPECT_TRUE(Thrown("TomatoSeeds").empty());
}

TEST_F(TutorialScriptTest, OnlyTheFarmerTakesTheGift) {
    TutorialScript& day1 = Morning(1);
    GameObject& crow = engine.activeScene()->CreateObject("Crow");
    // The crow has a body and box like the farmer's but neither the Player tag nor a PlayerScript,
    // and it gets the same two frames as WalkOnto plays.
    crow.AddComponent<Rigidbody2D>();
    crow.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    crow.SetPosition(kSpot);
    Frames(2, kDt);
    EXPECT_TRUE(Thrown("TomatoSeeds").empty());
    EXPECT_TRUE(day1.gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace furrow
