/*
 * Picks one of four offset lists by facing and adds each offset to the marker's current position,
 * looking the player up afresh on every call.
 */
#include "player/ToolMarkerSetter.hpp"

#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

void ToolMarkerSetter::Fields(FieldVisitor& v) {
    v("south", south);
    v("east", east);
    v("north", north);
    v("west", west);
}

const std::vector<Vector3>* ToolMarkerSetter::OffsetsFacing(int facingDirection) const {
    switch (facingDirection) {
        case 0:
            return &south;
        case 1:
            return &east;
        case 2:
            return &north;
        case 3:
            return &west;
        default:
            return nullptr;
    }
}

std::vector<Vector3> ToolMarkerSetter::CreateTileMarkers(int facingDirection) const {
    std::vector<Vector3> area;
    const std::vector<Vector3>* offsets = OffsetsFacing(facingDirection);
    const GameObject* playerObject = GetScene().FindWithTag("Player");
    const auto* player = playerObject ? playerObject->GetComponent<PlayerScript>() : nullptr;
    const GameObject* marker = player ? player->endPosObject.Get() : nullptr;
    // An unknown direction, a missing player and an unset marker all end here with an empty list,
    // so a caller's loop simply does nothing.
    if (!offsets || !marker) return area;
    const Vector3 at = marker->Position();
    // A marker at (3, 2) with offsets (0, -1) and (0, -2) gives (3, 1) and (3, 0), in list order.
    for (const Vector3& offset : *offsets) area.push_back(at + offset);
    return area;
}

}  // namespace furrow
