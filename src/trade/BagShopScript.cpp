#include "trade/BagShopScript.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void BagShopScript::OpenBagMenu() {
    FURROW_LATER_WORK(BagShopScript::OpenBagMenu, "the bag shop");
}

}  // namespace furrow
