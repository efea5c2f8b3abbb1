#pragma once
// The player at the origin with its trigger body and an inventory of a chosen size, the timed message
// line, the pickup cloud's template and item templates that lie in the world as pickups: a record, a
// circle trigger and ItemPickups, as the catalogue gives every item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemPickups.hpp"
#include "items/ItemStacks.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/PickUpCloudTemplate.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/BezierCurveMovement.hpp"
#include "presentation/MoveObjectScript.hpp"

namespace furrow::testing {

class PickupFixture : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so every step adds up exactly
    static constexpr float kRadius = 3;
    static constexpr Vector3 kInventorySpot{-40, -40, 0};

    // One inventory entry: an empty slot, or a stack of a name, count and maximum.
    struct Slot {
        const char* itemName = nullptr;
        int count = 0;
        int max = 999;
    };

    PickupFixture() : engine(store, assets) {
        engine.scenes.Register("Pickups", 1, [this](Scene& s) { Build(s); });
        engine.LoadNow("Pickups");
        scene = engine.activeScene();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    // The template of an item as the catalogue makes it, lying in the world as a pickup; made on
    // first use.
    GameObject& ItemTemplate(const std::string& itemName, int maxItemCount = 999) {
        if (GameObject* made = scene->FindTemplate(itemName)) return *made;
        GameObject& t = scene->CreateTemplate(itemName);
        auto& record = t.AddComponent<InventoryItemDescription>();
        record.itemName = itemName;
        record.maxItemCount = maxItemCount;
        t.AddComponent<SpriteRenderer>();
        auto& trigger = t.AddComponent<CircleCollider2D>();
        trigger.isTrigger = true;
        trigger.radius = 0.25f;
        t.AddComponent<ItemPickups>().pickUpRadius = kRadius;
        return t;
    }
    // A pickup of `count` units lying at `at`.
    GameObject& Drop(const std::string& itemName, int count, Vector3 at, int maxItemCount = 999) {
        GameObject& pickup = scene->Instantiate(ItemTemplate(itemName, maxItemCount), at);
        pickup.GetComponent<InventoryItemDescription>()->itemCount = count;
        return pickup;
    }
    void Inventory(const std::vector<Slot>& slots) {
        player->inventoryList.assign(slots.size(), {});
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].itemName) continue;
            GameObject& stack = *player->InstantiateInventory(ItemTemplate(slots[i].itemName, slots[i].max));
            stack.GetComponent<InventoryItemDescription>()->maxItemCount = slots[i].max;
            stack.GetComponent<InventoryItemDescription>()->itemCount = slots[i].count;
            player->inventoryList[i] = &stack;
        }
    }
    // The units in every slot, -1 for an empty one.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (size_t i = 0; i < player->inventoryList.size(); ++i) {
            const InventoryItemDescription* stack = ItemStacks::StackAt(player->inventoryList, i);
            counts.push_back(stack ? stack->itemCount : -1);
        }
        return counts;
    }
    // The texts of the pickup clouds in the scene, oldest first.
    std::vector<std::string> Clouds() const {
        std::vector<std::string> texts;
        for (const GameObject* root : scene->Roots())
            if (root->name == "PickUpCloud")
                texts.push_back(root->Child(0)->Child(1)->GetComponent<Label>()->text);
        return texts;
    }
    static int CountOf(const GameObject& pickup) {
        return pickup.GetComponent<InventoryItemDescription>()->itemCount;
    }
    static bool Collects(const GameObject& pickup) {
        return pickup.GetComponent<CircleCollider2D>()->enabled;
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene* scene = nullptr;
    GameObject* playerObject = nullptr;
    PlayerScript* player = nullptr;
    InventoryFullReminder* reminder = nullptr;

private:
    void Build(Scene& s) {
        GameObject& line = s.CreateObject("Message");
        line.tag = "InventoryFullReminder";
        reminder = &line.AddComponent<InventoryFullReminder>();
        reminder->messageTextObject = &line.AddComponent<Label>();

        GameObject& spot = s.CreateObject("InventorySpot");
        spot.SetLocalPosition(kInventorySpot);

        playerObject = &s.CreateObject("Player");
        playerObject->tag = "Player";
        player = &playerObject->AddComponent<PlayerScript>();
        playerObject->AddComponent<Rigidbody2D>();
        playerObject->AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
        player->inventoryInstantiatePosition = &spot;
        player->instantiatedObjectMessage = &PickUpCloudTemplate(s, 1);
        player->inventoryList.assign(4, {});
    }
};

}  // namespace furrow::testing
