// Wood and stone on the main level, headless, in one day and the next morning: a grown farm tree felled
// with the stone axe (ten strikes, the fall, the wood flying into the bag), a normal stone rock and a
// hard coal rock broken with the stone pick in the quarry, then a night's sleep: the felled tree is not
// saved and the quarry is full again. The run first looks where the new game put its trees and rocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ScenarioRun.hpp"
#include "platform/Math.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

constexpr long kEveningFrames = 620;  // the evening fade and the reload into the next morning
// Where the player comes in from the house and from the farm (the arrivals of the doors).
constexpr Vector2 kFarmArrival{19.5f, 51.5f};
constexpr Vector2 kQuarryArrival{21.5f, 16.5f};
// Frames for a walk across a place and a swing, and for one more swing from where the player stands.
constexpr long kWalkAndSwing = 240;
constexpr long kSwing = 80;

struct Place {
    std::string name;
    float x = 0, y = 0;
    int dayOfPlanting = 0;  // trees only
};

class WoodAndStoneScenario : public ::testing::Test {
protected:
    json DumpNow(const std::string& name) {
        const std::string file = run.File(name + ".json");
        EXPECT_TRUE(run.Continue(Parse(std::to_string(Frame()) + " dump " + file + "\n"), 1));
        return ScenarioRun::ReadDump(file);
    }
    long Frame() const { return long(run.engine()->time.frameCount); }
    static Script Parse(const std::string& text) {
        Script script;
        std::string error;
        EXPECT_TRUE(Script::Parse(text, "wood and stone", script, error)) << error;
        return script;
    }
    // Plays `lines`, each "OFFSET COMMAND" from now, for `frames` frames.
    void Play(const std::vector<std::pair<long, std::string>>& lines, long frames) {
        std::string text;
        for (const auto& [offset, command] : lines)
            text += std::to_string(Frame() + offset) + " " + command + "\n";
        ASSERT_TRUE(run.Continue(Parse(text), frames));
    }
    // Taps the place `strikes` times: the first tap walks up to it and swings, each later one swings.
    void Strike(const Place& at, int strikes) {
        const std::string tap = "tap-world " + std::to_string(at.x) + " " + std::to_string(at.y);
        std::vector<std::pair<long, std::string>> taps{{10, tap}};
        for (int i = 1; i < strikes; ++i) taps.push_back({kWalkAndSwing + kSwing * (i - 1), tap});
        Play(taps, kWalkAndSwing + kSwing * strikes + 60);
    }
    // Goes to the place's area, the camera with it, and takes the tool in that sidebar slot.
    void GoTo(const char* arrival, const char* area, int slot) {
        Play({{0, std::string("set Player:position=") + arrival},
              {0, std::string("set CameraRig:VirtualCamera.confiner=\"Areas/") + area + "\""},
              {5, "press HUD/Sidebar/Viewport/Container/Slot" + std::to_string(slot)}},
             10);
    }

    static std::vector<Place> Tagged(const json& dump, const std::string& tag,
                                     const std::string& under = "") {
        std::vector<Place> found;
        for (const json& o : dump["objects"]) {
            if (o["tag"] != tag || !o["active"].get<bool>()) continue;
            const std::string path = o["path"];
            if (!under.empty() && path.rfind(under + "/", 0) != 0) continue;
            Place p{o["name"], o["position"][0], o["position"][1]};
            if (o["components"].contains("TreeScript"))
                p.dayOfPlanting = o["components"]["TreeScript"]["dayOfPlanting"];
            found.push_back(p);
        }
        return found;
    }
    // The place of that name (any name when empty) nearest to `to`.
    static const Place* Nearest(const std::vector<Place>& places, const std::string& name, Vector2 to) {
        const Place* best = nullptr;
        float bestDistance = 0;
        for (const Place& p : places) {
            if (!name.empty() && p.name != name) continue;
            const float d = std::hypot(p.x - to.x, p.y - to.y);
            if (!best || d < bestDistance) best = &p, bestDistance = d;
        }
        return best;
    }
    // The hits the tree or rock standing there has taken; -1 when none stands there.
    static int Hits(const json& dump, const Place& at) {
        for (const json& o : dump["objects"]) {
            if (!o["active"].get<bool>() || std::abs(o["position"][0].get<float>() - at.x) > 0.01f ||
                std::abs(o["position"][1].get<float>() - at.y) > 0.01f)
                continue;
            if (o["components"].contains("TreeScript"))
                return o["components"]["TreeScript"]["treeHitCounter"];
            if (o["components"].contains("RockObjScript"))
                return o["components"]["RockObjScript"]["rockHitCounter"];
        }
        return -1;
    }
    static bool StandsAt(const json& dump, const std::string& tag, const Place& at) {
        for (const Place& p : Tagged(dump, tag))
            if (std::abs(p.x - at.x) < 0.01f && std::abs(p.y - at.y) < 0.01f) return true;
        return false;
    }
    // The units of an item in the bag (its stacks are hidden objects of the item's name at the root) and
    // lying in the world.
    static int InBag(const json& dump, const std::string& item) {
        int units = 0;
        for (const json& o : dump["objects"])
            if (o["path"] == item && !o["active"].get<bool>())
                units += o["components"]["InventoryItemDescription"]["itemCount"].get<int>();
        return units;
    }
    static int Lying(const json& dump, const std::string& item) {
        int n = 0;
        for (const json& o : dump["objects"])
            if (o["path"] == item && o["active"].get<bool>()) ++n;
        return n;
    }

