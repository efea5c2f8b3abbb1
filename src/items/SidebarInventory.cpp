/*
 * Mirrors the player's inventory list in a column of slots on each update and lets a tap equip or
 * unequip an entry. Drawing only reads the player; ButtonClick writes the equipped index, and the
 * following Update moves the selector. OpenLargeInventory hands over to the large panel and pauses
 * the level, a state that LargeInventoryMenu::Close ends.
 */
#include "items/SidebarInventory.hpp"

#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

// The animator booleans of the walk; every other one is an action that a slot tap must not change.
bool IdleOrRunning(const PlayerScript& player) {
    // A player without an animator counts as busy, so slot taps are ignored then.
    const Animator* anim = player.anim.Get();
    return anim && (anim->GetBool("Idle") || anim->GetBool("Running"));
}

}  // namespace

void SidebarInventory::Fields(FieldVisitor& v) {
    v("container", container);
    v("maxInventorySize", maxInventorySize);
    v("inventorySlots", inventorySlots);
    v("containerTransform", containerTransform);
    v("lockSprite", lockSprite);
    v("transparentSprite", transparentSprite);
    v("invSlotBG", invSlotBG);
    v("invSlotSelector", invSlotSelector);
    v("largeInventory", largeInventory);
}

void SidebarInventory::Operations(OperationList& ops) {
    ops("SetInventory", this, &SidebarInventory::SetInventory);
    ops("SetInventorySelector", this, &SidebarInventory::SetInventorySelector);
    ops("ButtonClick", this, &SidebarInventory::ButtonClick);
    ops("OpenLargeInventory", this, &SidebarInventory::OpenLargeInventory);
}

void SidebarInventory::Awake() {
    inventorySlots = InventorySlots::Prepare(container.Get(), maxInventorySize);
}

void SidebarInventory::Update() {
    SetInventory();
    SetInventorySelector();
}

void SidebarInventory::SetInventory() {
    const PlayerScript* player = InventorySlots::Player(GetScene());
    if (!player) return;
    InventorySlots::SetInventory(inventorySlots, maxInventorySize, player->inventoryList, lockSprite,
                                 transparentSprite);
    // The height covers the list's entries, empty ones included, but not the locked slots past its
    // end. A list of 12 gives 12 slot heights, and a change in its length shows on the next
    // update.
    if (RectTransform* rect = containerTransform.Get())
        rect->sizeDelta = {kSlotSize, kSlotSize * float(player->inventoryList.size())};
}

void SidebarInventory::SetInventorySelector() {
    if (const PlayerScript* player = InventorySlots::Player(GetScene()))
        InventorySlots::SetInventorySelector(inventorySlots, player->inventoryList,
                                             player->currentEquipedItem, invSlotBG, invSlotSelector);
}

void SidebarInventory::ButtonClick(GameObject& slot) {
    PlayerScript* player = InventorySlots::Player(GetScene());
    if (!player || !IdleOrRunning(*player)) return;
    const std::optional<int> index = InventorySlots::IndexOf(inventorySlots, slot);
    if (!index) return;
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    // A second tap on the same slot unequips: with 2 equipped, tapping slot 2 gives
    // kNothingEquipped, while tapping slot 4 gives 4. The large inventory has no such toggle.
    player->currentEquipedItem =
        player->currentEquipedItem == *index ? PlayerScript::kNothingEquipped : *index;
}

void SidebarInventory::OpenLargeInventory() {
    if (GameObject* panel = largeInventory.Get()) panel->SetActive(true);
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) {
        lms->DeactivatePermanentUI();
        lms->isPaused = true;
    }
    if (PlayerScript* player = InventorySlots::Player(GetScene())) {
        // The walk's route is dropped together with its target marker, so no marker is left for a
        // route that is gone. Closing the panel restores neither.
        player->wayPoints.reset();
        if (GameObject* marker = player->endPosObject.Get()) marker->SetActive(false);
    }
}

}  // namespace furrow
