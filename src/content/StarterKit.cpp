/*
 * Turns the starter kit's JSON into a list of entries and puts them into a new player's bag. Read
 * checks the shape of the document and collects the general items, then the seeds of one season;
 * Give looks each entry up in the catalogue and places a copy as a stack. Both add their messages
 * to `errors` and carry on where they can, and each entry keeps its place in the file so that Give
 * can still name it.
 */
#include "content/StarterKit.hpp"

#include <algorithm>
#include <cstdint>

#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "items/LMSItems.hpp"
#include "platform/JsonDocument.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr const char* kEntryShape = "expected {\"itemName\": \"...\", \"count\": a whole number from 1}";

// The member `key` of an object; null when `value` is no object or lacks it.
const json* Member(const json& value, const std::string& key) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

// Appends the readable entries of `list` in file order. A bad one costs only itself.
void ReadEntries(const JsonDocument& kit, const json& list, std::vector<StarterKit::Entry>& out,
                 std::vector<std::string>& errors) {
    for (const json& e : list) {
        const json* name = Member(e, "itemName");
        const json* count = Member(e, "count");
        // The type checks come first because get would throw on another kind. The range is checked
        // as int64_t, before the cast to int could cut the number down. A count written as 2.0 is
        // refused, as it is not an integer in the JSON.
        if (!name || !name->is_string() || !count || !count->is_number_integer() ||
            count->get<int64_t>() < 1 || count->get<int64_t>() > INT32_MAX) {
            errors.push_back(kit.Where(e) + ": " + kEntryShape + "; left out");
            continue;
        }
        out.push_back({name->get<std::string>(), int(count->get<int64_t>()), kit.Where(e)});
    }
}

}  // namespace

std::vector<StarterKit::Entry> StarterKit::Read(const JsonDocument& kit, const std::string& season,
                                                std::vector<std::string>& errors) {
    const json& root = kit.root();
    std::vector<Entry> entries;
    const json* tools = Member(root, "items");
    const json* seeds = Member(root, "seeds");
    // "items" is required, while "seeds" may be absent here; its absence is then reported as a
    // season without seeds, and the items are still given.
    if (!tools || !tools->is_array() || (seeds && !seeds->is_object())) {
        errors.push_back(kit.Where(root) + ": expected {\"items\": [...], \"seeds\": {\"SEASON\": [...]}}; " +
                         "the bag starts empty");
        return entries;
    }
    ReadEntries(kit, *tools, entries, errors);
    const json* ofSeason = seeds ? Member(*seeds, season) : nullptr;
    if (!ofSeason) {
        errors.push_back(kit.Where(root) + ": no seeds for the season \"" + season + "\"");
    } else if (!ofSeason->is_array()) {
        errors.push_back(kit.Where(*ofSeason) + ": the seeds of \"" + season + "\" need a list");
    } else {
        ReadEntries(kit, *ofSeason, entries, errors);
    }
    return entries;
}

void StarterKit::Give(const std::vector<Entry>& kit, PlayerScript& player, const LMSItems& items,
                      std::vector<std::string>& errors) {
    if (!player.inventoryList.empty()) return;
    // The slots must exist before the loop, which looks for an empty one for each entry. A
    // negative size counts as 0.
    player.inventoryList.assign(size_t(std::max(player.inventorySize, 0)), {});
    for (const Entry& entry : kit) {
        const GameObject* itemTemplate = items.InventoryGetItem(entry.itemName);
        if (!itemTemplate) {
            errors.push_back(entry.where + ": \"" + entry.itemName +
                             "\" is no item of the catalogue; left out");
            continue;
        }
        // Checked before InstantiateInventory, so that no copy is made that has no slot to go to.
        if (player.GetEmptyInventorySlot() == PlayerScript::kNothingEquipped) {
            errors.push_back(entry.where + ": the bag is full; \"" + entry.itemName + "\" is left out");
            continue;
        }
        GameObject* stack = player.InstantiateInventory(*itemTemplate);
        const int most = stack->GetComponent<InventoryItemDescription>()->maxItemCount;
        // Too large a count is reported and cut, not refused: with a maxItemCount of 3, an entry
        // of 5 gives a stack of 3.
        if (entry.count > most)
            errors.push_back(entry.where + ": a stack of \"" + entry.itemName + "\" holds at most " +
                             std::to_string(most) + "; the bag gets that many");
        ItemStacks::PlaceNewStack(player.inventoryList, *stack, std::min(entry.count, most));
    }
}

}  // namespace furrow
