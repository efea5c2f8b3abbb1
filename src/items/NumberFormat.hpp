#pragma once
// Numbers as the player sees them.
#include <cstdint>
#include <string>

namespace furrow {

class NumberFormat {
public:
    // Whole number with thousands separators and no decimals, English style: 1234567 -> "1,234,567",
    // -1500 -> "-1,500". The game shows every count of gold this way.
    static std::string N0(int64_t value);
};

}  // namespace furrow
