/*
 * Plays crops through their days on CropFixture and checks growth, death, ripeness, harvest and
 * the flight of the drop. Morning loads a new scene, Sow or Rebuild puts a crop in it and runs one
 * tick, and Evening adds the growth and returns the values the next Rebuild starts from. A crop
 * reference is therefore good only until the next Morning. The configure hook must be set before
 * Morning, because the template is made during the load. Harvests are judged by counting copies of
 * the harvest templates by name.
 */
#include <string>
#include <vector>

#include "CropFixture.hpp"
#include "platform/Random.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {
namespace {

using testing::CropFixture;

class CropScriptTest : public CropFixture {
protected:
    // Harvests the crop and reports which harvest entry the dropped copy came from, or -1.
    int HarvestIndexDropped(CropScript& c) {
        // Copies from earlier harvests can still lie in the scene, so only a rise over these
        // counts shows what this call dropped. With one Harvest0 there already, a harvest that
        // gives nothing leaves 1 against 1 and the result is -1.
        const int before[3] = {CopiesOf("Harvest0"), CopiesOf("Harvest1"), CopiesOf("Harvest2")};
        c.HarvestTheCrop();
        for (int i = 0; i < 3; ++i)
            if (CopiesOf("Harvest" + std::to_string(i)) > before[i]) return i;
        return -1;
    }
    // A ripe crop on the cell, sown long ago and watered today.
    CropScript& RipeCrop(int day) {
        // Growth day 6 equals the template's cropMaxDay and the last watering is today, so neither
        // age nor dryness holds the crop back. lastDayPicked is left out and keeps its default of
        // 0, never picked.
        return Rebuild({.cropPlantDay = day - 10, .cropGrowthDay = 6, .lastDayWatered = day});
    }
};

// Sow records day 10 as the last watering although the ground is dry. On days 11 and 12 that lies
// one and two days back and the crop lives; on day 13 it lies three days back and the crop is
// dead.
TEST_F(CropScriptTest, ACropNeverWateredLivesTwoMorningsAndIsDeadOnTheThird) {
    Morning(10);
    Saved saved = Evening(Sow());
    for (int day : {11, 12}) {
        SCOPED_TRACE(day);
        Morning(day);
        CropScript& c = Rebuild(saved);
        EXPECT_FALSE(c.killCrop);
        EXPECT_EQ(Shown(c), &day0);
        saved = Evening(c);
    }
    Morning(13);
    CropScript& c = Rebuild(saved);
    EXPECT_TRUE(c.killCrop);
    EXPECT_FALSE(c.isHarvestable);
    EXPECT_EQ(Shown(c), &dead);
    EXPECT_EQ(c.gameObject().GetComponent<SpriteRenderer>()->color, CropScript::kDeadTint);
    EXPECT_EQ(saved.cropGrowthDay, 0) << "a crop that was never watered never grew";
}

// Growth is added in the evening, so a new stage first shows the next morning. Days 10 and 11 are
// watered, growth goes 0, 1, 2, and day 12 opens with stage0; day 12 stays dry and ends at 2
// again.
TEST_F(CropScriptTest, EachWateredDayThatEndsAddsAGrowthDayAndTheSownLookLastsTwoDays) {
    Morning(10);
    CropScript& sown = Sow();
    Water();
    EXPECT_EQ(Shown(sown), &day0);
    Saved saved = Evening(sown);
    EXPECT_EQ(saved.cropGrowthDay, 1);
    Morning(11);
    CropScript& second = Rebuild(saved);
    EXPECT_FALSE(second.isWatered) << "every day starts with dry ground and an unwatered crop";
    Water();
    EXPECT_EQ(Shown(second), &day0);
    saved = Evening(second);
    EXPECT_EQ(saved.cropGrowthDay, 2);
    // Sow had stored day 10, so 11 can only come from the watering on the second day.
    EXPECT_EQ(saved.lastDayWatered, 11);
    Morning(12);
    CropScript& third = Rebuild(saved);
    EXPECT_EQ(Shown(third), &stage0) << "the last stage whose first day is at most 2";
    EXPECT_EQ(Evening(third).cropGrowthDay, 2) << "a day left dry adds nothing";
}

struct StageCase {
    int growthDay;
    const char* shown;
    bool harvestable;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StageCase; otherwise a failure would print the case as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
    *os << "growth day " << c.growthDay;
}

class StageCases : public CropScriptTest, public ::testing::WithParamInterface<StageCase> {};

// Stages start on growth days 2 and 4; the crop is ripe on day 6.
TEST_P(StageCases, ShowTheLastStageReached) {
    const StageCase& c = GetParam();
    Morning(30);
    // Watered the day before, so dryness cannot kill the crop and the growth day alone decides the
    // picture.
    CropScript& growing = Rebuild({.cropPlantDay = 20, .cropGrowthDay = c.growthDay, .lastDayWatered = 29});
    // A null sprite has to stop the test here, because the next line reads its name.
    ASSERT_NE(Shown(growing), nullptr);
    EXPECT_EQ(Shown(growing)->name, c.shown);
    EXPECT_EQ(growing.isHarvestable, c.harvestable);
}

// Each threshold is tried with the day before it: 1 and 2, 3 and 4, 5 and 6. Day 9 shows that a
// crop stays ripe past cropMaxDay.
INSTANTIATE_TEST_SUITE_P(Growth, StageCases,
                         ::testing::Values(StageCase{0, "day0", false}, StageCase{1, "day0", false},
                                           StageCase{2, "stage0", false}, StageCase{3, "stage0", false},
                                           StageCase{4, "stage1", false}, StageCase{5, "stage1", false},
                                           StageCase{6, "ripe", true}, StageCase{9, "ripe", true}));

TEST_F(CropScriptTest, BeforeItsFirstStageDayAGrowingCropKeepsWhatItShows) {
    // The sown look covers growth days 0 and 1 and the first stage now starts on 3, so growth day
    // 2 falls between them and no picture is set.
    configure = [](CropScript& c) { c.growthDays = {3, 4}; };
    Morning(30);
    CropScript& c = Rebuild({.cropPlantDay = 20, .cropGrowthDay = 2, .lastDayWatered = 29});
    EXPECT_EQ(Shown(c), nullptr) << "the template's renderer showed nothing";
}

TEST_F(CropScriptTest, ANewSeasonKillsEveryCropOfAnotherHoweverWellWatered) {
    Morning(29, "Monsoon");
    // The template grows in Summer. This crop is ripe and watered today, so only the season can
    // kill it.
    CropScript& c = RipeCrop(29);
    Water();
    EXPECT_TRUE(c.killCrop);
    EXPECT_FALSE(c.isHarvestable);
    EXPECT_EQ(Shown(c), &dead);
    Morning(30, "summer");
    EXPECT_TRUE(RipeCrop(30).killCrop) << "the season's name is compared exactly";
}

TEST_F(CropScriptTest, ADeadCropStaysDeadAndIsNeverHarvested) {
    Morning(30);
    // Season, growth and watering would all allow a harvest here, so only the saved killCrop flag
    // can prevent it.
    CropScript& c = Rebuild({.cropPlantDay = 20, .cropGrowthDay = 6, .lastDayWatered = 30, .killCrop = true});
    Water();
    EXPECT_TRUE(c.killCrop);
    EXPECT_EQ(HarvestIndexDropped(c), -1);
}

struct PickCase {
    const char* name;
    int day;
    int lastDayPicked;
    int lastDayWatered;
    bool wateredToday;
    const char* shown;
    bool harvestable;
};
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class PickCases : public CropScriptTest, public ::testing::WithParamInterface<PickCase> {};

// A pickable crop picked on day 20 bears again from day 22, on ground watered that day or the day before.
TEST_P(PickCases, BearAgainFromTheSecondDayAfterAPickOnWateredGround) {
    const PickCase& p = GetParam();
    configure = [](CropScript& c) { c.isPickable = true; };
    Morning(p.day);
    CropScript& c = Rebuild({.cropPlantDay = 5,
                             .cropGrowthDay = 6,
                             .lastDayWatered = p.lastDayWatered,
                             .lastDayPicked = p.lastDayPicked});
    if (p.wateredToday) Water();
    Frames(1);
    EXPECT_EQ(Shown(c)->name, p.shown);
    EXPECT_EQ(c.isHarvestable, p.harvestable);
}

// Both conditions count in days. On day 22 a pick on day 20 is two days back, which is enough; a
// watering on day 21 still serves, but one on day 20 does not unless the ground is watered again
// today. With lastDayPicked 0 the pick is long past, so on day 30 watering alone decides: day 29
// gives ripe, day 28 gives picked.
INSTANTIATE_TEST_SUITE_P(
    Picking, PickCases,
    ::testing::Values(PickCase{"PickDay", 20, 20, 20, true, "picked", false},
                      PickCase{"DayAfterWatered", 21, 20, 20, true, "picked", false},
                      PickCase{"SecondDayWateredYesterday", 22, 20, 21, false, "ripe", true},
                      PickCase{"SecondDayWateredToday", 22, 20, 20, true, "ripe", true},
                      PickCase{"SecondDayDry", 22, 20, 20, false, "picked", false},
                      PickCase{"NeverPickedButDryTwoDays", 30, 0, 28, false, "picked", false},
                      PickCase{"NeverPickedWateredYesterday", 30, 0, 29, false, "ripe", true}));

TEST_F(CropScriptTest, AOneTimeCropIsRipeWhateverItsWatering) {
    Morning(30);
    // Two days without water are one short of killing the crop. A pickable crop this dry would
    // show its picked look, but isPickable is not set here.
    CropScript& c = Rebuild({.cropPlantDay = 20, .cropGrowthDay = 6, .lastDayWatered = 28});
    EXPECT_EQ(Shown(c), &ripe);
    EXPECT_TRUE(c.isHarvestable);
}

TEST_F(CropScriptTest, AHarvestDropsTheOrdinaryItemOnPlainGroundAndRemovesAOneTimeCrop) {
    // The random numbers run on from one morning to the next, so twenty harvests meet many
    // different rolls, and none of them may matter on plain ground.
    for (int day = 30; day < 50; ++day) {
        SCOPED_TRACE(day);
        Morning(day);
        CropScript& c = RipeCrop(day);
        EXPECT_EQ(HarvestIndexDropped(c), 0);
        Frames(1);
        EXPECT_EQ(CopiesOf("Crop"), 0);
    }
}

TEST_F(CropScriptTest, FertilisedGroundGivesTheBetterHarvestsOnRollsEightToTen) {
    // Each harvest rolls first, then the drop's flight takes its landing spot and its height.
    Random same(1);
    std::vector<int> expected, dropped;
    for (int day = 30; day < 70; ++day) {
        Morning(day);
        // Each Morning builds new ground, so the flag must be set again every day.
        ground->isFertilized = true;
        CropScript& c = RipeCrop(day);
        // This second generator has to keep step with the game's: one Range and three Values for
        // each harvest. If a harvest took one draw more or fewer, every later roll here would be
        // compared with the wrong one.
        const int roll = same.Range(1, CropScript::kRollEnd);
        for (int i = 0; i < 3; ++i) same.Value();
        expected.push_back(roll == 10 ? 2 : roll >= 8 ? 1 : 0);
        dropped.push_back(HarvestIndexDropped(c));
    }
    EXPECT_EQ(dropped, expected);
    EXPECT_NE(std::count(expected.begin(), expected.end(), 1), 0) << "the seed should show every outcome";
    EXPECT_NE(std::count(expected.begin(), expected.end(), 2), 0);
}

struct RollCase {
    int roll;
    bool fertilized;
    size_t listSize;
    size_t index;
};
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << "roll " << c.roll << (c.fertilized ? " fertilised" : " plain") << " list of " << c.listSize;
}

