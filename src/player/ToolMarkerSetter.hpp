#pragma once
// The tool area of a hoe or watering can item: for each facing direction, the offsets from the
// player's move target marker of the cells one action works. A basic tool works the marker's own cell;
// a better one a line or a block in front of the player. The offsets are the item's scene data, in
// world units.
#include <vector>

#include "platform/Component.hpp"

namespace furrow {

class ToolMarkerSetter : public ComponentOf<ToolMarkerSetter> {
public:
    static constexpr std::string_view kClassName = "ToolMarkerSetter";
    std::vector<Vector3> south;
    std::vector<Vector3> east;
    std::vector<Vector3> north;
    std::vector<Vector3> west;

    void Fields(FieldVisitor& v) override;

    // The worked positions for a facing direction (0 south, 1 east, 2 north, 3 west; any other
    // value works nothing): the marker of the player tagged "Player" plus each offset, not snapped to
    // cells. Without a player or marker there is no area.
    std::vector<Vector3> CreateTileMarkers(int facingDirection) const;

private:
    const std::vector<Vector3>* OffsetsFacing(int facingDirection) const;
};

}  // namespace furrow
