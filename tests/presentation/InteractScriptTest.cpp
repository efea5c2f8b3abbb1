/*
 * Checks the handshake by which a tool hits an object. Arm stores the tool's name if the object
 * accepts it, Strike marks the hit as due, and TakeHit hands out the name once and resets both.
 * Accepts is the test that Arm relies on: the object must be usable, have no hit pending and list
 * the tool.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/InteractScript.hpp"

namespace furrow {
namespace {

// A rock that the two pickaxes break.
InteractScript Rock() {
    // The flags keep their defaults. Tests arm this rock straight away, so a new object has to be
    // usable with no strike pending.
    InteractScript rock;
    rock.interactableItemsList = {"StonePickaxe", "IronPickaxe"};
    return rock;
}

struct AcceptCase {
    const char* name;
    bool canIntereact;
    bool shouldInteract;
    const char* tool;
    bool accepted;
};
void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

class AcceptCases : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptCases, ArmOnlyAnObjectThatTakesTheTool) {
    const AcceptCase& c = GetParam();
    InteractScript rock = Rock();
    rock.canIntereact = c.canIntereact;
    rock.shouldInteract = c.shouldInteract;
    // A marker that no tool uses, so a refused Arm can be seen to leave the stored name alone.
    rock.equippedItemName = "before";
    // Asked before Arm on the same object, so the answer must not change the state that Arm then
    // judges.
    EXPECT_EQ(rock.Accepts(c.tool), c.accepted);
    EXPECT_EQ(rock.Arm(c.tool), c.accepted);
    EXPECT_EQ(rock.equippedItemName, c.accepted ? c.tool : "before");
    EXPECT_EQ(rock.shouldInteract, c.shouldInteract);  // arming never strikes
}

// Each refusal breaks one condition only. "Pickaxe" is the ending of both listed names, so
// matching part of a name would let it through.
INSTANTIATE_TEST_SUITE_P(Handshake, AcceptCases,
                         ::testing::Values(AcceptCase{"ListedTool", true, false, "IronPickaxe", true},
                                           AcceptCase{"ToolNotListed", true, false, "StoneAxe", false},
                                           AcceptCase{"NamesMatchWhole", true, false, "Pickaxe", false},
                                           AcceptCase{"NotUsable", false, false, "IronPickaxe", false},
                                           AcceptCase{"StrikePending", true, true, "IronPickaxe", false}),
                         [](const ::testing::TestParamInfo<AcceptCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(InteractScriptTest, ArmStrikeAndTakeTheHitOnce) {
    InteractScript rock = Rock();
    EXPECT_EQ(rock.TakeHit(), std::nullopt);  // nothing armed, nothing struck
    ASSERT_TRUE(rock.Arm("StonePickaxe"));
    // Asking too early must not disarm the rock, because the strike below still delivers this
    // tool.
    EXPECT_EQ(rock.TakeHit(), std::nullopt);  // armed but the animation has not struck yet
    rock.Strike();
    EXPECT_FALSE(rock.Accepts("StonePickaxe"));  // no second action while the hit is pending
    EXPECT_EQ(rock.TakeHit(), "StonePickaxe");
    EXPECT_FALSE(rock.shouldInteract);
    EXPECT_EQ(rock.equippedItemName, "");
    // The hit was cleared when it was handed out, so one strike cannot count twice.
    EXPECT_EQ(rock.TakeHit(), std::nullopt);
    EXPECT_TRUE(rock.Accepts("StonePickaxe"));  // ready for the next hit
}

TEST(InteractScriptTest, AStrikeOnAnObjectThatIsNotUsableWaitsUntilItIs) {
    InteractScript box = Rock();
    ASSERT_TRUE(box.Arm("IronPickaxe"));
    box.Strike();
    box.canIntereact = false;  // it filled up before its tick
    // The refusal keeps both the pending strike and the tool's name, and the hit is delivered once
    // the object is usable again.
    EXPECT_EQ(box.TakeHit(), std::nullopt);
    EXPECT_TRUE(box.shouldInteract);
    box.canIntereact = true;
    EXPECT_EQ(box.TakeHit(), "IronPickaxe");
}

}  // namespace
}  // namespace furrow
