/*
 * Shows a market seller during opening hours and hands the season's stock to the shop panel. Each
 * update compares the level's hour with the opening window and, when the seller first shows,
 * creates the appearance effect; opening the shop is a separate call that fills the panel before
 * showing it.
 */
#include "trade/NPC_Seller.hpp"

#include "items/InventorySlots.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "trade/ShopItemScript.hpp"

namespace furrow {

void NPC_Seller::Fields(FieldVisitor& v) {
    v("defaultShopObjects", defaultShopObjects);
    v("monsoonShopObjects", monsoonShopObjects);
    v("winterShopObjects", winterShopObjects);
    v("isHerbalist", isHerbalist);
    v("shopCanvasObject", shopCanvasObject);
    v("openingTime", openingTime);
    v("closingTime", closingTime);
    v("seller", seller);
    v("appearEffect", appearEffect);
    v("appearLocation", appearLocation);
    v("hasPlayerAppearEffect", hasPlayerAppearEffect);
}

void NPC_Seller::Update() {
    CheckForTimings();
}

void NPC_Seller::CheckForTimings() {
    const LevelManagerScript* lms = InventorySlots::Level(GetScene());
    GameObject* character = seller.Get();
    if (!lms || !character) return;
    const int hour = lms->currentHour;
    // The closing hour is excluded: 8 to 17 is open from 8 through 16, and equal hours never open.
    const bool open = hour >= openingTime && hour < closingTime;
    character->SetActive(open);
    if (!open || hasPlayerAppearEffect) return;
    // Set even when there is no effect template, so the part below runs once until the flag is
    // cleared.
    hasPlayerAppearEffect = true;
    const GameObject* at = appearLocation.Get();
    if (const GameObject* effect = appearEffect.Get())
        GetScene().Instantiate(*effect, at ? at->Position() : character->Position());
}

const std::vector<ShopDataAsset>& NPC_Seller::StockForSeason(const std::string& season) const {
    if (!isHerbalist) return defaultShopObjects;
    if (season == "Winter") return winterShopObjects;
    if (season == "Monsoon") return monsoonShopObjects;
    return defaultShopObjects;
}

void NPC_Seller::SetShop() {
    GameObject* panel = shopCanvasObject.Get();
    auto* shop = panel ? panel->GetComponent<ShopItemScript>() : nullptr;
    if (!shop) return;
    const LevelManagerScript* lms = InventorySlots::Level(GetScene());
    // The stock goes in before the reset, and the panel shows after both; without a level the
    // season matches neither list and the default stock is used.
    shop->shopDataAssets = StockForSeason(lms ? lms->weatherLMS : std::string());
    shop->ResetTheShop();
    panel->SetActive(true);
    SoundCue::Play(GetScene(), kOpenShopSound);
}

}  // namespace furrow
