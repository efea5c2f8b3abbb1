/*
 * Answers each question by reading the player's maps, objects and inventory at the moment of the
 * call, keeping no result between calls. Map checks turn the centre into a cell first, object
 * checks pass the centre and a tag to the player's own lookups, and distance checks work on
 * squared lengths.
 */
#include "player/TapTarget.hpp"

#include <algorithm>

#include "items/ItemStacks.hpp"
#include "objects/CropScript.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

constexpr float kNearDistance = 0.25f;
constexpr float kSamePlace = 1e-10f;  // squared distance below which two points are one

bool HoldsTile(const Tilemap* map, Vector3 at) {
    // A missing map counts as one without tiles, so IsFree and IsFarmable both answer true then.
    return map && map->HasTile(map->WorldToCell(at));
}

float SquaredPlanarDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

bool TapTarget::IsFree() const {
    return !HoldsTile(player_.tileMap.Get(), centre_);
}

bool TapTarget::IsFarmable() const {
    return !HoldsTile(player_.nonFarmableTileMap.Get(), centre_);
}

bool TapTarget::IsClear() const {
    return !player_.CheckForEmptySpace(centre_, {"Player", "Untagged"});
}

bool TapTarget::IsClearBut(const std::string& tag) const {
    return !player_.CheckForEmptySpace(centre_, {"Player", "Untagged", tag});
}

bool TapTarget::IsAway() const {
    return SquaredPlanarDistance(centre_, player_.gameObject().Position()) >= kSamePlace;
}

bool TapTarget::IsNear() const {
    // The limit is squared too, 0.0625: an offset of (0.2, 0.1) gives 0.05 and is near, (0.2, 0.2)
    // gives 0.08 and is not.
    return SquaredPlanarDistance(centre_, player_.gameObject().Position()) <= kNearDistance * kNearDistance;
}

bool TapTarget::IsOnFarm() const {
    return player_.playerIsOnFarm;
}

bool TapTarget::IsRipe() const {
    const auto* crop = FirstWith<CropScript>("CropObject");
    return crop && crop->isHarvestable;
}

bool TapTarget::Has(const std::string& tag) const {
    return player_.CheckForSpecificObject(centre_, tag);
}

GameObject* TapTarget::First(const std::string& tag) const {
    return player_.CheckAndGetInteractableObject(centre_, tag);
}

std::string TapTarget::Name() const {
    return player_.Name_EquippedItem();
}

std::string TapTarget::Type() const {
    return player_.Type_EquippedItem();
}

bool TapTarget::Holds(std::initializer_list<std::string_view> types) const {
    return std::find(types.begin(), types.end(), Type()) != types.end();
}

InventoryItemDescription* TapTarget::EquippedStack() const {
    const int index = player_.currentEquipedItem;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index < 0 ? nullptr : ItemStacks::StackAt(player_.inventoryList, size_t(index));
}

}  // namespace furrow
