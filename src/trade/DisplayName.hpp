#pragma once
// Item names as the trade panels show them.
#include <string>

namespace furrow {

class DisplayName {
public:
    // The name cut before every capital letter but the first character, each piece followed by one
    // space: "StoneAxe" reads "Stone Axe ", "WormBait" reads "Worm Bait ". The starting kit's
    // "WoddenHoe" reads "Wooden Hoe ".
    static std::string Of(const std::string& itemName);
};

}  // namespace furrow
