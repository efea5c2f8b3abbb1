// A new game's bag on the real level, headless: the kit brings the seeds of the season the first
// morning is in, read from the calendar the save holds (a new game's, or one set by hand, as the
// README's pictures are made), also when that morning opens a new season.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using testing::ScenarioRun;

struct Calendar {
    const char* season;  // the stored season; null stores no calendar at all
    int day;             // the day that ended last
};

struct Morning {
    std::string season;
    std::vector<std::string> seeds;  // the kit's seeds in the bag, in slot order
};

Morning FirstMorning(const Calendar& saved) {
    ScenarioRun run;
    if (saved.season) {
        run.store()->SetString("WeatherIndex", saved.season);
        run.store()->SetInt("CurrentDay", saved.day);
    }
    Morning seen;
    if (!run.Play("MainLevel", "", 2)) return seen;
    const Scene& scene = *run.engine()->activeScene();
    seen.season = scene.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>()->weatherLMS;
    const ItemStacks::List& bag = scene.FindWithTag("Player")->GetComponent<PlayerScript>()->inventoryList;
    for (size_t i = 0; i < bag.size(); ++i)
        if (const InventoryItemDescription* s = ItemStacks::StackAt(bag, i); s && s->itemType == "Seeds")
            seen.seeds.push_back(s->itemName);
    return seen;
}

TEST(StarterKitScenario, TheKitBringsTheSeedsOfTheSeasonTheFirstMorningIsIn) {
    const struct {
        Calendar saved;
        Morning expected;
    } kCases[] = {
        {{nullptr, 0}, {"Summer", {"TomatoSeeds", "PotatoSeeds"}}},
        {{"Winter", 3}, {"Winter", {"CarrotSeeds", "GarlicSeeds"}}},
        {{"Monsoon", 10}, {"Monsoon", {"RiceSeeds", "ChilliSeeds"}}},
        {{"Summer", 28}, {"Monsoon", {"RiceSeeds", "ChilliSeeds"}}},
        {{"Winter", 28}, {"Summer", {"TomatoSeeds", "PotatoSeeds"}}},
    };
    for (const auto& c : kCases) {
        const std::string saved = c.saved.season
                                      ? std::string(c.saved.season) + " day " + std::to_string(c.saved.day)
                                      : "a new game";
        const Morning seen = FirstMorning(c.saved);
        EXPECT_EQ(seen.season, c.expected.season) << saved;
        EXPECT_EQ(seen.seeds, c.expected.seeds) << saved;
    }
}

}  // namespace
}  // namespace furrow
