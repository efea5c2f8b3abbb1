#pragma once
// A tree on the farm or in the forest (tagged "Tree"). It grows through six stages by the days since
// it was planted, takes axe hits by the tool's strength (MetricsScript), and once felled a grown tree
// falls with its crown turning about the foot of the trunk before its wood flies out; a younger one
// drops its wood at once. It blocks its own cell on both walking maps while it stands.
//
// The player arms the tree's InteractScript with the axe and strikes it; the tree takes the hit on
// its next tick. Hits are not kept: a tree rebuilt the next morning is whole again.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tile.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

class TreeObjScript;

class TreeScript : public ComponentOf<TreeScript> {
public:
    static constexpr std::string_view kClassName = "TreeScript";
    static constexpr const char* kTag = "Tree";
    static constexpr int kGrownStage = 5;
    static constexpr int kDaysPerStage = 3;
    // The effects of a hit, of the grown tree's fall and of its landing.
    static constexpr int kChopSound = 10;
    static constexpr int kFallSound = 11;
    static constexpr int kLandSound = 12;
    static constexpr float kFallenAngle = 90;

    std::string weather = "Summer";  // the season its pictures are chosen for
    int locationIndex = 0;           // its place among the farm's tree places
    int treeType = 0;                // index into treeDataAssets
    int growthStage = 0;
    int dayOfPlanting = 0;  // a total day count; negative for trees that start grown
    Ref<SpriteRenderer> baseSprite;
    Ref<SpriteRenderer> topSprite;
    Ref<GameObject> treeTopTransform;  // the crown, turned while the tree falls
    float treeTopBreakSpeed = 1;       // degrees per second
    float treeBreakAngle = 0;
    float treeBreakAngleMultiplier = 1;  // +1 or -1, the side it falls to
    std::vector<Ref<TreeObjScript>> treeDataAssets;
    std::vector<Ref<GameObject>> woodPickUpTemplates;  // only the first is dropped
    const Tile* nonWalkableTile = nullptr;
    const Tile* nonWalkableNPCTile = nullptr;
    Ref<Tilemap> walkableMap;
    Ref<Tilemap> npcWalkableMap;
    int treeHitCounter = 0;
    bool shouldBreakTree = false;  // felled: the fall or the drop is under way
    int numberOfWoodDrops = 0;

    void Fields(FieldVisitor& v) override;
    // The tree takes its cell as it is made, where it stands.
    void Awake() override;
    // The rest of the set-up waits for the start step, so the planting day and kind that the farm or
    // the save give a fresh copy are seen.
    void Start() override;
    void Update() override;

    // The stage from the planting day, then the pictures for the stage and the level's season.
    void SetTree();
    // The stage by the days since planting: one stage every three days, grown after fifteen. A
    // planting day after today leaves the stage as it is.
    void SetGrowthStageOfTree();
    void PlaceTileOnWalkableMap();
    void DestroyTileonWalkableMap();
    // Takes a pending axe strike: the tree shakes and counts the hit.
    void Interact();
    // One hit of a tool of strength `toolQuality`; the hit that reaches the tree's need fells it.
    void AxeHitExecute(int toolQuality);
    // While felled: turns the grown tree's crown on, and once it lies flat (or at once for a younger
    // tree) drops the wood.
    void BreakTree();
    // Throws out the wood, clears the cell and removes the tree.
    void CreateWoodPickup();

    // The growth stage of a tree planted `daysSincePlanting` days ago; `current` when negative.
    static int StageAfter(int daysSincePlanting, int current);

private:
    const TreeObjScript* Data() const;
    void MarkCell(const Tile* walkable, const Tile* npcWalkable) const;
};

}  // namespace furrow