    ScenarioRun run;
};

TEST_F(WoodAndStoneScenario, AFarmTreeFallsToTheAxeRocksBreakByGradeAndTheQuarryIsFullTheNextMorning) {
    ASSERT_TRUE(run.Play("MainLevel", "", 2));
    const json morning = DumpNow("morning");
    const std::vector<Place> farmTrees = Tagged(morning, "Tree", "FarmTreePlaces");
    ASSERT_GE(farmTrees.size(), 5u) << "a new game scatters the farm's trees";
    // The ones nearest where the player comes in, so the taps land on them in view.
    const Place tree = *Nearest(farmTrees, "", kFarmArrival);
    const std::vector<Place> rocks = Tagged(morning, "RockObject", "QuarryPlaces");
    const Place* stone = Nearest(rocks, "NormalStoneRock", kQuarryArrival);
    const Place* coal = Nearest(rocks, "HardCoalRock", kQuarryArrival);
    ASSERT_TRUE(stone && coal) << "the quarry's most frequent kinds";

    // Ten strikes of the stone axe fell a grown tree; its ten to fourteen logs fly into the bag.
    GoTo("[19.5, 51.5, 0]", "Farm", 2);
    Strike(tree, 9);
    EXPECT_EQ(Hits(DumpNow("nine"), tree), 9) << "nine strikes leave it standing";
    Strike(tree, 1);
    const json felled = DumpNow("felled");
    EXPECT_FALSE(StandsAt(felled, "Tree", tree));
    EXPECT_GE(InBag(felled, "Wood"), 10);
    EXPECT_LT(InBag(felled, "Wood"), 15);
    EXPECT_EQ(Lying(felled, "Wood"), 0);

    // The stone pick breaks a normal stone rock in two strikes and a hard coal rock in five.
    GoTo("[21.5, 16.5, 0]", "Quarry", 3);
    Strike(*stone, 1);
    EXPECT_EQ(Hits(DumpNow("stone1"), *stone), 1);
    Strike(*stone, 1);
    Strike(*coal, 4);
    EXPECT_EQ(Hits(DumpNow("coal4"), *coal), 4);
    Strike(*coal, 1);
    const json broken = DumpNow("broken");
    EXPECT_FALSE(StandsAt(broken, "RockObject", *stone));
    EXPECT_FALSE(StandsAt(broken, "RockObject", *coal));
    EXPECT_GE(InBag(broken, "Stone"), 1);
    EXPECT_LE(InBag(broken, "Stone"), 2);
    EXPECT_EQ(InBag(broken, "Coal"), 4) << "a hard rock drops four";
    EXPECT_EQ(Tagged(broken, "RockObject").size(), rocks.size() - 2);

    // To bed: the day's farm trees are saved without the felled one, and come back in the morning; the
    // quarry is laid out afresh.
    Play({{0, "set Player:position=[66.5, 26.5, 0]"}, {20, "press HUD/SleepConfirmation/Yes"}},
         20 + kEveningFrames + 90);
    const json next = DumpNow("next");
    EXPECT_EQ(ScenarioRun::Fields(next, "LevelManager", "LevelManagerScript")["totalDayCount"], 2);
    const std::string saved = next["settings"]["FarmTrees"];
    EXPECT_EQ(std::count(saved.begin(), saved.end(), ';') + 1, long(farmTrees.size()) - 1) << saved;
    for (const Place& p : farmTrees) {
        if (p.x == tree.x && p.y == tree.y) continue;
        EXPECT_TRUE(StandsAt(next, "Tree", p)) << p.x << "," << p.y;
    }
    // Saplings may sprout overnight on a farm short of trees, on the felled one's place too.
    for (const Place& p : Tagged(next, "Tree", "FarmTreePlaces")) {
        if (p.x != tree.x || p.y != tree.y) continue;
        EXPECT_EQ(p.dayOfPlanting, 2) << "a sapling";
    }
    EXPECT_GE(Tagged(next, "RockObject", "QuarryPlaces").size(), 10u);
}

}  // namespace
}  // namespace furrow