class RollCases : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollCases, PickTheHarvestEntry) {
    const RollCase& c = GetParam();
    EXPECT_EQ(CropScript::HarvestIndex(c.roll, c.fertilized, c.listSize), c.index);
}

// The fallback goes to the ordinary entry, not to the next best: with two entries a roll of 10
// wants index 2 and gets 0, while a roll of 9 still gets index 1.
INSTANTIATE_TEST_SUITE_P(
    Harvest, RollCases,
    ::testing::Values(RollCase{1, true, 3, 0}, RollCase{7, true, 3, 0}, RollCase{8, true, 3, 1},
                      RollCase{9, true, 3, 1}, RollCase{10, true, 3, 2}, RollCase{8, false, 3, 0},
                      RollCase{10, false, 3, 0},
                      // A list without the better harvests falls back to the ordinary one.
                      RollCase{10, true, 2, 0}, RollCase{9, true, 2, 1}, RollCase{9, true, 1, 0},
                      RollCase{10, true, 1, 0}));

TEST_F(CropScriptTest, AShortHarvestListGivesItsOrdinaryItemOnFertilisedGround) {
    configure = [](CropScript& c) { c.harvestedCropList.resize(1); };
    // One harvest could pass by a low roll alone; thirty make it very likely that rolls of 8 and
    // more meet the one-entry list.
    for (int day = 30; day < 60; ++day) {
        Morning(day);
        ground->isFertilized = true;
        EXPECT_EQ(HarvestIndexDropped(RipeCrop(day)), 0);
    }
}

