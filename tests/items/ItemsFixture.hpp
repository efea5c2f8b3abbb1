#pragma once
// A headless engine with one empty scene, and helpers that make item templates and stacks in it.
#include <gtest/gtest.h>

#include <string>

#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"

namespace furrow::testing {

class ItemsFixture : public ::testing::Test {
protected:
    ItemsFixture() : engine(store, assets) {
        engine.scenes.Register("Items", 0, [](Scene&) {});
        engine.LoadNow("Items");
        scene = engine.activeScene();
    }

    // A stored item template named after its item.
    GameObject& Template(const std::string& itemName, int maxItemCount = 999) {
        GameObject& t = scene->CreateTemplate(itemName);
        auto& record = t.AddComponent<InventoryItemDescription>();
        record.itemName = itemName;
        record.maxItemCount = maxItemCount;
        return t;
    }
    // A hidden stack in the scene, as an inventory list holds it.
    GameObject& Stack(const std::string& itemName, int count, int maxItemCount = 999) {
        GameObject& o = scene->CreateObject(itemName);
        o.SetActive(false);
        auto& record = o.AddComponent<InventoryItemDescription>();
        record.itemName = itemName;
        record.itemCount = count;
        record.maxItemCount = maxItemCount;
        return o;
    }
    static int Count(const ItemStacks::List& list, size_t i) {
        const InventoryItemDescription* stack = ItemStacks::StackAt(list, i);
        return stack ? stack->itemCount : -1;
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace furrow::testing
