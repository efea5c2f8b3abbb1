#pragma once
// The bag table's offer of a bigger inventory bag, on the grandparent of the object tagged "BagTable"
// that the player taps.
#include "platform/Component.hpp"

namespace furrow {

class BagShopScript : public ComponentOf<BagShopScript> {
public:
    static constexpr std::string_view kClassName = "BagShopScript";

    // Opens the yes/no prompt for the bag on offer; the caller pauses the level behind it.
    void OpenBagMenu();
};

}  // namespace furrow