TEST_F(CropScriptTest, AnEmptyHarvestListDropsNothingAndTheCropIsStillHarvested) {
    configure = [](CropScript& c) { c.harvestedCropList.clear(); };
    Morning(30);
    CropScript& c = RipeCrop(30);
    // The count includes the crop itself, so losing exactly one object means the crop was removed
    // and no item was made.
    const size_t before = engine.activeScene()->objects().size();
    c.HarvestTheCrop();
    Frames(1);
    EXPECT_EQ(engine.activeScene()->objects().size(), before - 1) << "the crop went, nothing came";
}

TEST_F(CropScriptTest, ASecondHarvestOfTheSameCropDropsNothing) {
    for (bool pickable : {false, true}) {
        SCOPED_TRACE(pickable ? "pickable" : "one-time");
        configure = [pickable](CropScript& c) { c.isPickable = pickable; };
        Morning(30);
        CropScript& c = RipeCrop(30);
        // No tick runs between the two harvests, so the one-time crop can still be called the
        // second time and must itself refuse to drop again.
        EXPECT_EQ(HarvestIndexDropped(c), 0);
        EXPECT_EQ(HarvestIndexDropped(c), -1);
        EXPECT_EQ(CopiesOf("Harvest0"), 1);
    }
}

TEST_F(CropScriptTest, APickableCropStaysAndRecordsThePickDay) {
    configure = [](CropScript& c) { c.isPickable = true; };
    Morning(30);
    CropScript& c = RipeCrop(30);
    c.HarvestTheCrop();
    Frames(1);
    EXPECT_EQ(CopiesOf("Crop"), 1);
    EXPECT_EQ(c.lastDayPicked, 30);
    EXPECT_EQ(Shown(c), &picked);
    EXPECT_FALSE(c.isHarvestable);
}

