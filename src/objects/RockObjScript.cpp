/*
 * Lays out a rock, counts the hits on it and breaks it. Awake blocks the cell and picks the look
 * and grade; after that Update takes strikes through Interact, which passes the tool's strength to
 * PickHitExecute. The breaking hit only sets shouldBreakRock and the number of drops, and the
 * following Update spends both in CreateRockPickup.
 */
#include "objects/RockObjScript.hpp"

#include "objects/CellBlocker.hpp"
#include "objects/DroppedItem.hpp"
#include "objects/MetricsScript.hpp"
#include "objects/RocksDataAsset.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "presentation/DropLaunch.hpp"
#include "presentation/InteractScript.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {

void RockObjScript::Fields(FieldVisitor& v) {
    v("isHardType", isHardType);
    v("rockName", rockName);
    v("rScript", rScript);
    v("rockGrade", rockGrade);
    v("rockDataAssets", rockDataAssets);
    v("nonWalkableTile", nonWalkableTile);
    v("nonWalkableNPCTile", nonWalkableNPCTile);
    v("walkableMap", walkableMap);
    v("npcWalkableMap", npcWalkableMap);
    v("rockHitCounter", rockHitCounter);
    v("shouldBreakRock", shouldBreakRock);
    v("numberOfOreDrops", numberOfOreDrops);
}

void RockObjScript::Awake() {
    Scene& scene = GetScene();
    // A map found in the scene replaces the one from the data; one that is not found leaves the
    // data's reference in place.
    if (GameObject* map = scene.Find(CellBlocker::kWalkMaps[0])) walkableMap = map->GetComponent<Tilemap>();
    if (GameObject* map = scene.Find(CellBlocker::kWalkMaps[1]))
        npcWalkableMap = map->GetComponent<Tilemap>();
    PlaceTileOnWalkableMap();
    SetRockSprite();
}

void RockObjScript::Update() {
    // A broken rock takes no more strikes: the drop returns before Interact.
    if (shouldBreakRock) return CreateRockPickup();
    Interact();
}

void RockObjScript::SetRockSprite() {
    // The first asset with the rock's name wins. With no match, an rScript given by the data still
    // serves; with none at all, the picture and grade stay as they were.
    for (const Ref<RocksDataAsset>& data : rockDataAssets)
        if (data && data->rockName == rockName) {
            rScript = data;
            break;
        }
    const RocksDataAsset* data = rScript.Get();
    if (!data) return;
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
        if (isHardType)
            renderer->sprite = data->hardRock;
        else if (!data->softRocks.empty())
            renderer->sprite =
                data->softRocks[size_t(GetEngine().random.Range(0, int(data->softRocks.size())))];
    }
    rockGrade = data->GetRockGrade();
}

void RockObjScript::PlaceTileOnWalkableMap() {
    const auto* shake = gameObject().GetComponent<VibrateGameObjScript>();
    if (shake && shake->isVirbating) return;
    MarkCell(nonWalkableTile, nonWalkableNPCTile);
}

void RockObjScript::DestroyTileonWalkableMap() {
    // A null tile empties the cell. Unlike placing, this ignores the shake flag, so the rock's
    // last shake cannot leave the cell blocked.
    MarkCell(nullptr, nullptr);
}

void RockObjScript::MarkCell(const Tile* walkable, const Tile* npcWalkable) const {
    const Vector3 at = gameObject().Position();
    if (Tilemap* map = walkableMap.Get()) map->SetTile(map->WorldToCell(at), walkable);
    if (Tilemap* map = npcWalkableMap.Get()) map->SetTile(map->WorldToCell(at), npcWalkable);
}

void RockObjScript::Interact() {
    auto* interact = gameObject().GetComponent<InteractScript>();
    const std::optional<std::string> tool = interact ? interact->TakeHit() : std::nullopt;
    if (!tool) return;
    if (auto* shake = gameObject().GetComponent<VibrateGameObjScript>()) shake->ResetVibrateTime();
    PickHitExecute(MetricsScript::GetToolStrength(*tool));
}

void RockObjScript::PickHitExecute(int toolQuality) {
    ++rockHitCounter;
    // The count runs across tools, but the need is that of the current one. A normal copper rock
    // (grade 1) needs 10 hits at strength 0 and 2 at strength 2, so after five weak hits one blow
    // of a copper pick breaks it.
    const int need = MetricsScript::RockHitsNeeded(isHardType, toolQuality, rockGrade);
    if (need > MetricsScript::kNeverBreaks || rockHitCounter < need) return;
    shouldBreakRock = true;
    if (auto* interact = gameObject().GetComponent<InteractScript>()) interact->canIntereact = false;
    numberOfOreDrops =
        isHardType ? kHardRockDrops : GetEngine().random.Range(kNormalDropsFrom, kNormalDropsBelow);
}

void RockObjScript::CreateRockPickup() {
    // Mend: the break is over once the ore is out, so a rock shown again never drops a second time.
    shouldBreakRock = false;
    const Vector3 at = gameObject().Position();
    const RocksDataAsset* data = rScript.Get();
    // Without data or an ore template no ore appears, but the cell is still cleared and the rock
    // hidden.
    const GameObject* ore = data ? data->itemDrop.Get() : nullptr;
    for (int i = 0; ore && i < numberOfOreDrops; ++i)
        DropLaunch::Launch(DroppedItem::Make(GetScene(), *ore, at), DropLaunch::From(at.XY()));
    numberOfOreDrops = 0;
    DestroyTileonWalkableMap();
    gameObject().SetActive(false);
}

}  // namespace furrow
