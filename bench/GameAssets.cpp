/*
 * Loads the assets on the first call, prints each reported problem to stderr, and gives every
 * later caller the same object.
 */
#include "GameAssets.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "content/GameContent.hpp"

namespace furrow::Bench {

const Assets& GameAssets() {
    static const Assets assets = [] {
        Assets a;
        std::vector<std::string> problems;
        GameContent::LoadAssets(a, problems);
        for (const std::string& p : problems) std::fprintf(stderr, "bench: %s\n", p.c_str());
        return a;
    }();
    return assets;
}

}  // namespace furrow::Bench
