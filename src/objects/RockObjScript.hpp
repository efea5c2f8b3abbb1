#pragma once
// A rock in the quarry (tagged "RockObject"), normal or hard, of a grade (stone, copper, silver,
// gold) that its kind's name gives. It takes pickaxe hits by the tool's strength (MetricsScript);
// the hit that breaks it throws its ore out along arcs on the next tick, clears its cell and hides
// the rock. The quarry is laid out anew every morning, so nothing of a rock is saved.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Tile.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

class RocksDataAsset;

class RockObjScript : public ComponentOf<RockObjScript> {
public:
    static constexpr std::string_view kClassName = "RockObjScript";
    static constexpr const char* kTag = "RockObject";
    static constexpr int kHardRockDrops = 4;
    // A normal rock drops one ore or two.
    static constexpr int kNormalDropsFrom = 1;
    static constexpr int kNormalDropsBelow = 3;

    bool isHardType = false;
    std::string rockName;  // the kind, matched against the data assets' names
    Ref<RocksDataAsset> rScript;
    int rockGrade = 0;
    std::vector<Ref<RocksDataAsset>> rockDataAssets;
    const Tile* nonWalkableTile = nullptr;
    const Tile* nonWalkableNPCTile = nullptr;
    Ref<Tilemap> walkableMap;
    Ref<Tilemap> npcWalkableMap;
    int rockHitCounter = 0;
    bool shouldBreakRock = false;  // broken: the ore drops on the next tick
    int numberOfOreDrops = 0;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The kind's data, a look and the grade.
    void SetRockSprite();
    void PlaceTileOnWalkableMap();
    void DestroyTileonWalkableMap();
    // Takes a pending pickaxe strike: the rock shakes and counts the hit.
    void Interact();
    // One hit of a tool of strength `toolQuality`; the hit that reaches the rock's need breaks it.
    void PickHitExecute(int toolQuality);
    // Throws out the ore, clears the cell and hides the rock.
    void CreateRockPickup();

private:
    void MarkCell(const Tile* walkable, const Tile* npcWalkable) const;
};

}  // namespace furrow
