// The calendar and the player's records: day, year and season, gold, the sleep penalty, the journal of
// sold kinds and the inventory slots.
#include <algorithm>

#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "items/WCcharge.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "save/CalendarRecord.hpp"
#include "save/InventoryRecord.hpp"
#include "save/LMSSave.hpp"
#include "save/PlayerRecord.hpp"

namespace furrow {

namespace {

constexpr std::string_view kWateringCan = "WateringCan";

// An empty reference, or an object without an item description, becomes an empty slot instead of
// being left out, so the stacks after it keep their positions in the record.
InventoryRecord::Slot SlotOf(const Ref<GameObject>& entry) {
    const GameObject* stack = entry.Get();
    const auto* item = stack ? stack->GetComponent<InventoryItemDescription>() : nullptr;
    if (!item) return std::nullopt;
    InventoryRecord::Item saved{item->itemName, item->itemCount, std::nullopt};
    const auto* can = stack->GetComponent<WCcharge>();
    // Both the item type and the charge component are required; otherwise the charges stay none
    // and Encode writes the marker 1000 for them.
    if (item->itemType == kWateringCan && can) saved.charges = can->currentCharges;
    return saved;
}

// A fresh stack of a saved slot, or null when the registry holds no such item.
GameObject* MakeStack(PlayerScript& player, const LMSItems* items, const InventoryRecord::Item& saved) {
    // The template is looked up before anything is created, so an unknown name leaves no stray
    // object behind.
    const GameObject* itemTemplate = items ? items->InventoryGetItem(saved.itemName) : nullptr;
    if (!itemTemplate) return nullptr;
    GameObject* stack = player.InstantiateInventory(*itemTemplate);
    if (auto* item = stack->GetComponent<InventoryItemDescription>()) item->itemCount = saved.itemCount;
    // Charges above the marker's threshold leave the template's; others are held to what the can holds.
    if (auto* can = stack->GetComponent<WCcharge>(); can && saved.charges)
        can->currentCharges = std::clamp(*saved.charges, 0, std::max(can->maxCharges, 0));
    return stack;
}

}  // namespace

// A reference set by the scene wins over the component on this object. The result may be null, so
// callers test it before use.
LevelManagerScript* LMSSave::Manager() const {
    if (LevelManagerScript* manager = lms.Get()) return manager;
    return gameObject().GetComponent<LevelManagerScript>();
}

PlayerScript* LMSSave::Player() const {
    GameObject* player = GetScene().FindWithTag("Player");
    return player ? player->GetComponent<PlayerScript>() : nullptr;
}

// When neither place has a registry this is null, and MakeStack then yields null for every saved
// item.
const LMSItems* LMSSave::Items() const {
    if (const LMSItems* items = lmsItems.Get()) return items;
    return gameObject().GetComponent<LMSItems>();
}

SettingsStore& LMSSave::Store() const {
    return GetEngine().settings();
}

void LMSSave::SetDayTimeAndYear() {
    LevelManagerScript* manager = Manager();
    if (!manager) return;
    // The manager's present values go in as the fallbacks, in the order of Calendar's members, so
    // copying all four back leaves a value without a stored key unchanged.
    const CalendarRecord::Calendar calendar = CalendarRecord::Read(
        Store(), {manager->currentDay, manager->totalDayCount, manager->currentYear, manager->weatherLMS});
    manager->currentDay = calendar.currentDay;
    manager->totalDayCount = calendar.totalDayCount;
    manager->currentYear = calendar.currentYear;
    manager->weatherLMS = calendar.weatherLMS;
}

void LMSSave::SaveDayTimeAndYear() {
    const LevelManagerScript* manager = Manager();
    if (!manager) return;
    CalendarRecord::Write(
        Store(), {manager->currentDay, manager->totalDayCount, manager->currentYear, manager->weatherLMS});
}

void LMSSave::GetPlayerTotalGold() {
    if (PlayerScript* player = Player())
        player->playerTotalGold = PlayerRecord::ReadGold(Store(), player->playerTotalGold);
}

void LMSSave::SetPlayerTotalGold() {
    // With no player in the scene the stored gold is left as it was.
    if (const PlayerScript* player = Player()) PlayerRecord::WriteGold(Store(), player->playerTotalGold);
}

// This asks the store alone, so it needs no player in the scene.
bool LMSSave::GetPlayerPenalty() const {
    return PlayerRecord::ReadPenalty(Store());
}

void LMSSave::SetPlayerPenalty() {
    if (const PlayerScript* player = Player())
        PlayerRecord::WritePenalty(Store(), player->shouldPlaceSleepPenalty);
}

// The manager is found by its tag, not through `lms`; SetSoldItems looks it up the same way, so
// both work on the same object's journal.
void LMSSave::GetSoldItems() {
    GameObject* managerObject = GetScene().FindWithTag("LevelManager");
    auto* manager = managerObject ? managerObject->GetComponent<LevelManagerScript>() : nullptr;
    if (manager) manager->soldItems = PlayerRecord::ReadSoldItems(Store(), manager->soldItems);
}

void LMSSave::SetSoldItems() {
    GameObject* managerObject = GetScene().FindWithTag("LevelManager");
    const auto* manager = managerObject ? managerObject->GetComponent<LevelManagerScript>() : nullptr;
    if (manager) PlayerRecord::WriteSoldItems(Store(), manager->soldItems);
}

void LMSSave::GetPlayerInventory() {
    PlayerScript* player = Player();
    if (!player) return;
    // Without a stored record the scene's stacks and bag size stay as they are.
    if (const auto saved = InventoryRecord::Read(Store())) {
        // The saved bag replaces whatever the scene gave (a new game's kit): its stacks go with it.
        for (const Ref<GameObject>& stack : player->inventoryList) GetScene().Destroy(stack.Get());
        // The old references are replaced only after the loop above has used them to destroy their
        // stacks. List and bag size both take the decoded slot count, which lies between 10 and
        // 40, so they agree.
        player->inventoryList.assign(saved->entries.size(), {});
        player->inventorySize = int(saved->entries.size());
        // Slot k of the record goes to place k of the list; an empty slot, or an item the registry
        // lacks, leaves that place null.
        for (size_t k = 0; k < saved->entries.size(); ++k)
            if (const InventoryRecord::Slot& slot = saved->entries[k])
                player->inventoryList[k] = MakeStack(*player, Items(), *slot);
    }
    // This comes after the bag size is restored, and runs also when no record was stored, so the
    // picture is set for the scene's own bag too.
    if (LevelManagerScript* manager = Manager()) manager->SetBagIcons();
}

void LMSSave::SavePlayerInventory() {
    const PlayerScript* player = Player();
    if (!player) return;
    std::vector<InventoryRecord::Slot> slots;
    slots.reserve(player->inventoryList.size());
    for (const Ref<GameObject>& entry : player->inventoryList) slots.push_back(SlotOf(entry));
    // The size is stored apart from the entries and decides the slot count on load. A list of 12
    // saved with size 10 would come back without its last two slots, so the two must be kept
    // equal.
    InventoryRecord::Write(Store(), slots, player->inventorySize);
}

}  // namespace furrow
