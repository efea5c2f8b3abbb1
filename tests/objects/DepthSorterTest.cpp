/*
 * Checks that sprites lower on the screen get a higher sorting order, in step with
 * DepthSorter::OrderAt. Place puts objects at chosen heights while the scene is built, and Order
 * reads the result after the load.
 */
#include "objects/DepthSorter.hpp"

#include "platform/EngineFixture.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {
namespace {

class DepthSorterTest : public testing::EngineFixture {
protected:
    static void Place(Scene& s, const std::string& name, float y, int renderers = 1) {
        GameObject& o = s.CreateObject(name);
        o.SetPosition({4, y, 0});
        // The starting value 99 gives a renderer the sorter skipped away, since its order would
        // not match OrderAt.
        for (int i = 0; i < renderers; ++i) o.AddComponent<SpriteRenderer>().sortingOrder = 99;
        o.AddComponent<DepthSorter>();
    }
    static int Order(Scene& s, const std::string& name, size_t renderer = 0) {
        return s.Find(name)->GetComponents<SpriteRenderer>().at(renderer)->sortingOrder;
    }
};

TEST_F(DepthSorterTest, NearerTheBottomDrawsOnTopEvenAPixelApart) {
    build = [](Scene& s) {
        Place(s, "Back", 10.5f);
        Place(s, "Front", 3.5f);
        // A pixel is a sixteenth of a unit, so 3.5 and 3.4375 must still get different
        // whole-number orders.
        Place(s, "APixelInFront", 3.5f - 1.0f / 16);
        Place(s, "BelowTheOrigin", -2.5f);
    };
    Scene& s = Load();
    EXPECT_LT(Order(s, "Back"), Order(s, "Front"));
    EXPECT_LT(Order(s, "Front"), Order(s, "APixelInFront"));
    EXPECT_LT(Order(s, "APixelInFront"), Order(s, "BelowTheOrigin"));
    EXPECT_EQ(Order(s, "Front"), DepthSorter::OrderAt(3.5f));
}

TEST_F(DepthSorterTest, SortsEverySpriteOfItsObject) {
    build = [](Scene& s) { Place(s, "Stall", 2, 2); };
    Scene& s = Load();
    EXPECT_EQ(Order(s, "Stall", 0), DepthSorter::OrderAt(2));
    EXPECT_EQ(Order(s, "Stall", 1), DepthSorter::OrderAt(2));
}

}  // namespace
}  // namespace furrow
