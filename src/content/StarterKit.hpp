#pragma once
// What a new game starts with in the bag (assets/data/starterkit.json): a few tools for everyone and
// seeds for the season the game begins in, as stacks in the player's inventory list.
//
//   {"items": [{"itemName": "WoddenHoe", "count": 1}, ...],
//    "seeds": {"Summer": [{"itemName": "TomatoSeeds", "count": 5}, ...], "Monsoon": [...], ...}}
//
// Every problem is reported with the file and line and the rest of the kit is still given.
#include <string>
#include <vector>

namespace furrow {

class JsonDocument;
class LMSItems;
class PlayerScript;

class StarterKit {
public:
    struct Entry {
        std::string itemName;
        int count = 0;
        std::string where;  // "FILE:LINE", for messages
    };

    // The kit's items followed by the seeds of `season`; entries that do not read are reported and
    // left out.
    static std::vector<Entry> Read(const JsonDocument& kit, const std::string& season,
                                   std::vector<std::string>& errors);
    // Makes the player's `inventorySize` empty slots and fills them from the first with a copy of
    // each entry's item template. Only an empty list is filled: one that already holds slots (given by
    // the scene, or a saved game's) is kept as it is.
    static void Give(const std::vector<Entry>& kit, PlayerScript& player, const LMSItems& items,
                     std::vector<std::string>& errors);
};

}  // namespace furrow
