#include "trade/NPC_Seller.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void NPC_Seller::SetShop() {
    FURROW_LATER_WORK(NPC_Seller::SetShop, "the shop");
}

}  // namespace furrow
