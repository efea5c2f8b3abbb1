#pragma once
// A small farm to place things on: the player's and the other walkers' maps, the level manager,
// and item templates for what placed things give (named as they are, each with its record).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/Tilemap.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow::testing {

class PlacedFixture : public EngineFixture {
protected:
    static constexpr Vector3 kCell{3.5f, 2.5f, 0};
    static constexpr Cell kCellIndex{3, 2, 0};
    static constexpr const char* kPick = "StonePick";

    PlacedFixture() { block = &assets.tiles.Add({"block", nullptr, Color{}}); }

    // The maps and the level manager; `add` then adds the test's own templates.
    void Farm(const std::function<void(Scene&)>& add) {
        build = [this, add](Scene& s) {
            GameObject& grid = s.CreateObject("Grid");
            for (const char* name : {"Walkable", "NPCWalkable"})
                s.CreateObject(name, &grid).AddComponent<Tilemap>().SetBounds({{0, 0, 0}, {8, 8, 1}});
            GameObject& manager = s.CreateObject("LevelManager");
            manager.tag = "LevelManager";
            lms = &manager.AddComponent<LevelManagerScript>();
            lms->enabled = false;  // only its light index is read
            add(s);
        };
    }
    static GameObject& Item(Scene& s, const std::string& name) {
        GameObject& item = s.CreateTemplate(name);
        item.AddComponent<InventoryItemDescription>().itemName = name;
        return item;
    }
    // The pick's handshake: armed with the pick, then its strike.
    static void StrikeWithPick(GameObject& placed) {
        auto* interact = placed.GetComponent<InteractScript>();
        if (interact->Arm(kPick)) interact->Strike();
    }
    const Tile* TileOn(const char* map) const {
        return engine.activeScene()
            ->Find(std::string("Grid/") + map)
            ->GetComponent<Tilemap>()
            ->GetTile(kCellIndex);
    }
    // The objects made from a template of that name.
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == name && !o->isTemplate()) ++n;
        return n;
    }

    const Tile* block = nullptr;
    LevelManagerScript* lms = nullptr;
};

}  // namespace furrow::testing
