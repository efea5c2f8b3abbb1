#pragma once
// One entry of a seller's stock: what one bought unit adds to the inventory and what it costs, in
// gold and in ingredients taken from the inventory. A record of the seller's lists, set from
// assets/data/shops.json.
#include <string>
#include <vector>

#include "items/InventoryItemDescription.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

struct ShopDataAsset {
    const Sprite* itemImage = nullptr;
    std::string itemName;  // the buy step joins stacks of this name
    std::string itemDescription;
    std::vector<std::string> availabilitySeasons;  // the designer's note; the seller's lists decide
    Ref<GameObject> inventoryAddItem;              // item template of one bought unit
    std::vector<Ref<InventoryItemDescription>> ingredients;
    std::vector<int> numberOfIngredients;  // units of ingredients[i] paid per bought unit
    int goldCost = 0;                      // 0 or less: never for sale

    void Fields(FieldVisitor& v) {
        v("itemImage", itemImage);
        v("itemName", itemName);
        v("itemDescription", itemDescription);
        v("availabilitySeasons", availabilitySeasons);
        v("inventoryAddItem", inventoryAddItem);
        v("ingredients", ingredients);
        v("numberOfIngredients", numberOfIngredients);
        v("goldCost", goldCost);
    }
};

}  // namespace furrow
