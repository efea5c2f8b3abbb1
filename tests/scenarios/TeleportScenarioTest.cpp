// The ways between places on the real level, headless: the day starts in the house; the farmer walks
// out through the door and back in, then through every gate of the farm and back. Each step taps the
// teleport's cell and plays until the fade is over, watching the fade as it goes, and dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioRun.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// One walk through a teleport: where the farmer stands first (empty: where the last walk left it),
// the teleport it taps and what the far side should be.
struct Way {
    std::string startAt;   // an object whose position the farmer is put at first
    std::string teleport;  // tapped: "Teleports/<name>"
    std::string placeName;
    std::string arrival;  // "Teleports/<name>"
    // Compared with playerIsOnFarm and playerIsInHouse in the dump. Both are false for the forest,
    // the quarry and the market, which are neither farm nor house.
    bool onFarm, inHouse;
};

// The rows are played in this order in one run, and a row with an empty startAt begins where the
// row before it ended. FarmToForest leaves the farmer at ForestFromFarm, for example, and
// ForestToFarm walks on from there, so such a pair must stay together. The row's index also picks
// its entry in `seen` and its dump file.
const std::vector<Way> kWays{
    {"", "HouseToFarm", "Farm", "FarmFromHouse", true, false},
    {"", "FarmToHouse", "House", "HouseFromFarm", false, true},
    {"", "HouseToFarm", "Farm", "FarmFromHouse", true, false},
    {"FarmFromForest", "FarmToForest", "Forest", "ForestFromFarm", false, false},
    {"", "ForestToFarm", "Farm", "FarmFromForest", true, false},
    {"FarmFromQuarry", "FarmToQuarry", "Quarry", "QuarryFromFarm", false, false},
    {"", "QuarryToFarm", "Farm", "FarmFromQuarry", true, false},
    {"FarmFromMarket", "FarmToMarket", "Market", "MarketFromFarm", false, false},
    {"", "MarketToFarm", "Farm", "FarmFromMarket", true, false},
};

// What one walk showed while it played.
struct Seen {
    // The label's text on a frame where the fade is fully opaque. It stays empty if no such frame
    // was seen, and Walk also reads it as the sign that black has been reached.
    std::string nameWhileBlack;
    // Set when the farmer is at the arrival before any black frame has given a name.
    bool movedBeforeBlack = false;
    bool faded = false;
    // Frames on which the fade was active, so fading in, full black and fading out are counted
    // together.
    int framesOfFade = 0;
    json after;  // the dump once the fade is over
};

// The walks are long, so the suite plays them once in SetUpTestSuite and keeps what they showed.
// The tests read those records and don't play on, which lets them run in any order.
class TeleportScenario : public ::testing::Test {
protected:
    // The most frames one walk may take from the tap to the end of its fade. When it runs out,
    // Walk still dumps and returns, and the tests report what is missing.
    static constexpr int kWalkLimit = 1500;

    static void SetUpTestSuite() {
        run = new ScenarioRun;
        seen = new std::vector<Seen>;
        // Three frames are played so that the dump asked for at frame 1 is written before it is
        // read. It has to come before the walks, which move the farmer out of the house.
        ASSERT_TRUE(run->Play("MainLevel", "1 dump " + run->File("morning.json") + "\n", 3));
        morning = new json(ScenarioRun::ReadDump(run->File("morning.json")));
        for (size_t i = 0; i < kWays.size(); ++i) seen->push_back(Walk(kWays[i], int(i)));
    }
    static void TearDownTestSuite() {
        delete morning;
        delete seen;
        delete run;
    }

    static Scene& Level() { return *run->engine()->activeScene(); }
    static long Frame() { return long(run->engine()->time.frameCount); }
    // Parses the lines and plays them from the current frame on. A parse error is recorded with
    // EXPECT because the fatal ASSERT macros need a function that returns void.
    static bool Play(const std::string& lines, long frames) {
        Script script;
        std::string error;
        EXPECT_TRUE(Script::Parse(lines, "teleports", script, error)) << error;
        return run->Continue(std::move(script), frames);
    }

    // Plays one row: places the farmer if asked, taps the teleport, then steps one frame at a time
    // to watch the fade, and dumps when it has ended. It leaves the farmer on the far side for the
    // next row.
    static Seen Walk(const Way& way, int index) {
        Seen s;
        GameObject* player = Level().FindWithTag("Player");
        if (!way.startAt.empty()) {
            player->SetPosition(Level().Find("Teleports/" + way.startAt)->Position());
            Play("", 3);  // the camera follows and the areas see the farmer
        }
        const Vector3 door = Level().Find("Teleports/" + way.teleport)->Position();
        // Script lines carry absolute frame numbers, so a command for now is stamped with the
        // current frame and one frame is played to carry it out.
        Play(std::to_string(Frame()) + " tap-world " + std::to_string(door.x) + " " + std::to_string(door.y) +
                 "\n",
             1);
        GameObject* fade = Level().Find("TeleportScreen/Fade");
        // An inactive fade alone can't end the loop, because it is also inactive while the farmer
        // is still walking up. It has to be seen active first.
        for (int i = 0; i < kWalkLimit && !(s.faded && !fade->activeSelf()); ++i) {
            Play("", 1);
            if (!fade->activeSelf()) continue;
            s.faded = true;
            ++s.framesOfFade;
            // Only an alpha of exactly 1 counts as black. At 0.99 the old place could still show
            // through.
            const bool black = fade->GetComponent<CanvasGroup>()->alpha == 1.0f;
            if (black && s.nameWhileBlack.empty())
                s.nameWhileBlack = Level().Find("TeleportScreen/Fade/PlaceName")->GetComponent<Label>()->text;
            const Vector3 arrival = Level().Find("Teleports/" + way.arrival)->Position();
            // The name is taken above, before this check, so a move on the first black frame is
            // allowed. Later, while the fade clears at an alpha of 0.5, say, the name is already
            // set and standing at the arrival is no longer held against the walk.
            if (s.nameWhileBlack.empty() && !black && player->Position() == arrival)
                s.movedBeforeBlack = true;
        }
        const std::string file = run->File("way" + std::to_string(index) + ".json");
        Play(std::to_string(Frame()) + " dump " + file + "\n", 1);
        s.after = ScenarioRun::ReadDump(file);
        return s;
    }

