#pragma once
// The inventory views in a small scene: the player (its list, equipped index, animator and move
// target), the level manager with one HUD element, the sound-effect log, and panels of slot views
// built as the level's data builds them, each slot's button calling its panel with the slot.
#include <string>
#include <vector>

#include "ItemsFixture.hpp"
#include "SoundLog.hpp"
#include "items/InventoryItemDescriptionText.hpp"
#include "items/LargeInventoryMenu.hpp"
#include "items/SidebarInventory.hpp"
#include "items/WCcharge.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Button.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "player/PlayerScript.hpp"

namespace furrow::testing {

class InventoryViewsFixture : public ItemsFixture {
protected:
    static constexpr float kDt = 0.25f;
    static constexpr int kViews = 40;  // as many slot views as the biggest bag

    InventoryViewsFixture() {
        GameObject& sfx = scene->CreateObject("SFXManager");
        sfx.tag = "SFXManager";
        sounds = &sfx.AddComponent<SoundLog>();
        BuildPlayer();
        BuildLevelManager();
    }

    // The bag: `size` entries, all empty.
    void Bag(int size) { player->inventoryList.assign(size_t(size), Ref<GameObject>()); }
    // Puts a stack into entry `i` and hands back its record.
    InventoryItemDescription& Put(size_t i, const std::string& itemName, int count, int order = 0) {
        GameObject& stack = Stack(itemName, count);
        auto* record = stack.GetComponent<InventoryItemDescription>();
        record->order = order;
        record->itemDescription = "About " + itemName;
        record->itemSprite = &itemSprite;
        player->inventoryList.at(i) = Ref<GameObject>(&stack);
        return *record;
    }
    // A watering can with `current` of `max` charges in entry `i`.
    void PutCan(size_t i, int current, int max) {
        auto& can = Put(i, "StoneCan", 1).gameObject().AddComponent<WCcharge>();
        can.currentCharges = current;
        can.maxCharges = max;
    }
    // The walk and action booleans of the player's animator; only `active` is set.
    void Animation(const std::string& active) {
        for (const char* name : {"Idle", "Running", "CutHoeTill", "Sow", "Water", "Harvest"})
            anim->SetBool(name, active == name);
    }

    SidebarInventory& Sidebar(int maxInventorySize = kViews) {
        GameObject& strip = scene->CreateObject("Sidebar", hud);
        strip.SetActive(false);  // its creation step, which finds the slots, waits for the fields
        GameObject& container = Slots(strip, "SidebarInventory");
        auto& sidebar = strip.AddComponent<SidebarInventory>();
        SetSprites(sidebar);
        sidebar.container = &container;
        sidebar.containerTransform = container.GetComponent<RectTransform>();
        sidebar.largeInventory = largePanel;
        sidebar.maxInventorySize = maxInventorySize;
        strip.SetActive(true);
        return sidebar;
    }
    // The large inventory, hidden as the level starts; its slots are found when it is first shown.
    LargeInventoryMenu& Large() {
        GameObject& panel = scene->CreateObject("LargeInventory");
        panel.SetActive(false);
        largePanel = &panel;
        GameObject& container = Slots(panel, "LargeInventoryMenu");
        auto& menu = panel.AddComponent<LargeInventoryMenu>();
        SetSprites(menu);
        menu.container = &container;
        menu.maxInventorySize = kViews;
        menu.inventoryText = &Part<Label>(panel, "Title");
        menu.inventoryCountText = &Part<Label>(panel, "Count");
        menu.itemIcon = &Part<Image>(panel, "DetailIcon");
        menu.itemQuantity = &Part<Label>(panel, "Quantity");
        menu.itemDescription = &Part<Label>(panel, "Description");
        menu.deleteItemButton = &Part<Button>(panel, "Delete").gameObject();
        return menu;
    }

    GameObject& SlotOf(const std::vector<Ref<GameObject>>& slots, size_t i) { return *slots.at(i).Get(); }
    static const Sprite* Icon(const GameObject& slot) { return slot.Child(0)->GetComponent<Image>()->sprite; }
    static const std::string& CountText(const GameObject& slot) {
        return slot.Child(1)->GetComponent<Label>()->text;
    }
    static GameObject& ChargeBar(const GameObject& slot) { return *slot.Child(2); }
    static float ChargeFill(const GameObject& slot) {
        return slot.Child(2)->Child(0)->GetComponent<Image>()->fillAmount;
    }
    static const std::string& Holder(const GameObject& slot) {
        return slot.Child(3)->GetComponent<InventoryItemDescriptionText>()->itemDescription;
    }
    static const Sprite* Background(const GameObject& slot) { return slot.GetComponent<Image>()->sprite; }
    static bool Tappable(const GameObject& slot) { return slot.GetComponent<Button>()->interactable; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }

    Sprite lockSprite{"lock"}, transparentSprite{"transparent"}, slotBG{"slot"}, slotSelector{"selector"};
    Sprite itemSprite{"item"};
    SoundLog* sounds = nullptr;
    PlayerScript* player = nullptr;
    Animator* anim = nullptr;
    GameObject* moveTarget = nullptr;
    LevelManagerScript* lms = nullptr;
    GameObject* hud = nullptr;
    GameObject* largePanel = nullptr;

    template <class View>
    void SetSprites(View& view) {
        view.lockSprite = &lockSprite;
        view.transparentSprite = &transparentSprite;
        view.invSlotBG = &slotBG;
        view.invSlotSelector = &slotSelector;
    }
    // The container of a panel with kViews slot views whose buttons call `viewClass`.`operation`
    // with the slot.
    GameObject& Slots(GameObject& panel, const std::string& viewClass,
                      const std::string& operation = "ButtonClick",
                      const std::string& containerName = "Container") {
        GameObject& container = scene->CreateObject(containerName, &panel);
        container.AddComponent<RectTransform>();
        for (int i = 0; i < kViews; ++i) {
            GameObject& slot = scene->CreateObject("Slot" + std::to_string(i), &container);
            slot.AddComponent<Image>();
            slot.AddComponent<Button>().onClick = {{Ref<GameObject>(&panel), viewClass, operation, ""}};
            scene->CreateObject("Icon", &slot).AddComponent<Image>();
            scene->CreateObject("Count", &slot).AddComponent<Label>();
            GameObject& bar = scene->CreateObject("Charge", &slot);
            scene->CreateObject("Fill", &bar).AddComponent<Image>();
            scene->CreateObject("Description", &slot).AddComponent<InventoryItemDescriptionText>();
        }
        return container;
    }
    template <class T>
    T& Part(GameObject& panel, const std::string& name) {
        return scene->CreateObject(name, &panel).AddComponent<T>();
    }

private:
    void BuildPlayer() {
        GameObject& o = scene->CreateObject("Player");
        o.tag = "Player";
        anim = &o.AddComponent<Animator>();
        player = &o.AddComponent<PlayerScript>();
        player->enabled = false;  // the views read its fields; its walk is not under test
        player->anim = anim;
        moveTarget = &scene->CreateObject("MoveTarget");
        player->endPosObject = moveTarget;
        Animation("Idle");
    }
    void BuildLevelManager() {
        hud = &scene->CreateObject("HUD");
        GameObject& o = scene->CreateObject("LevelManager");
        o.tag = "LevelManager";
        lms = &o.AddComponent<LevelManagerScript>();
        lms->enabled = false;  // no clock: only its pause and HUD switching are used
        GameObject& clock = scene->CreateObject("TimePanel", hud);
        lms->listOfPermanentUIElements = {Ref<GameObject>(&clock)};
    }
};

}  // namespace furrow::testing
