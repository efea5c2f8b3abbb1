#pragma once
// The order of the sorting layers, back to front. An unknown layer sorts as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Position from the back; the rank of "Default" for an unknown name.
    static int Rank(std::string_view name);
};

}  // namespace furrow
