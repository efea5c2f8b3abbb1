#include "trade/DisplayName.hpp"

namespace furrow {

std::string DisplayName::Of(const std::string& itemName) {
    std::string out;
    out.reserve(itemName.size() + 4);
    for (size_t i = 0; i < itemName.size(); ++i) {
        const char c = itemName[i];
        if (i > 0 && c >= 'A' && c <= 'Z') out += ' ';
        out += c;
    }
    if (!itemName.empty()) out += ' ';
    return out;
}

}  // namespace furrow
