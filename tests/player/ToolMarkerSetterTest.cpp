// A hoe's or can's area: the player's marker plus the offsets of the way the player faces.
#include "TapFixture.hpp"
#include "player/ToolMarkerSetter.hpp"

namespace furrow {
namespace {

using testing::TapFixture;

class ToolMarkerSetterTest : public TapFixture {
protected:
    // The marker is placed by hand, without a tap, so the expected areas rest only on its position
    // (4.5, 3.5) and the offset lists below.
    void SetUp() override {
        LoadFarm();
        GameObject& item = scene->CreateObject("CopperHoe");
        tool = &item.AddComponent<ToolMarkerSetter>();
        tool->south = {{0, 0, 0}, {0, -1, 0}};
        tool->east = {{0, 0, 0}, {1, 0, 0}};
        tool->north = {{0, 0, 0}, {0, 1, 0}};
        tool->west = {{0, 0, 0}, {-1, 0, 0}};
        player->endPosObject->SetPosition({4.5f, 3.5f, 0});
    }
    ToolMarkerSetter* tool = nullptr;
};

// Facing 0 reads the south list, 1 east, 2 north and 3 west; 4 and -1 match no list and must give
// an empty area, not a failure.
TEST_F(ToolMarkerSetterTest, TheAreaIsTheMarkerPlusTheOffsetsOfTheFacingDirection) {
    const struct {
        int facing;
        std::vector<Vector3> area;
    } cases[] = {
        {0, {{4.5f, 3.5f, 0}, {4.5f, 2.5f, 0}}},
        {1, {{4.5f, 3.5f, 0}, {5.5f, 3.5f, 0}}},
        {2, {{4.5f, 3.5f, 0}, {4.5f, 4.5f, 0}}},
        {3, {{4.5f, 3.5f, 0}, {3.5f, 3.5f, 0}}},
        {4, {}},
        {-1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(tool->CreateTileMarkers(c.facing), c.area) << "facing " << c.facing;
}

// The marker at (4.5, 3.5) plus (0.25, 0.5) must come out as exactly (4.75, 4.0), which is no
// cell's centre.
TEST_F(ToolMarkerSetterTest, OffsetsAreNotSnappedToCells) {
    tool->north = {{0.25f, 0.5f, 0}};
    EXPECT_EQ(tool->CreateTileMarkers(2), (std::vector<Vector3>{{4.75f, 4.0f, 0}}));
}

// Removing the tag is enough to hide the player from the tool, although the object itself still
// exists.
TEST_F(ToolMarkerSetterTest, WithoutAPlayerThereIsNoArea) {
    player->gameObject().tag = "Untagged";
    EXPECT_EQ(tool->CreateTileMarkers(0), std::vector<Vector3>{});
}

}  // namespace
}  // namespace furrow