TEST_F(CropScriptTest, TheDropArcsHighAndLandsWithinAUnitSidewaysAndHalfAUnitUpOrDown) {
    Morning(30);
    for (int i = 0; i < 20; ++i) {
        RipeCrop(30).HarvestTheCrop();
        // The harvest makes its drop after the crop was instantiated, so the drop is last in the
        // list; the name check below stops the test if something else was made later.
        const GameObject& drop = *engine.activeScene()->objects().back();  // the newest object
        ASSERT_EQ(drop.name, "Harvest0");
        EXPECT_TRUE(drop.activeSelf());
        EXPECT_EQ(drop.GetComponent<InventoryItemDescription>()->itemCount, 1) << "the harvest entry's count";
        const auto& flight = *drop.GetComponent<BezierCurveMovement>();
        EXPECT_TRUE(flight.startMovement);
        EXPECT_EQ(flight.a, kCell.XY());
        // From the cell at 3.5, 2.5 the landing point c lies between 2.5 and 4.5 across and 2 and
        // 3 up. The point b shares its x and sits 8 to 10 above the cell, at 10.5 to 12.5.
        EXPECT_LE(std::abs(flight.c.x - kCell.x), 1);
        EXPECT_LE(std::abs(flight.c.y - kCell.y), 0.5f);
        EXPECT_FLOAT_EQ(flight.b.x, flight.c.x);
        EXPECT_GE(flight.b.y, kCell.y + 8);
        EXPECT_LE(flight.b.y, kCell.y + 10);
    }
}

TEST_F(CropScriptTest, ACropOnBareGroundIsNeverWateredNorFertilised) {
    Morning(10);
    ground->isWatered = true;
    ground->isFertilized = true;
    // The bare cell is four units from the watered, fertilised one, so a crop here must not pick
    // up that ground's state. The crop sown on the soil afterwards shows that the same ground does
    // reach a crop standing on it.
    CropScript& bare = Sow(kBareCell);
    Frames(2);
    EXPECT_FALSE(bare.isWatered);
    EXPECT_FALSE(bare.CheckForFertilized());
    CropScript& onSoil = Sow();
    EXPECT_TRUE(onSoil.isWatered);
    EXPECT_TRUE(onSoil.CheckForFertilized());
}

// The fixture never assigns these references, so the values compared here are the ones the crop
// looked up for itself.
TEST_F(CropScriptTest, FindsTheLevelManagerAndItsOwnRendererWhenItStarts) {
    Morning(10);
    CropScript& c = Sow();
    EXPECT_EQ(c.lms.Get(), lms);
    EXPECT_EQ(c.ps.Get(), nullptr);
    EXPECT_EQ(c.sRenderer.Get(), c.gameObject().GetComponent<SpriteRenderer>());
}

}  // namespace
}  // namespace furrow