    // Returns the position of the first object with this exact path. A missing object is recorded
    // as a failure and gives a zero vector, so the calling test goes on but can't pass.
    static Vector3 PositionIn(const json& dump, const std::string& path) {
        for (const json& o : dump["objects"])
            if (o["path"] == path) return {o["position"][0], o["position"][1], o["position"][2]};
        ADD_FAILURE() << "no " << path << " in the dump";
        return {};
    }

    static ScenarioRun* run;
    static std::vector<Seen>* seen;
    static json* morning;
};

ScenarioRun* TeleportScenario::run = nullptr;
std::vector<Seen>* TeleportScenario::seen = nullptr;
json* TeleportScenario::morning = nullptr;

TEST_F(TeleportScenario, TheDayStartsInTheHouseBesideTheBedWithTheHouseInView) {
    const Vector3 start = PositionIn(*morning, "Player");
    const Vector3 bed = PositionIn(*morning, "Markers/Bed");
    EXPECT_EQ(start, PositionIn(*morning, "Markers/PlayerStart"));
    // The distances along x and y are added, so a cell straight beside the bed gives 1 and passes,
    // while a diagonal one gives 1 + 1 = 2 and fails.
    EXPECT_LE(std::abs(start.x - bed.x) + std::abs(start.y - bed.y), 1.0f) << "beside the bed";
    EXPECT_EQ(ScenarioRun::Fields(*morning, "CameraRig", "VirtualCamera")["confiner"], "Areas/House");
    EXPECT_FALSE(ScenarioRun::Active(*morning, "TeleportScreen/Fade")) << "the level starts without the fade";
    EXPECT_TRUE(ScenarioRun::Fields(*morning, "Player", "PlayerScript")["playerIsInHouse"]);
    EXPECT_FALSE(ScenarioRun::Fields(*morning, "Player", "PlayerScript")["playerIsOnFarm"]);
}

TEST_F(TeleportScenario, EveryWayFadesToBlackWithThePlaceNameAndMovesTheFarmerOnlyThen) {
    // Fatal on purpose: the loop indexes `seen` by row and would run past its end if the setup had
    // stopped early.
    ASSERT_EQ(seen->size(), kWays.size());
    for (size_t i = 0; i < kWays.size(); ++i) {
        const Way& way = kWays[i];
        SCOPED_TRACE(way.teleport);
        const Seen& s = (*seen)[i];
        EXPECT_TRUE(s.faded) << "tapping the teleport's cell walks onto it and starts the fade";
        EXPECT_EQ(s.nameWhileBlack, way.placeName);
        EXPECT_FALSE(s.movedBeforeBlack);
        EXPECT_GT(s.framesOfFade, 60) << "long enough to read the name";
    }
}

TEST_F(TeleportScenario, AfterEveryWayTheFarmerStandsAtTheArrivalInTheNewPlaceAndTheLevelRuns) {
    for (size_t i = 0; i < kWays.size(); ++i) {
        const Way& way = kWays[i];
        SCOPED_TRACE(way.teleport);
        const json& after = (*seen)[i].after;
        EXPECT_EQ(PositionIn(after, "Player"), PositionIn(after, "Teleports/" + way.arrival));
        const json& player = ScenarioRun::Fields(after, "Player", "PlayerScript");
        EXPECT_EQ(player["playerIsOnFarm"], way.onFarm);
        EXPECT_EQ(player["playerIsInHouse"], way.inHouse);
        EXPECT_TRUE(player["wayPoints"].is_null()) << "the walk of the old place is over";
        EXPECT_FALSE(ScenarioRun::Active(after, "MoveTarget"));
        // placeName serves twice, as the text on the fade and as the name of the area that
        // confines the camera, so the two have to match in the level.
        EXPECT_EQ(ScenarioRun::Fields(after, "CameraRig", "VirtualCamera")["confiner"],
                  "Areas/" + way.placeName);
        EXPECT_FALSE(ScenarioRun::Fields(after, "LevelManager", "LevelManagerScript")["isPaused"]);
        EXPECT_FALSE(ScenarioRun::Active(after, "TeleportScreen/Fade"));
    }
}

}  // namespace
}  // namespace furrow
