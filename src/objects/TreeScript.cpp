/*
 * Carries a tree from its first tick to its felling. Awake finds the two walking maps and marks
 * the cell; Start then works out the stage from the level's day count and picks the pictures by
 * it. A tick takes a pending strike first, and the strike that meets the tree's need sets
 * shouldBreakTree, which BreakTree acts on in the same tick. From there a grown tree's crown turns
 * until it lies flat, the wood is thrown out, the cell is cleared and the object is destroyed.
 */
#include "objects/TreeScript.hpp"

#include <algorithm>

#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CellBlocker.hpp"
#include "objects/DroppedItem.hpp"
#include "objects/MetricsScript.hpp"
#include "objects/TreeObjScript.hpp"
#include "objects/TreeTop.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "presentation/DropLaunch.hpp"
#include "presentation/InteractScript.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {

void TreeScript::Fields(FieldVisitor& v) {
    v("weather", weather);
    v("locationIndex", locationIndex);
    v("treeType", treeType);
    v("growthStage", growthStage);
    v("dayOfPlanting", dayOfPlanting);
    v("baseSprite", baseSprite);
    v("topSprite", topSprite);
    v("treeTopTransform", treeTopTransform);
    v("treeTopBreakSpeed", treeTopBreakSpeed);
    v("treeBreakAngle", treeBreakAngle);
    v("treeBreakAngleMultiplier", treeBreakAngleMultiplier);
    v("treeDataAssets", treeDataAssets);
    v("woodPickUpTemplates", woodPickUpTemplates);
    v("nonWalkableTile", nonWalkableTile);
    v("nonWalkableNPCTile", nonWalkableNPCTile);
    v("walkableMap", walkableMap);
    v("npcWalkableMap", npcWalkableMap);
    v("treeHitCounter", treeHitCounter);
    v("shouldBreakTree", shouldBreakTree);
    v("numberOfWoodDrops", numberOfWoodDrops);
}

void TreeScript::Awake() {
    Scene& scene = GetScene();
    if (GameObject* map = scene.Find(CellBlocker::kWalkMaps[0])) walkableMap = map->GetComponent<Tilemap>();
    if (GameObject* map = scene.Find(CellBlocker::kWalkMaps[1]))
        npcWalkableMap = map->GetComponent<Tilemap>();
    // MarkCell passes over a map it has no reference to, so both lookups have to come before this
    // call.
    PlaceTileOnWalkableMap();
}

void TreeScript::Start() {
    // StageAfter keeps the current stage when the planting day lies ahead, so a stage above the
    // grown one has to be capped here.
    growthStage = std::min(growthStage, kGrownStage);
    SetTree();
}

void TreeScript::Update() {
    Interact();
    BreakTree();
}

void TreeScript::SetTree() {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    if (const auto* lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr)
        weather = lms->weatherLMS;
    // The stage has to be settled first: the pictures below and the crown's fade area are both
    // chosen by it.
    SetGrowthStageOfTree();
    if (const TreeObjScript* data = Data()) {
        if (SpriteRenderer* base = baseSprite.Get())
            base->sprite = data->GetLowerSprite(growthStage, weather);
        if (SpriteRenderer* top = topSprite.Get()) top->sprite = data->GetUpperSprite(growthStage, weather);
    }
    // The crown's fade area follows the stage, which is only known now.
    if (GameObject* crown = treeTopTransform.Get())
        if (TreeTop* fade = crown->GetComponent<TreeTop>()) fade->SetBoxColliders();
}

int TreeScript::StageAfter(int daysSincePlanting, int current) {
    if (daysSincePlanting < 0) return current;
    // Whole-number division: 7 days give stage 7 / 3 = 2, 15 days give 5, and 40 days give 13,
    // capped to 5. A planting day of -15 therefore makes a tree grown on day 0.
    return std::min(daysSincePlanting / kDaysPerStage, kGrownStage);
}

void TreeScript::SetGrowthStageOfTree() {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    const auto* lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    if (!lms) return;
    growthStage = StageAfter(lms->totalDayCount - dayOfPlanting, growthStage);
}

void TreeScript::PlaceTileOnWalkableMap() {
    const auto* shake = gameObject().GetComponent<VibrateGameObjScript>();
    if (shake && shake->isVirbating) return;
    MarkCell(nonWalkableTile, nonWalkableNPCTile);
}

