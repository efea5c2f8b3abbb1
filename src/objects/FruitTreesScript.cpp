/*
 * Takes a fruit tree from the level's build to the player's shake. Awake gathers the maps, the
 * level manager and the renderer, then settles the picture, the blossom and the cell once; no
 * per-tick update follows. The state that ties the methods together is isBloomed: the roll or the
 * loaded data sets it, SetBloom draws it, and FruitTreeInteract spends it on fruit.
 */
#include "objects/FruitTreesScript.hpp"

#include <limits>

#include "level/LevelManagerScript.hpp"
#include "objects/CellBlocker.hpp"
#include "objects/DroppedItem.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "presentation/DropLaunch.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {

void FruitTreesScript::Fields(FieldVisitor& v) {
    v("fruitTreeName", fruitTreeName);
    v("yieldProbabilityLowerBand", yieldProbabilityLowerBand);
    v("yieldProbabilityUpperBand", yieldProbabilityUpperBand);
    v("isBloomed", isBloomed);
    v("maxYieldPerHarvest", maxYieldPerHarvest);
    v("weatherForGrowth", weatherForGrowth);
    v("normalUnbloomed", normalUnbloomed);
    v("normalBloomed", normalBloomed);
    v("winterUnbloomed", winterUnbloomed);
    v("winterBloomed", winterBloomed);
    v("nonWalkableTile", nonWalkableTile);
    v("nonWalkableNPCTile", nonWalkableNPCTile);
    v("walkableMap", walkableMap);
    v("npcWalkableMap", npcWalkableMap);
    v("fruitSpawnPoint", fruitSpawnPoint);
    v("fruitDrop", fruitDrop);
    v("lms", lms);
    v("sRen", sRen);
}

void FruitTreesScript::Operations(OperationList& ops) {
    ops("FruitTreeInteract", this, &FruitTreesScript::FruitTreeInteract);
}

void FruitTreesScript::Awake() {
    if (!walkableMap) walkableMap = CellBlocker::WalkMap(GetScene(), 0);
    if (!npcWalkableMap) npcWalkableMap = CellBlocker::WalkMap(GetScene(), 1);
    // Without a manager, lms keeps what the data gave. If that is empty too, the tree counts as
    // outside winter and never rolls a blossom.
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        lms = manager->GetComponent<LevelManagerScript>();
    sRen = gameObject().GetComponent<SpriteRenderer>();
    // The order matters: the plain picture needs lms and sRen from above, the roll must precede
    // SetBloom, and SetBloom draws over the plain picture.
    SetFruitTree();
    CheckForBloom();
    SetBloom();
    PlaceTileOnWalkableMap();
}

bool FruitTreesScript::IsWinter() const {
    return lms && lms->weatherLMS == LevelManagerScript::kWinter;
}

void FruitTreesScript::Show(const Sprite* sprite) {
    if (SpriteRenderer* renderer = sRen.Get()) renderer->sprite = sprite;
}

void FruitTreesScript::SetFruitTree() {
    Show(IsWinter() ? winterUnbloomed : normalUnbloomed);
}

void FruitTreesScript::CheckForBloom() {
    if (!lms || lms->weatherLMS != weatherForGrowth) return;
    Random& random = GetEngine().random;
    // A band of 3 to 5 passes three rolls in ten, so with the one-in-four gate a day blossoms 7.5
    // times in 100. The default band of 0 to 0 never passes, since rolls start at 1. A failed roll
    // leaves an isBloomed that the data set.
    if (random.Range(0, kRollChance) != 0) return;
    const int roll = random.Range(kRollFirst, kRollEnd);
    if (yieldProbabilityLowerBand <= roll && roll <= yieldProbabilityUpperBand) isBloomed = true;
}

void FruitTreesScript::SetBloom() {
    if (isBloomed) Show(IsWinter() ? winterBloomed : normalBloomed);
}

void FruitTreesScript::PlaceTileOnWalkableMap() {
    const auto* shake = gameObject().GetComponent<VibrateGameObjScript>();
    if (shake && shake->isVirbating) return;
    const Tile* block = CellBlocker::BlockTile(GetEngine());
    const Vector3 at = gameObject().Position();
    if (Tilemap* map = walkableMap.Get())
        map->SetTile(map->WorldToCell(at), nonWalkableTile ? nonWalkableTile : block);
    if (Tilemap* map = npcWalkableMap.Get())
        map->SetTile(map->WorldToCell(at), nonWalkableNPCTile ? nonWalkableNPCTile : block);
}

void FruitTreesScript::FruitTreeInteract() {
    if (auto* shake = gameObject().GetComponent<VibrateGameObjScript>()) shake->ResetVibrateTime();
    if (!isBloomed) return;
    // Cleared before the fruit is thrown, so a second shake only moves the tree.
    isBloomed = false;
    // The yield's end is one past the most; a maximum at the top of the range cannot go one past it.
    const int end =
        maxYieldPerHarvest < std::numeric_limits<int>::max() ? maxYieldPerHarvest + 1 : maxYieldPerHarvest;
    const int fruit = GetEngine().random.Range(1, end);
    // Without a fruit template nothing drops, yet the blossom is still spent and the plain look
    // returns.
    const GameObject* drop = fruitDrop.Get();
    const GameObject* crown = fruitSpawnPoint.Get();
    const Vector3 spawnAt = crown ? crown->Position() : gameObject().Position();
    // Each fruit holds one unit: the catalogue's template holds none, and would never join the bag.
    for (int i = 0; drop && i < fruit; ++i) SetBezierCurve(DroppedItem::Make(GetScene(), *drop, spawnAt));
    SetFruitTree();
}

void FruitTreesScript::SetBezierCurve(GameObject& created) {
    const Vector2 base = gameObject().Position().XY();
    const GameObject* crown = fruitSpawnPoint.Get();
    // With no crown object, the tree's own position serves for all three launch points.
    const Vector2 top = crown ? crown->Position().XY() : base;
    DropLaunch::Launch(created, {base, base, top});
}

}  // namespace furrow
