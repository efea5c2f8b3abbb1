/*
 * Turns the "sellers" list of a JSON document into the hours, stock lists and looks of the scene's
 * NPC_Seller components. Stock checks the root and passes each seller to StockSeller, which finds
 * the stall by its path and asks one shared StockReader for the three lists. The reader looks each
 * item up in the catalogue and copies its picture and texts into a ShopDataAsset. A faulty entry
 * costs only itself, and a seller without a stall is skipped whole, each with a message in
 * `errors`.
 */
#include "content/ShopStock.hpp"

#include <cstdint>
#include <optional>

#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "platform/Assets.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "trade/NPC_Seller.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr const char* kLists[] = {"defaultShopObjects", "monsoonShopObjects", "winterShopObjects"};

// Null stands both for a missing key and for a value that is no object, so callers can chain
// lookups without testing the shape first.
const json* Member(const json& value, const std::string& key) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

// Accepts null, so the result of Member can be passed straight in. The range is tested in 64 bits
// before callers narrow to int: 3000000000 fails here, and so does 2.5.
bool IsWhole(const json* value) {
    return value && value->is_number_integer() && value->get<int64_t>() >= INT32_MIN &&
           value->get<int64_t>() <= INT32_MAX;
}

// A member of the wrong type gives the fallback just as a missing one does, without a message.
std::string StringOr(const json& value, const std::string& key, const std::string& fallback) {
    const json* member = Member(value, key);
    return member && member->is_string() ? member->get<std::string>() : fallback;
}

class StockReader {
public:
    StockReader(const JsonDocument& shops, const LMSItems& items, std::vector<std::string>& errors)
        : shops_(shops), items_(items), errors_(errors) {}

    // A missing list is an empty stock and no error; only a value that is not a list is reported.
    std::vector<ShopDataAsset> List(const json& seller, const char* key) {
        std::vector<ShopDataAsset> stock;
        const json* list = Member(seller, key);
        if (!list) return stock;
        if (!list->is_array()) {
            errors_.push_back(shops_.Where(*list) + ": \"" + key + "\" needs a list of entries");
            return stock;
        }
        for (const json& entry : *list)
            if (auto read = Entry(entry)) stock.push_back(std::move(*read));
        return stock;
    }

private:
    std::optional<ShopDataAsset> Entry(const json& e) {
        const std::string where = shops_.Where(e) + ": ";
        const json* name = Member(e, "itemName");
        const json* cost = Member(e, "goldCost");
        if (!name || !name->is_string() || !IsWhole(cost)) {
            errors_.push_back(where +
                              "expected {\"itemName\": \"...\", \"goldCost\": a whole number}; left out");
            return std::nullopt;
        }
        GameObject* item = items_.InventoryGetItem(name->get<std::string>());
        const auto* record = item ? item->GetComponent<InventoryItemDescription>() : nullptr;
        // One test covers two cases: the name is not in the catalogue, or its object carries no
        // InventoryItemDescription.
        if (!record) {
            errors_.push_back(where + "no item \"" + name->get<std::string>() +
                              "\" in the catalogue; left out");
            return std::nullopt;
        }
        ShopDataAsset asset;
        // Picture, name and description come from the catalogue record, so the document supplies
        // only the price, seasons and ingredients.
        asset.itemImage = record->itemSprite;
        asset.itemName = record->itemName;
        asset.itemDescription = record->itemDescription;
        asset.inventoryAddItem = item;
        asset.goldCost = int(cost->get<int64_t>());
        // Seasons are read leniently: a value that is no list, or an element that is no string, is
        // passed over without a message.
        if (const json* seasons = Member(e, "availabilitySeasons"); seasons && seasons->is_array())
            for (const json& season : *seasons)
                if (season.is_string()) asset.availabilitySeasons.push_back(season.get<std::string>());
        if (!Ingredients(e, where, asset)) return std::nullopt;
        return asset;
    }

