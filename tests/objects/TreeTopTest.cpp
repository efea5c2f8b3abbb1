/*
 * Places the player around planted trees and checks what contact with their crowns does. The
 * player's numberOfCollidingObjects counts the crowns around it, the trees it stands behind fade
 * according to that count, and their sorting layer depends on the side the player is on. Walk sets
 * the position directly and then runs frames, since contacts, layers and fading follow only as
 * ticks pass.
 */
#include "objects/TreeTop.hpp"

#include "objects/TreeFixture.hpp"

namespace furrow {
namespace {

using testing::TreeFixture;

class TreeTopTest : public TreeFixture {
protected:
    static constexpr Vector3 kBehind{4.5f, 6.5f, 0};  // inside the grown tree's crown
    static constexpr Vector3 kInFront{4.5f, 3.5f, 0};

    void Walk(Vector3 to, int ticks = 1) {
        player->gameObject().SetPosition(to);
        Frames(ticks);
    }
    static float Alpha(const TreeScript& tree) { return tree.baseSprite->color.a; }
};

TEST_F(TreeTopTest, TheTreeFadesToHalfWhileThePlayerIsBehindItsCrownAndComesBack) {
    Morning();
    TreeScript& tree = Plant(5);
    Walk(kBehind, 30);
    EXPECT_EQ(player->numberOfCollidingObjects, 1);
    // The alpha moves in steps, so it may come to rest a little off the half; the tolerance allows
    // for that.
    EXPECT_NEAR(Alpha(tree), 0.5f, 0.11f);
    EXPECT_NEAR(tree.topSprite->color.a, Alpha(tree), 1e-6);
    const float faded = Alpha(tree);
    Frames(10);
    EXPECT_EQ(Alpha(tree), faded) << "it stops at its lower bound";
    Walk(kInFront, 30);
    EXPECT_EQ(player->numberOfCollidingObjects, 0);
    EXPECT_GE(Alpha(tree), 1.0f);
}

TEST_F(TreeTopTest, BehindTwoCrownsBothFadeToAQuarter) {
    Morning();
    TreeScript& left = Plant(5, {4.5f, 4.5f, 0});
    TreeScript& right = Plant(5, {5.5f, 4.5f, 0});
    // At x 5.0 the player is midway between the trunks at 4.5 and 5.5, inside both crowns at once.
    Walk({5.0f, 6.5f, 0}, 30);
    EXPECT_EQ(player->numberOfCollidingObjects, 2);
    EXPECT_NEAR(Alpha(left), 0.25f, 0.11f);
    EXPECT_NEAR(Alpha(right), 0.25f, 0.11f);
}

TEST_F(TreeTopTest, TreesBelowTheThirdStageNeverFade) {
    Morning();
    TreeScript& young = Plant(2);
    // The same place and time that fade a grown tree to half, so an unchanged alpha is not just a
    // matter of too few ticks.
    Walk(kBehind, 30);
    EXPECT_EQ(Alpha(young), 1.0f);
}

TEST_F(TreeTopTest, AYoungTreesCrownIsLowerAndNarrower) {
    Morning();
    // The offset and size are set on the planted tree's own collider, so the stage 5 tree planted
    // last still gets the template's values.
    const auto* stage3 = Plant(3).treeTopTransform->GetComponent<BoxCollider2D>();
    EXPECT_EQ(stage3->offset, (Vector2{0, 1.5f}));
    EXPECT_EQ(stage3->size, (Vector2{1, 2}));
    const auto* stage4 = Plant(4, {7.5f, 4.5f, 0}).treeTopTransform->GetComponent<BoxCollider2D>();
    EXPECT_EQ(stage4->offset, (Vector2{0, 1.8f}));
    EXPECT_EQ(stage4->size, (Vector2{2, 2.5f}));
    const auto* grown = Plant(5, {1.5f, 4.5f, 0}).treeTopTransform->GetComponent<BoxCollider2D>();
    EXPECT_EQ(grown->offset, (Vector2{0, 2})) << "the template's own";
}

TEST_F(TreeTopTest, TheTreeIsDrawnOverThePlayerBehindItAndUnderThePlayerInFront) {
    Morning();
    TreeScript& tree = Plant(5);
    // One tick is enough here: the layer switches at once, unlike the alpha.
    Walk(kBehind);
    EXPECT_EQ(tree.topSprite->sortingLayer, TreeTop::kOverPlayerLayer);
    EXPECT_EQ(tree.baseSprite->sortingLayer, TreeTop::kOverPlayerLayer);
    Walk(kInFront);
    EXPECT_EQ(tree.topSprite->sortingLayer, TreeTop::kStandingLayer);
    EXPECT_EQ(tree.baseSprite->sortingLayer, TreeTop::kStandingLayer);
}

TEST_F(TreeTopTest, FellingATreeWhileThePlayerStandsBehindItEndsTheCrownsContact) {
    Morning();
    TreeScript& felled = Plant(4);
    Plant(5, {5.5f, 4.5f, 0});
    Walk({5.0f, 6.5f, 0}, 2);
    ASSERT_EQ(player->numberOfCollidingObjects, 2);
    // The crown vanishes around a player who has not moved, so its removal has to lower the count.
    // Without that the count would still be 1 after the player walks out of the other crown.
    Fell(felled, "GoldAxe");
    Frames(2);
    EXPECT_EQ(CopiesOf("Tree"), 1);
    EXPECT_EQ(player->numberOfCollidingObjects, 1) << "the one crown still around the player";
    Walk(kInFront, 2);
    EXPECT_EQ(player->numberOfCollidingObjects, 0);
    EXPECT_FALSE(player->isCollidingWithObstacle);
}

}  // namespace
}  // namespace furrow
