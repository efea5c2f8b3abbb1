#pragma once
// The selling crate's panel (the player's `sellingCrateObj`): the player's inventory as a grid, where
// goods are sold for gold.
#include "platform/Component.hpp"

namespace furrow {

class SellingCartScript : public ComponentOf<SellingCartScript> {
public:
    static constexpr std::string_view kClassName = "SellingCartScript";

    // Shows the selected item's picture, name, price and slider; called when the panel opens.
    void SetIconAndItemDescription();
};

}  // namespace furrow
