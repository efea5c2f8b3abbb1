/*
 * Adds four trade component types to the registry passed in, so that a caller needs one call for
 * them.
 */
#include "trade/TradeComponents.hpp"

#include "trade/BagShopScript.hpp"
#include "trade/NPC_Seller.hpp"
#include "trade/SellingCartScript.hpp"
#include "trade/ShopItemScript.hpp"

namespace furrow {

void TradeComponents::Register(ComponentRegistry& registry) {
    registry.Add<NPC_Seller>();
    registry.Add<ShopItemScript>();
    registry.Add<SellingCartScript>();
    registry.Add<BagShopScript>();
}

}  // namespace furrow
