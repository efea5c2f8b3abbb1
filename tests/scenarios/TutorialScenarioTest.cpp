// The first morning of a new game on the real level, headless: the day opens with the narration,
// which holds the clock until a tap after its wait and then fades; outside, the farm's tutorial spot
// shows its gift, and walking onto it throws out ten seeds that fly into the bag.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using testing::ScenarioRun;

const std::string kPanel = "Narration/Panel";
const std::string kSpot = "Markers/FarmTutorial";

// What one stage showed, copied out of the live scene, because the next stage plays on in that
// same scene and changes it.
struct Seen {
    bool panelShown = false;
    bool paused = false;
    std::string words;
    int minutes = 0;  // minute steps of the clock so far
    bool spotThere = false;
    bool hintShown = false;
    int seeds = 0;  // tomato seeds in the bag
};

// Reads the scene as it stands after the last frame played. The panel, the manager and the player
// are taken as present, while the spot may be gone and is checked for null.
Seen Look(const Scene& scene) {
    Seen seen;
    seen.panelShown = scene.Find(kPanel)->activeSelf();
    seen.words = scene.Find(kPanel + "/Card/Text")->GetComponent<Label>()->text;
    const auto* lms = scene.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
    seen.paused = lms->isPaused;
    seen.minutes = lms->numberOfMinutesPassedInDay;
    const GameObject* spot = scene.Find(kSpot);
    // An object whose destruction is pending can still be found, so it is counted as gone too.
    seen.spotThere = spot && !spot->IsBeingDestroyed();
    seen.hintShown = spot && spot->Child(0) && spot->Child(0)->activeSelf();
    // Adds up the counts of the seed stacks, so the sum holds even if the gift is spread over
    // several slots. Slots without a stack are skipped.
    const ItemStacks::List& bag = scene.FindWithTag("Player")->GetComponent<PlayerScript>()->inventoryList;
    for (size_t i = 0; i < bag.size(); ++i)
        if (const InventoryItemDescription* s = ItemStacks::StackAt(bag, i);
            s && s->itemName == "TomatoSeeds")
            seen.seeds += s->itemCount;
    return seen;
}

class TutorialScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        // Has to be set before the first Play, which starts the day.
        run->narration = true;
        // Each stage has a name, the frame it ends at and the script lines it plays. A line's
        // frame must lie between the end of the stage before and its own end: the press at 400
        // belongs to the stage that runs from 400 to 402.
        const std::pair<const char*, std::pair<long, std::string>> stages[] = {
            {"early", {30, "20 press " + kPanel + "\n"}},  // before the wait is over: ignored
            {"held", {400, ""}},
            {"tapped", {402, "400 press " + kPanel + "\n"}},
            {"faded", {480, ""}},
            {"outside", {520, "480 set Player:position=[18.5, 49.5, 0]\n"}},
            {"gifted", {800, "520 tap-world 15.5 49.5\n"}},
        };
        long frame = 0;
        for (const auto& [name, stage] : stages) {
            const auto& [end, text] = stage;
            Script script;
            std::string error;
            ASSERT_TRUE(Script::Parse(text, name, script, error)) << error;
            // The ends are absolute but Continue takes a number of frames, so "tapped" plays 402 -
            // 400 = 2. The first stage, known by frame 0, loads the level and passes its lines to
            // Play as text.
            const bool played = frame == 0 ? run->Play("MainLevel", text, end)
                                           : run->Continue(std::move(script), end - frame);
            ASSERT_TRUE(played) << name;
            frame = end;
            seen[name] = Look(*run->engine()->activeScene());
        }
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    static inline ScenarioRun* run = nullptr;
    static inline std::map<std::string, Seen> seen;
};

TEST_F(TutorialScenario, TheFirstDayOpensWithItsNarrationAndTheClockHolds) {
    EXPECT_TRUE(seen["early"].panelShown);
    EXPECT_TRUE(seen["early"].paused);
    EXPECT_NE(seen["early"].words.find("Welcome"), std::string::npos) << seen["early"].words;
    EXPECT_TRUE(seen["held"].panelShown) << "a tap before the wait is over is ignored";
    EXPECT_EQ(seen["held"].minutes, 0) << "no minute passes while it is told";
}

TEST_F(TutorialScenario, ATapAfterTheWaitFadesItAndTheDayRuns) {
    // Looked at two frames after the press, when the fade has hardly begun. By frame 480 both the
    // panel and the pause are gone.
    EXPECT_TRUE(seen["tapped"].paused) << "the day holds while it fades";
    EXPECT_FALSE(seen["faded"].panelShown);
    EXPECT_FALSE(seen["faded"].paused);
}

TEST_F(TutorialScenario, TheFarmsSpotShowsItsGiftAndWalkingOntoItGivesTenSeeds) {
    EXPECT_TRUE(seen["outside"].spotThere);
    EXPECT_TRUE(seen["outside"].hintShown);
    // Compared with the count before the walk, so seeds already in the bag don't matter.
    EXPECT_EQ(seen["gifted"].seeds, seen["outside"].seeds + 10);
    EXPECT_FALSE(seen["gifted"].spotThere) << "the spot is gone for the day";
}

}  // namespace
}  // namespace furrow