void TreeScript::DestroyTileonWalkableMap() {
    MarkCell(nullptr, nullptr);
}

// Null tiles empty the cell, which is how DestroyTileonWalkableMap frees it. The position is
// converted once per map, by that map's own WorldToCell.
void TreeScript::MarkCell(const Tile* walkable, const Tile* npcWalkable) const {
    const Vector3 at = gameObject().Position();
    if (Tilemap* map = walkableMap.Get()) map->SetTile(map->WorldToCell(at), walkable);
    if (Tilemap* map = npcWalkableMap.Get()) map->SetTile(map->WorldToCell(at), npcWalkable);
}

void TreeScript::Interact() {
    auto* interact = gameObject().GetComponent<InteractScript>();
    const std::optional<std::string> tool = interact ? interact->TakeHit() : std::nullopt;
    if (!tool) return;
    if (auto* shake = gameObject().GetComponent<VibrateGameObjScript>()) shake->ResetVibrateTime();
    AxeHitExecute(MetricsScript::GetToolStrength(*tool));
}

void TreeScript::AxeHitExecute(int toolQuality) {
    ++treeHitCounter;
    SoundCue::Play(GetScene(), kChopSound);
    const int need = MetricsScript::TreeHitsNeeded(toolQuality, growthStage);
    // Hits add up whichever tool made them, but the need comes from the tool of this strike, so
    // changing tools can move the target midway. A need above kNeverBreaks keeps this tool from
    // felling the tree, though its hits still count and sound.
    if (need > MetricsScript::kNeverBreaks || treeHitCounter < need) return;
    if (growthStage >= kGrownStage) SoundCue::Play(GetScene(), kFallSound);
    shouldBreakTree = true;
    if (auto* interact = gameObject().GetComponent<InteractScript>()) interact->canIntereact = false;
    // The stage picks the column of the drop table, whose two rows give the bounds of the draw, so
    // it is held within 0 to 5.
    const int stage = std::clamp(growthStage, 0, kGrownStage);
    Random& random = GetEngine().random;
    numberOfWoodDrops = random.Range(MetricsScript::woodItemPickupDrop[0][size_t(stage)],
                                     MetricsScript::woodItemPickupDrop[1][size_t(stage)]);
    treeBreakAngleMultiplier = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
}

void TreeScript::BreakTree() {
    if (!shouldBreakTree) return;
    treeBreakAngle += treeTopBreakSpeed * GetEngine().time.deltaTime * treeBreakAngleMultiplier;
    // The angle runs up or down from 0 by the multiplier's sign, so both limits are tested. At 45
    // degrees per second the fall takes two seconds. A younger tree fails the stage test and goes
    // straight to its wood.
    if (treeBreakAngle > -kFallenAngle && treeBreakAngle < kFallenAngle && growthStage >= kGrownStage) {
        if (GameObject* crown = treeTopTransform.Get()) crown->SetLocalRotation(treeBreakAngle);
        return;
    }
    CreateWoodPickup();
}

void TreeScript::CreateWoodPickup() {
    shouldBreakTree = false;  // the wood drops once, whatever calls this again before the removal
    const Vector3 at = gameObject().Position();
    const GameObject* wood = woodPickUpTemplates.empty() ? nullptr : woodPickUpTemplates[0].Get();
    // With no template the loop does not run, but the tree is still cleared away below.
    for (int i = 0; wood && i < numberOfWoodDrops; ++i)
        DropLaunch::Launch(DroppedItem::Make(GetScene(), *wood, at), DropLaunch::From(at.XY()));
    numberOfWoodDrops = 0;
    if (growthStage >= kGrownStage) SoundCue::Play(GetScene(), kLandSound);
    DestroyTileonWalkableMap();
    GetScene().Destroy(&gameObject());
}

const TreeObjScript* TreeScript::Data() const {
    // An unknown kind gives null, and SetTree then leaves the renderers' pictures as they are.
    if (treeType < 0 || size_t(treeType) >= treeDataAssets.size()) return nullptr;
    return treeDataAssets[size_t(treeType)].Get();
}

}  // namespace furrow
