#pragma once
// An item lying in the world: a copy of an item template that the player collects by walking near
// it. Within `pickUpRadius` it flies to the player, faster every tick; when its trigger touches the
// player its units join the inventory by the stacking rule (open stacks of its name first, in list
// order, then a new stack in the first empty slot). While the inventory has no room for all of it,
// it stays put, stops collecting and the timed message says "Inventory Full". A pickup whose drop
// flight is still running waits for it to land.
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class InventoryItemDescription;
class PlayerScript;

class ItemPickups : public ComponentOf<ItemPickups> {
public:
    static constexpr std::string_view kClassName = "ItemPickups";
    static constexpr const char* kInventoryFullText = "Inventory Full";
    static constexpr float kInventoryFullSeconds = 5;

    float pickUpRadius = 0;  // x-y distance within which the player draws the pickup in
    bool hasTouchedPlayer = false;
    float acceleration = 1;  // speed added every attracted tick, not scaled by the frame time
    float maxSpeed = 10;     // no speed is added once it has reached this
    Ref<GameObject> playerObject;
    Ref<PlayerScript> pScript;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(GameObject& other) override;
    void OnTriggerExit2D(GameObject& other) override;

    // One attracted tick: waits for the drop flight, flies, and collects once touching the player.
    void PickUp();
    // Flies a step towards the player, or stands with its collider off while there is no room.
    void MoveObject();
    // Puts the units into the inventory and removes the pickup once all of them joined.
    void AddObjectToInventory();
    // Units of this item the player's inventory can still take: 999 per empty slot plus the free
    // part of every open stack of the same name.
    int MaxItemsThatCanBeAdded() const;

    // World units per second of the next step.
    float CurrentSpeed() const { return curSpeed; }

private:
    InventoryItemDescription* Item() const;
    void ShowInventoryFull();
    // The cloud for the units that joined, and the pickup's end.
    void Collected(int unitsJoined);

    float curSpeed = 0;
};

}  // namespace furrow