    // Appends the ingredients and their amounts to `asset` in step, so index i of both lists
    // belongs together. On false the asset may be half filled, and Entry throws it away.
    bool Ingredients(const json& e, const std::string& where, ShopDataAsset& asset) {
        const json* names = Member(e, "ingredients");
        const json* units = Member(e, "numberOfIngredients");
        // Leaving out both keys means the item costs gold alone; giving just one of them is an
        // error.
        if (!names && !units) return true;
        if (!names || !units || !names->is_array() || !units->is_array() || names->size() != units->size()) {
            errors_.push_back(where +
                              "\"ingredients\" and \"numberOfIngredients\" need lists of one length; "
                              "left out");
            return false;
        }
        for (size_t i = 0; i < names->size(); ++i) {
            const json& n = (*names)[i];
            GameObject* ingredient = n.is_string() ? items_.InventoryGetItem(n.get<std::string>()) : nullptr;
            auto* record = ingredient ? ingredient->GetComponent<InventoryItemDescription>() : nullptr;
            // An amount must be at least 1. The index in the message counts from 0, so "ingredient
            // 0" is the first.
            if (!record || !IsWhole(&(*units)[i]) || (*units)[i].get<int64_t>() < 1) {
                errors_.push_back(where + "ingredient " + std::to_string(i) +
                                  " needs an item of the catalogue and a whole number from 1; left out");
                return false;
            }
            asset.ingredients.emplace_back(record);
            asset.numberOfIngredients.push_back(int((*units)[i].get<int64_t>()));
        }
        return true;
    }

    // These are references, so the reader must not outlive the document, the catalogue or the
    // error list.
    const JsonDocument& shops_;
    const LMSItems& items_;
    std::vector<std::string>& errors_;
};

void StockSeller(const JsonDocument& shops, const json& s, Scene& scene, const Assets& assets,
                 StockReader& reader, std::vector<std::string>& errors) {
    const std::string where = shops.Where(s) + ": seller \"" + StringOr(s, "seller", "") + "\"";
    const std::string path = StringOr(s, "stall", "");
    GameObject* stall = path.empty() ? nullptr : scene.Find(path);
    auto* seller = stall ? stall->GetComponent<NPC_Seller>() : nullptr;
    // Returns before anything is written, so nothing of this entry reaches the scene.
    if (!seller) return errors.push_back(where + ": no stall with NPC_Seller at \"" + path + "\"");
    const json* opening = Member(s, "openingTime");
    const json* closing = Member(s, "closingTime");
    // The hours are written as a pair or not at all; with only one of them valid, both keep their
    // former values and the stock is still read.
    if (IsWhole(opening) && IsWhole(closing)) {
        seller->openingTime = int(opening->get<int64_t>());
        seller->closingTime = int(closing->get<int64_t>());
    } else {
        errors.push_back(where +
                         ": \"openingTime\" and \"closingTime\" need whole hours; the stall stays shut");
    }
    const json* herbalist = Member(s, "isHerbalist");
    // A missing or non-boolean value sets false, overwriting what the component held.
    seller->isHerbalist = herbalist && herbalist->is_boolean() && herbalist->get<bool>();
    // Each list replaces the former one, so a key left out empties that stock. Of two entries
    // naming the same stall, the later one's lists win.
    seller->defaultShopObjects = reader.List(s, kLists[0]);
    seller->monsoonShopObjects = reader.List(s, kLists[1]);
    seller->winterShopObjects = reader.List(s, kLists[2]);
    const std::string look = StringOr(s, "look", "");
    const GameObject* character = seller->seller.Get();
    auto* renderer = character ? character->GetComponent<SpriteRenderer>() : nullptr;
    // A named look is also reported when the picture exists but the stall has no character, or the
    // character no SpriteRenderer.
    if (const Sprite* sprite = assets.sprites.Find(look); sprite && renderer)
        renderer->sprite = sprite;
    else if (!look.empty())
        errors.push_back(where + ": no picture \"" + look + "\" for the seller");
}

}  // namespace

void ShopStock::Stock(const JsonDocument& shops, Scene& scene, const Assets& assets, const LMSItems& items,
                      std::vector<std::string>& errors) {
    const json* sellers = Member(shops.root(), "sellers");
    if (!sellers || !sellers->is_array())
        return errors.push_back(shops.Where(shops.root()) +
                                ": expected {\"sellers\": [...]}; the stalls stay empty");
    StockReader reader(shops, items, errors);
    for (const json& s : *sellers) StockSeller(shops, s, scene, assets, reader, errors);
}

}  // namespace furrow
