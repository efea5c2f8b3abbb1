/*
 * Checks that tilled ground shows the sprite its fertilised and watered flags call for, and that
 * it can be looked up by a point in the scene. Morning comes first in both tests, as ground is
 * used only after it.
 */
#include "CropFixture.hpp"

namespace furrow {
namespace {

using testing::CropFixture;

struct LookCase {
    bool fertilized;
    bool watered;
    const char* shown;
};
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << (c.fertilized ? "fertilised" : "plain") << (c.watered ? " and wet" : " and dry");
}

class TilledGroundLooks : public CropFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    Sprite tilled{"tilled"}, wet{"wet"}, fertilised{"fertilised"}, both{"both"};
};

TEST_P(TilledGroundLooks, FollowTheFlags) {
    const LookCase& c = GetParam();
    Morning(10);
    ground->fertilsed = &fertilised;
    ground->watered = &wet;
    ground->fertilsedAndWatered = &both;
    auto& renderer = *ground->gameObject().GetComponent<SpriteRenderer>();
    // The plain look is put on by hand, so the case with neither flag expects this same sprite
    // after the tick.
    renderer.sprite = &tilled;
    ground->isFertilized = c.fertilized;
    ground->isWatered = c.watered;
    // The flags are plain fields; the sprite is compared only after a tick has run with them set.
    Frames(1);
    EXPECT_EQ(renderer.sprite->name, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Ground, TilledGroundLooks,
                         ::testing::Values(LookCase{false, false, "tilled"}, LookCase{false, true, "wet"},
                                           LookCase{true, false, "fertilised"},
                                           LookCase{true, true, "both"}));

class TilledGroundScriptTest : public CropFixture {};

TEST_F(TilledGroundScriptTest, IsFoundUnderAPointAmongTheOtherCollidersThere) {
    Scene& s = Morning(10);
    Sow();  // the crop's collider shares the cell
    // The point lies off kCell's centre, so the lookup has to work by area and pick the ground,
    // not the crop.
    EXPECT_EQ(TilledGroundScript::At(s, kCell + Vector3{0.4f, -0.4f, 0}), ground);
    EXPECT_EQ(TilledGroundScript::At(s, kBareCell), nullptr);
}

}  // namespace
}  // namespace furrow
