#include "trade/DisplayName.hpp"

#include <string_view>

namespace furrow {

namespace {

// The starting hoe and can keep the names a save knows them by, "WoddenHoe" and "WoddenCan"; the
// panels spell the word as a player reads it.
std::string_view Spelled(std::string_view word) {
    return word == "Wodden" ? "Wooden" : word;
}

}  // namespace

std::string DisplayName::Of(const std::string& itemName) {
    std::string out;
    out.reserve(itemName.size() + 4);
    size_t start = 0;
    for (size_t i = 1; i <= itemName.size(); ++i) {
        if (i < itemName.size() && !(itemName[i] >= 'A' && itemName[i] <= 'Z')) continue;
        out += Spelled(std::string_view(itemName).substr(start, i - start));
        out += ' ';
        start = i;
    }
    return out;
}

}  // namespace furrow
