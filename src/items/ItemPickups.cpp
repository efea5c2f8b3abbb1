#include "items/ItemPickups.hpp"

#include <algorithm>
#include <cassert>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {

namespace {
constexpr const char* kPlayerTag = "Player";
}  // namespace

void ItemPickups::Fields(FieldVisitor& v) {
    v("pickUpRadius", pickUpRadius);
    v("hasTouchedPlayer", hasTouchedPlayer);
    v("acceleration", acceleration);
    v("maxSpeed", maxSpeed);
    v("playerObject", playerObject);
    v("pScript", pScript);
}

void ItemPickups::Awake() {
    GameObject* player = GetScene().FindWithTag(kPlayerTag);
    playerObject = player;
    pScript = player ? player->GetComponent<PlayerScript>() : nullptr;
}

void ItemPickups::Update() {
    const GameObject* player = playerObject.Get();
    if (!player) return;  // nobody to fly to
    const float d = Vector2::Distance(gameObject().Position().XY(), player->Position().XY());
    if (pickUpRadius > d)
        PickUp();
    else
        curSpeed = 0;  // stepping out and back in starts the flight again from rest
}

void ItemPickups::OnTriggerEnter2D(GameObject& other) {
    if (other.tag == kPlayerTag) hasTouchedPlayer = true;
}

void ItemPickups::OnTriggerExit2D(GameObject& other) {
    if (other.tag == kPlayerTag) hasTouchedPlayer = false;
}

void ItemPickups::PickUp() {
    // Thrown out of its source, the item first lands; only then does the player draw it in.
    if (const auto* flight = gameObject().GetComponent<BezierCurveMovement>();
        flight && flight->startMovement)
        return;
    MoveObject();
    if (hasTouchedPlayer) AddObjectToInventory();
}

void ItemPickups::MoveObject() {
    const GameObject* player = playerObject.Get();
    if (!player) return;
    const InventoryItemDescription* item = Item();
    auto* trigger = gameObject().GetComponent<CircleCollider2D>();
    if (MaxItemsThatCanBeAdded() < (item ? item->itemCount : 0)) {
        // It stays where it is and stops collecting until the player has made room for all of it.
        if (trigger) trigger->enabled = false;
        ShowInventoryFull();
        return;
    }
    if (trigger) trigger->enabled = true;
    // This tick's step uses the speed from before its increase, so the first attracted tick stands.
    const float step = curSpeed * GetEngine().time.deltaTime;
    if (curSpeed < maxSpeed) curSpeed += acceleration;
    const Vector3 at = gameObject().Position();
    const Vector3 target = player->Position();
    gameObject().SetPosition(Vector3::MoveTowards({at.x, at.y, 0}, {target.x, target.y, 0}, step));
}

void ItemPickups::AddObjectToInventory() {
    InventoryItemDescription* item = Item();
    PlayerScript* player = pScript.Get();
    if (!item || !player) return;
    if (std::min(MaxItemsThatCanBeAdded(), item->itemCount) <= 0) return;
    ItemStacks::List& inventory = player->inventoryList;
    const int merged = ItemStacks::MergeInto(inventory, *item);
    if (item->itemCount <= 0) return Collected(merged);
    // What is left starts a new stack, a hidden copy of this pickup, uncapped by the item's maximum.
    if (!ItemStacks::FirstEmpty(inventory)) return;  // it keeps the rest and stays in the world
    GameObject& stack = *player->InstantiateInventory(gameObject());
    const int rest = item->itemCount;
    [[maybe_unused]] const bool placed = ItemStacks::PlaceNewStack(inventory, stack, rest);
    assert(placed && "an empty slot was there and the copy has the pickup's record");
    Collected(merged + rest);
}

int ItemPickups::MaxItemsThatCanBeAdded() const {
    const InventoryItemDescription* item = Item();
    const PlayerScript* player = pScript.Get();
    if (!item || !player) return 0;
    return ItemStacks::Room(player->inventoryList, item->itemName);
}

InventoryItemDescription* ItemPickups::Item() const {
    return gameObject().GetComponent<InventoryItemDescription>();
}

void ItemPickups::ShowInventoryFull() {
    // Renewed every tick the player stands within reach, so the line stays; it sounds once a showing.
    InventoryFullReminder::Show(GetScene(), kInventoryFullText, kInventoryFullSeconds);
}

void ItemPickups::Collected(int unitsJoined) {
    pScript->CreatePickUpCloud(gameObject(), unitsJoined);
    GetScene().Destroy(&gameObject());
}

}  // namespace furrow
