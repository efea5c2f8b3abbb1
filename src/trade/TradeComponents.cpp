#include "trade/TradeComponents.hpp"

#include "trade/BagShopScript.hpp"
#include "trade/NPC_Seller.hpp"
#include "trade/SellingCartScript.hpp"

namespace furrow {

void TradeComponents::Register(ComponentRegistry& registry) {
    registry.Add<NPC_Seller>();
    registry.Add<SellingCartScript>();
    registry.Add<BagShopScript>();
}

}  // namespace furrow
