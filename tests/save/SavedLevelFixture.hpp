#pragma once
// The game's own level over a store in memory: a test changes the world, ends the day the way the
// level does (savers in their order, then the reload) and looks at the next morning's level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "items/StorageBoxInventory.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "save/LMSSave.hpp"

namespace furrow::testing {

class SavedLevelFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(*assets_, artProblems);  // the art's own tests judge its problems
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }

    // The box's capacity and the crafting inputs where the level's data gives none of its own.
    static constexpr size_t kBoxSlots = 4;
    static inline const std::vector<std::string> kRecipes{"Tomato", "Potato"};

    SavedLevelFixture() : engine(store, *assets_) {
        engine.scenes.Register(MainLevelScene::kName, MainLevelScene::kBuildIndex, [](Scene& s) {
            std::vector<std::string> errors;
            MainLevelScene::BuildInto(s, GameContent::AssetRoot(), errors);
            for (const std::string& e : errors) ADD_FAILURE() << e;
            GiveTheSavedComponents(s);
        });
    }

    // The saved fields live on components whose behaviour is built beside the save; where the level's
    // data does not carry them yet, the templates and the traps get them here, so the save has
    // something to keep.
    static void GiveTheSavedComponents(Scene& s) {
        if (GameObject* box = s.FindTemplate("PlacedStorageBox"); box && !box->GetComponent<StorageBoxInventory>())
            box->AddComponent<StorageBoxInventory>().storageBoxList.resize(kBoxSlots);
        for (const char* name : {"Cauldron", "BrewingBarrel"}) {
            GameObject* piece = s.FindTemplate(std::string("Placed") + name);
            if (!piece || piece->GetComponent<CraftingObjectScript>()) continue;
            auto& crafting = piece->AddComponent<CraftingObjectScript>();
            crafting.typeOfCraftingObject = name;
            crafting.inputNames = kRecipes;
            crafting.craftingTimeList = {60, 120};
        }
        const LMSSave* save = s.FindWithTag("LevelManager")->GetComponent<LMSSave>();
        for (const Ref<GameObject>& trap : save->fishTraps) {
            if (!trap || trap->GetComponent<FishTrapScript>()) continue;
            trap->tag = "FishTrapObject";
            trap->AddComponent<FishTrapScript>().currentStatus = "Empty";
        }
    }

    // Builds the level from what the store holds, as a start or a morning does.
    void Load() {
        engine.LoadNow(std::string(LevelManagerScript::kLevelSceneName));
        Relook();
    }
    // Ends the day now: the screen is dark at once, the savers run and the next morning is built.
    void EndTheDay() {
        lms->hasEndedDay = true;
        lms->SetSleepStatus();
        if (CanvasGroup* screen = lms->levelTransitionScreen.Get()) screen->alpha = 1;
        lms->EndDaySequence();
        engine.Frame(kDt);
        Relook();
    }
    void Relook() {
        scene = engine.activeScene();
        GameObject* manager = scene->FindWithTag("LevelManager");
        lms = manager->GetComponent<LevelManagerScript>();
        save = manager->GetComponent<LMSSave>();
        items = manager->GetComponent<LMSItems>();
        player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    }

    // A fresh stack of the catalogue's item in the player's slot, replacing what was there.
    GameObject& PutInBag(size_t slot, const std::string& itemName, int count) {
        GameObject* itemTemplate = items->InventoryGetItem(itemName);
        EXPECT_NE(itemTemplate, nullptr) << itemName;
        GameObject* stack = player->InstantiateInventory(*itemTemplate);
        stack->GetComponent<InventoryItemDescription>()->itemCount = count;
        if (player->inventoryList.size() <= slot) player->inventoryList.resize(slot + 1);
        player->inventoryList[slot] = stack;
        return *stack;
    }
    // The bag as "name x count" per slot, "-" for an empty one.
    std::vector<std::string> Bag() const {
        std::vector<std::string> slots;
        for (const Ref<GameObject>& entry : player->inventoryList) {
            const auto* item = entry ? entry->GetComponent<InventoryItemDescription>() : nullptr;
            slots.push_back(item ? item->itemName + " x" + std::to_string(item->itemCount) : "-");
        }
        return slots;
    }
    // A copy of a template of the level at a point, as placing or sowing makes one.
    GameObject& Place(const std::string& templateName, Vector2 at) {
        GameObject* original = scene->FindTemplate(templateName);
        EXPECT_NE(original, nullptr) << templateName;
        return scene->Instantiate(*original, {at.x, at.y, 0});
    }
    // Every item stack of the scene that is not a template, in a bag or not.
    size_t StacksInScene() const {
        size_t count = 0;
        for (const Component* c : scene->ComponentsOfKind<InventoryItemDescription>())
            if (!c->gameObject().isTemplate() && !c->gameObject().IsBeingDestroyed()) ++count;
        return count;
    }

    static Assets* assets_;
    MemorySettingsStore store;
    Engine engine;
    Scene* scene = nullptr;
    LevelManagerScript* lms = nullptr;
    LMSSave* save = nullptr;
    LMSItems* items = nullptr;
    PlayerScript* player = nullptr;
};

inline Assets* SavedLevelFixture::assets_ = nullptr;

}  // namespace furrow::testing
