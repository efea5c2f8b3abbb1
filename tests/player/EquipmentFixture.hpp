/*
 * Builds one small scene and keeps plain pointers into it for the tests that derive from it. The
 * constructor registers Build and loads the scene at once, so the pointers are set before a test
 * body runs. A test then sizes the inventory with Slots, fills it with Hold and moves time on with
 * Frames. The objects belong to the scene, so the pointers are good only while it stays loaded.
 */
#pragma once
// The player with what its equipment needs and nothing else: the icon above it, the energy bar, the
// timed message line, a spot for inventory copies, and two item templates with pictures of their own.
#include <gtest/gtest.h>

#include <string>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/PickUpCloudTemplate.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/MoveObjectScript.hpp"

namespace furrow::testing {

class EquipmentFixture : public ::testing::Test {
public:
    // A power of two, so times added up frame by frame are exact: 64 frames make one second with
    // no rounding error.
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr Vector3 kInventorySpot{-40, -40, 0};

    EquipmentFixture() : engine(store, assets) {
        // Loading belongs in the constructor's body: by then the members are initialised, so their
        // nullptr defaults cannot overwrite the pointers that Build sets.
        engine.scenes.Register("Equipment", 1, [this](Scene& s) { Build(s); });
        engine.LoadNow("Equipment");
        scene = engine.activeScene();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    // A stack of `count` made from the template, put into the first empty slot.
    GameObject& Hold(GameObject& itemTemplate, int count) {
        GameObject& stack = *player->InstantiateInventory(itemTemplate);
        // If no slot is free the check fails, but the stack is still returned, outside the list.
        // Give the inventory enough slots first.
        EXPECT_TRUE(ItemStacks::PlaceNewStack(player->inventoryList, stack, count));
        return stack;
    }
    // Replaces the whole list with empty slots, so call it before Hold: stacks held earlier drop
    // out of the list.
    void Slots(size_t n) { player->inventoryList.assign(n, {}); }

    // The store and the assets are declared before the engine because its constructor takes them,
    // and members are destroyed in reverse order, so they also outlast it.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene* scene = nullptr;
    // Records and renderers point at these sprites by address, so they live in the fixture and not
    // in Build.
    Sprite seedsPicture{"seeds"}, hoePicture{"hoe"}, emptyPicture{"empty"};
    GameObject* seeds = nullptr;  // templates
    GameObject* hoe = nullptr;
    GameObject* cloud = nullptr;  // the pickup cloud's template
    PlayerScript* player = nullptr;
    SpriteRenderer* icon = nullptr;
    Image* bar = nullptr;
    InventoryFullReminder* reminder = nullptr;
    Label* message = nullptr;

private:
    void Build(Scene& s) {
        seeds = &Template(s, "TomatoSeeds", "Seeds", "TomatoSeeds", seedsPicture);
        hoe = &Template(s, "StoneHoe", "Hoe", "Null", hoePicture);

        GameObject& line = s.CreateObject("Message");
        line.tag = "InventoryFullReminder";
        reminder = &line.AddComponent<InventoryFullReminder>();
        message = &line.AddComponent<Label>();
        reminder->messageTextObject = message;

        GameObject& spot = s.CreateObject("InventorySpot");
        spot.SetLocalPosition(kInventorySpot);
        bar = &s.CreateObject("EnergyBar").AddComponent<Image>();
        bar->fillMethod = Image::Fill::Horizontal;

        GameObject& p = s.CreateObject("Player");
        p.tag = "Player";
        p.AddComponent<Animator>();
        player = &p.AddComponent<PlayerScript>();
        player->animList = {"Idle", "Running", "CutHoeTill", "Sow", "Water", "Harvest", "Sleep"};
        // A child of the player, so it moves along with it.
        icon = &s.CreateObject("EquippedIcon", &p).AddComponent<SpriteRenderer>();
        player->equippedIcon = icon;
        player->transParentSprite = &emptyPicture;
        player->inventoryInstantiatePosition = &spot;
        player->energyBar = bar;
        // Maximum and current energy start equal, so a test that wants a partly used bar has to
        // lower the current value.
        player->playerMaxEnergy = player->playerCurrentEnergy = 100;
        cloud = &PickUpCloudTemplate(s, 2);
        player->instantiatedObjectMessage = cloud;
    }

    static GameObject& Template(Scene& s, const std::string& name, const std::string& type,
                                const std::string& journalName, const Sprite& picture) {
        // The scene owns the template and the reference returned is not an owning one. `picture`
        // is kept by address and must outlive the scene.
        GameObject& t = s.CreateTemplate(name);
        auto& record = t.AddComponent<InventoryItemDescription>();
        record.itemName = name;
        record.itemType = type;
        record.itemJournalName = journalName;
        record.itemSprite = &picture;
        record.itemCount = 7;  // a template's own count never reaches a copy
        t.AddComponent<SpriteRenderer>().sprite = &picture;
        return t;
    }
};

}  // namespace furrow::testing
