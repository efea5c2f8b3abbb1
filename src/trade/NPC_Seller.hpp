#pragma once
// A seller at the market, on a stall object whose grandchild (tagged "ShopObject") the player taps.
// Walking up to the stall opens the shop with this seller's stock.
#include "platform/Component.hpp"

namespace furrow {

class NPC_Seller : public ComponentOf<NPC_Seller> {
public:
    static constexpr std::string_view kClassName = "NPC_Seller";

    // Opens the shop panel with the stock for the season; the caller pauses the level behind it.
    void SetShop();
};

}  // namespace furrow
