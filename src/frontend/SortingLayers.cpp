/*
 * Ranks a layer by its index in one fixed list, so "Objects" gives 2.
 */
#include "frontend/SortingLayers.hpp"

#include <algorithm>

namespace furrow {

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names = {"Ground", "Default", "Objects",
                                                   "Player", "Effects", "Top"};
    return names;
}

int SortingLayers::Rank(std::string_view name) {
    const std::vector<std::string>& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    // "Default" must stay in the list, or an unknown name would rank past its end.
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return int(it - names.begin());
}

}  // namespace furrow
