#pragma once
// A fruit tree (tagged "FruitTree"). It stands at a fixed place of the level and takes its cell. On a
// day of its own season it may blossom, by chance: the level is built anew each morning, and each
// build rolls afresh. The player walks up beside it and shakes it; a blossoming tree drops one or more
// fruit, which fly out in an arc and land beside it, and goes back to its plain look for the day.
// Winter shows the tree's winter pictures.
#include <string>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tile.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

class LevelManagerScript;

class FruitTreesScript : public ComponentOf<FruitTreesScript> {
public:
    static constexpr std::string_view kClassName = "FruitTreesScript";
    static constexpr const char* kTag = "FruitTree";
    // One day of the season in this many may bring a roll at all; the roll then runs 1 to 10.
    static constexpr int kRollChance = 4;
    static constexpr int kRollFirst = 1;
    static constexpr int kRollEnd = 11;

    std::string fruitTreeName;  // the kind; it picks the tree's entry of the fruit-tree list
    int yieldProbabilityLowerBand = 0;
    int yieldProbabilityUpperBand = 0;
    bool isBloomed = false;
    int maxYieldPerHarvest = 1;
    std::string weatherForGrowth;  // the season in which the tree may blossom
    const Sprite* normalUnbloomed = nullptr;
    const Sprite* normalBloomed = nullptr;
    const Sprite* winterUnbloomed = nullptr;
    const Sprite* winterBloomed = nullptr;
    const Tile* nonWalkableTile = nullptr;  // the "block" tile unless the scene names another
    const Tile* nonWalkableNPCTile = nullptr;
    Ref<Tilemap> walkableMap;  // found on creation when the scene gives none
    Ref<Tilemap> npcWalkableMap;
    Ref<GameObject> fruitSpawnPoint;  // the crown: the fruit's arc rises from above it
    Ref<GameObject> fruitDrop;        // the fruit's item template
    Ref<LevelManagerScript> lms;
    Ref<SpriteRenderer> sRen;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // Takes the maps, the level and the renderer, shows the plain look, rolls the blossom, shows it,
    // and takes the cell.
    void Awake() override;

    // The plain look of the season.
    void SetFruitTree();
    // On a day of its season: one chance in four of a roll of 1 to 10, which blossoms inside the band.
    void CheckForBloom();
    // The blossoming look of the season, when the tree blossoms.
    void SetBloom();
    // Marks the tree's cell on both walkable maps, unless the shake's scene flag says otherwise.
    void PlaceTileOnWalkableMap();
    // The player's shake: the tree shakes, and one that blossoms drops fruit and loses its blossom.
    void FruitTreeInteract();
    // Throws a fruit from the tree's base, high over its crown, to land beside the tree.
    void SetBezierCurve(GameObject& created);

private:
    bool IsWinter() const;
    void Show(const Sprite* sprite);
};

}  // namespace furrow
