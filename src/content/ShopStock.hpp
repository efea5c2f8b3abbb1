#pragma once
// Stocks the market's stalls from assets/data/shops.json: each seller names its stall object, the
// look of its character, its hours and its stock lists; each stock entry names an item of the
// catalogue, its gold cost and the ingredients paid per unit.
//
//   {"sellers": [{"seller": "herbalist", "stall": "Markers/Stall_herbalist", "look": "market/...",
//                 "isHerbalist": true, "openingTime": 2, "closingTime": 11,
//                 "defaultShopObjects": [{"itemName": "TomatoSeeds", "goldCost": 15,
//                                         "ingredients": [], "numberOfIngredients": [],
//                                         "availabilitySeasons": ["Summer"]}, ...],
//                 "monsoonShopObjects": [...], "winterShopObjects": [...]}]}
//
// Every problem is reported with the file and line; an entry that does not read is left out and the
// rest of the stock still sells.
#include <string>
#include <vector>

#include "trade/ShopDataAsset.hpp"

namespace furrow {

class Assets;
class JsonDocument;
class LMSItems;
class Scene;

class ShopStock {
public:
    static void Stock(const JsonDocument& shops, Scene& scene, const Assets& assets, const LMSItems& items,
                      std::vector<std::string>& errors);
};

}  // namespace furrow
