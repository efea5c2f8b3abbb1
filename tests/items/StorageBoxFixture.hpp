#pragma once
// The storage-box screen and its boxes in the inventory views' small scene: the level's two walking
// maps, the screen (hidden as the level starts, as the level manager's `storageBoxMenu`) with forty
// slot views on each side, and boxes placed on cells of the farm, each with its own number of slots.
#include <string>

#include "InventoryViewsFixture.hpp"
#include "items/StorageBoxInventory.hpp"
#include "items/StorageBoxScript.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Slider.hpp"
#include "platform/Tilemap.hpp"
#include "presentation/BezierCurveMovement.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow::testing {

class StorageBoxFixture : public InventoryViewsFixture {
protected:
    StorageBoxFixture() {
        block = &assets.tiles.Add({"block", nullptr, Color{}});
        GameObject& grid = scene->CreateObject("Grid");
        for (const char* name : {"Walkable", "NPCWalkable"}) {
            auto& map = scene->CreateObject(name, &grid).AddComponent<Tilemap>();
            map.SetBounds({{0, 0, 0}, {16, 16, 1}});
        }
        boxItem = &Template("StorageBox");
        screen = &Screen();
        Bag(10);
    }

    // A box of `slots` empty slots placed at `at`, as the placing action makes one.
    StorageBoxInventory& Box(int slots, Vector3 at = {4.5f, 3.5f, 0}) {
        GameObject& o = scene->CreateObject("Box");
        o.SetActive(false);  // its creation step waits for its fields
        o.tag = StorageBoxInventory::kTag;
        o.SetPosition(at);
        o.AddComponent<InteractScript>().interactableItemsList = {"StonePick"};
        auto& box = o.AddComponent<StorageBoxInventory>();
        box.storageBoxList.assign(size_t(slots), Ref<GameObject>());
        box.storageBoxInventoryItem = boxItem;
        o.SetActive(true);
        return box;
    }
    // Puts a stack into slot `i` of the box and hands back its record.
    InventoryItemDescription& Keep(StorageBoxInventory& box, size_t i, const std::string& itemName, int count,
                                   int maxItemCount = 999) {
        GameObject& stack = Stack(itemName, count, maxItemCount);
        box.storageBoxList.at(i) = Ref<GameObject>(&stack);
        return *stack.GetComponent<InventoryItemDescription>();
    }

    // Taps slot `i` of a side, as the player does.
    void TapBox(size_t i) { SlotOf(screen->storageBoxSlots, i).GetComponent<Button>()->Click(); }
    void TapInventory(size_t i) { SlotOf(screen->inventorySlots, i).GetComponent<Button>()->Click(); }
    // Sets the amount with the slider's drag, as far as its maximum allows.
    void Amount(float units) { screen->slider->value = std::min(units, screen->slider->maxValue); }
    // Selects, chooses the amount on the next frame's slider and presses take or keep.
    void Move(bool fromBox, size_t i, float units) {
        fromBox ? TapBox(i) : TapInventory(i);
        Frames(1);
        Amount(units);
        screen->TakeKeepButton();
        Frames(1);
    }

    bool ControlsShown() const { return screen->rightBottomMainObjects->activeSelf(); }
    bool MessageShown() const { return screen->messagePanel->activeSelf(); }
    const std::string& Message() const { return screen->messageText->text; }
    const Tile* At(const char* map, Vector3 p) const {
        const auto* tiles = scene->Find(std::string("Grid/") + map)->GetComponent<Tilemap>();
        return tiles->GetTile(tiles->WorldToCell(p));
    }

    const Tile* block = nullptr;
    GameObject* boxItem = nullptr;
    GameObject* screenObject = nullptr;
    StorageBoxScript* screen = nullptr;

private:
    StorageBoxScript& Screen() {
        GameObject& panel = scene->CreateObject("StorageBoxMenu");
        panel.SetActive(false);
        panel.AddComponent<CanvasGroup>().alpha = 0;
        GameObject& inventorySide = Slots(panel, "StorageBoxScript", "BClick", "InventoryContainer");
        GameObject& boxSide = Slots(panel, "StorageBoxScript", "BClick", "StorageBoxContainer");
        auto& s = panel.AddComponent<StorageBoxScript>();
        SetSprites(s);
        s.container = &inventorySide;
        s.maxInventorySize = kViews;
        s.boxContainer = &boxSide;
        s.maxBoxSize = kViews;
        s.inventoryText = &Part<Label>(panel, "Title");
        s.inventoryCountText = &Part<Label>(panel, "Count");
        s.inventoryTxtGroup = &Part<CanvasGroup>(panel, "TitleGroup");
        s.itemCount = &Part<Label>(panel, "Amount");
        GameObject& controls = scene->CreateObject("RightBottom", &panel);
        s.rightBottomMainObjects = &controls;
        s.slider = &scene->CreateObject("Slider", &controls).AddComponent<Slider>();
        s.takeKeepButtonText = &scene->CreateObject("TakeKeep", &controls).AddComponent<Label>();
        GameObject& message = scene->CreateObject("MessagePanel", &panel);
        s.messagePanel = &message;
        s.messageText = &scene->CreateObject("Text", &message).AddComponent<Label>();
        screenObject = &panel;
        lms->storageBoxMenu = &panel;
        panel.SetActive(true);  // the level's creation: the screen finds its slots and hides
        return s;
    }
};

}  // namespace furrow::testing
