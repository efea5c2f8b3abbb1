#pragma once
// A seller at the market, on a stall object whose grandchild (tagged "ShopObject") the player taps.
// The seller stands at the stall in its opening hours; walking up to the stall opens the shop with
// this seller's stock (a herbalist keeps a stock for each season).
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "trade/ShopDataAsset.hpp"

namespace furrow {

class NPC_Seller : public ComponentOf<NPC_Seller> {
public:
    static constexpr std::string_view kClassName = "NPC_Seller";
    static constexpr int kOpenShopSound = 13;

    std::vector<ShopDataAsset> defaultShopObjects;
    std::vector<ShopDataAsset> monsoonShopObjects;
    std::vector<ShopDataAsset> winterShopObjects;
    bool isHerbalist = false;
    Ref<GameObject> shopCanvasObject;  // the shop panel, with its ShopItemScript
    int openingTime = 0;               // hour indices of the level's clock
    int closingTime = 0;
    Ref<GameObject> seller;        // the character, shown in opening hours
    Ref<GameObject> appearEffect;  // template made where the seller first shows each day
    Ref<GameObject> appearLocation;
    bool hasPlayerAppearEffect = false;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    // Shows the seller between its opening and closing hours, hides it otherwise.
    void CheckForTimings();
    // The stock of the season: a herbalist's monsoon or winter list in those seasons, else the default.
    const std::vector<ShopDataAsset>& StockForSeason(const std::string& season) const;
    // Opens the shop panel with the stock for the season; the caller pauses the level behind it.
    void SetShop();
};

}  // namespace furrow
