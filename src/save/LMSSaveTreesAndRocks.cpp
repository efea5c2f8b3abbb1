// The farm trees, scattered on a new game, saved every day and slowly replaced, and the quarry, filled
// afresh at every level creation. Both are placed on the marker positions below their parent objects,
// and only on a place that no tagged object takes.
#include <algorithm>
#include <array>
#include <cmath>

#include "level/LevelManagerScript.hpp"
#include "objects/TreeScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SettingsStore.hpp"
#include "save/FarmTreeRecord.hpp"
#include "save/LMSSave.hpp"

namespace furrow {

namespace {

// Objects that leave a place free: scenery without a tag.
const std::vector<std::string> kFreeTags = {"Untagged"};
// The planting day of a new game's trees: old enough to be grown from the first morning.
constexpr int kNewGamePlantingDay = -15;
constexpr int kNewGameDay = 1;
// On other days one draw in four lets saplings sprout, three to five attempts.
constexpr int kSproutChances = 4;
constexpr int kSproutAttemptsFrom = 3;
constexpr int kSproutAttemptsBelow = 6;

// The quarry's rock kinds in the order they are placed, and their shares of the day's total.
struct RockRow {
    bool hard;
    int index;
    float share;
};
constexpr std::array<RockRow, 8> kRockRows{{
    {false, 0, 0.24f},
    {true, 0, 0.16f},
    {false, 1, 0.18f},
    {true, 1, 0.12f},
    {false, 2, 0.12f},
    {true, 2, 0.08f},
    {false, 3, 0.06f},
    {true, 3, 0.04f},
}};

void AddPlaces(const GameObject& object, std::vector<Vector3>& places) {
    for (const GameObject* child : object.children()) {
        if (!child->activeSelf()) continue;
        places.push_back(child->Position());
        AddPlaces(*child, places);
    }
}

// The parent's position and those of its active descendants, depth first, the parent first.
std::vector<Vector3> PlacesOf(const GameObject* parent) {
    std::vector<Vector3> places;
    if (!parent || !parent->ActiveInHierarchy()) return places;
    places.push_back(parent->Position());
    AddPlaces(*parent, places);
    return places;
}

bool IsBelow(const GameObject& object, const GameObject* ancestor) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The farm's standing trees: those under the tree parent. Forest trees carry the same tag but are
// the scene's own, so they are neither saved nor counted here.
std::vector<TreeScript*> FarmTrees(const Scene& scene, const GameObject* treeParent) {
    std::vector<TreeScript*> trees;
    if (!treeParent) return trees;
    for (GameObject* object : scene.FindGameObjectsWithTag(TreeScript::kTag))
        if (!object->IsBeingDestroyed() && IsBelow(*object, treeParent))
            if (auto* tree = object->GetComponent<TreeScript>()) trees.push_back(tree);
    return trees;
}

// How many tree kinds the tree template knows: the range of a tree's kind.
int TreeKinds(const GameObject* treeTemplate) {
    const auto* tree = treeTemplate ? treeTemplate->GetComponent<TreeScript>() : nullptr;
    return tree ? int(tree->treeDataAssets.size()) : 0;
}

// A copy of the tree template on place `index`, of that kind and planting day.
TreeScript* PlantTree(LMSSave& save, const std::vector<Vector3>& places, const FarmTreeRecord::Entry& entry) {
    GameObject* parent = save.treeLocationParent.Get();
    GameObject& copy =
        save.GetScene().Instantiate(*save.treeTemplate, places[size_t(entry.locationIndex)], parent);
    auto* tree = copy.GetComponent<TreeScript>();
    if (!tree) return nullptr;
    tree->locationIndex = entry.locationIndex;
    tree->treeType = entry.treeType;
    tree->dayOfPlanting = entry.dayOfPlanting;
    return tree;
}

int TotalDayCount(const LMSSave& save) {
    const LevelManagerScript* lms = save.lms.Get();
    if (!lms) lms = save.gameObject().GetComponent<LevelManagerScript>();
    return lms ? lms->totalDayCount : 0;
}

// `attempts` tries at a free random place, each planting a tree of a random kind on `plantingDay`.
void ScatterTrees(LMSSave& save, const std::vector<Vector3>& places, int attempts, int plantingDay) {
    if (places.empty() || !save.treeTemplate) return;
    Random& random = save.GetEngine().random;
    const int kinds = TreeKinds(save.treeTemplate.Get());
    for (int i = 0; i < attempts; ++i) {
        const int index = random.Range(0, int(places.size()));
        if (save.CheckForEmptySpace(places[size_t(index)], kFreeTags)) continue;
        const FarmTreeRecord::Entry entry{index, random.Range(0, kinds), plantingDay};
        if (TreeScript* tree = PlantTree(save, places, entry)) tree->SetTree();
    }
}

// The saved trees that still fit the farm: a place index past the place list or a kind the template
// does not know comes from a damaged save, and that tree is left out.
void LoadSavedTrees(LMSSave& save, const std::vector<Vector3>& places) {
    if (!save.treeTemplate) return;
    const std::string record = save.GetEngine().settings().GetString(std::string(FarmTreeRecord::kKey));
    const int kinds = TreeKinds(save.treeTemplate.Get());
    for (const FarmTreeRecord::Entry& entry : FarmTreeRecord::Decode(record).entries) {
        const bool placed = entry.locationIndex >= 0 && size_t(entry.locationIndex) < places.size();
        const bool known = entry.treeType >= 0 && entry.treeType < kinds;
        if (placed && known) PlantTree(save, places, entry);
    }
}

}  // namespace

void LMSSave::SetFarmTrees() {
    const std::vector<Vector3> places = PlacesOf(treeLocationParent.Get());
    const int today = TotalDayCount(*this);
    Random& random = GetEngine().random;
    if (today == kNewGameDay) {
        ScatterTrees(*this, places, random.Range(minFarmTrees, maxFarmTrees), kNewGamePlantingDay);
        return;
    }
    LoadSavedTrees(*this, places);
    const bool sprouts = random.Range(0, kSproutChances) == 0;
    if (sprouts && int(FarmTrees(GetScene(), treeLocationParent.Get()).size()) < minFarmTrees)
        ScatterTrees(*this, places, random.Range(kSproutAttemptsFrom, kSproutAttemptsBelow), today);
}

void LMSSave::SaveFarmTrees() {
    std::vector<FarmTreeRecord::Entry> entries;
    for (const TreeScript* tree : FarmTrees(GetScene(), treeLocationParent.Get()))
        entries.push_back({tree->locationIndex, tree->treeType, tree->dayOfPlanting});
    GetEngine().settings().SetString(std::string(FarmTreeRecord::kKey), FarmTreeRecord::Encode(entries));
}

void LMSSave::SetQuarryRocks() {
    const std::vector<Vector3> places = PlacesOf(quarryLocationParent.Get());
    const int total = GetEngine().random.Range(minQuarryRocks, maxQuarryRocks);
    for (const RockRow& row : kRockRows) {
        // In single precision, rounded half to even, as the shares were balanced for.
        const float share = float(total) * row.share;
        InstantiateQuarryRocks(row.hard ? hardRocks : normalRocks, row.index, std::nearbyint(share), places);
    }
}

void LMSSave::InstantiateQuarryRocks(const std::vector<Ref<GameObject>>& list, int index, float count,
                                     const std::vector<Vector3>& places) {
    const GameObject* rock = index >= 0 && size_t(index) < list.size() ? list[size_t(index)].Get() : nullptr;
    if (!rock || places.empty()) return;
    Random& random = GetEngine().random;
    for (; count > 0; count -= 1) {
        const Vector3 place = places[size_t(random.Range(0, int(places.size())))];
        if (!CheckForEmptySpace(place, kFreeTags))
            GetScene().Instantiate(*rock, place, quarryLocationParent.Get());
    }
}

bool LMSSave::CheckForEmptySpace(Vector3 position, const std::vector<std::string>& ignorableTags) const {
    for (const Collider2D* collider : Physics2D::OverlapPointAll(GetScene(), position.XY())) {
        const GameObject& object = collider->gameObject();
        if (object.IsBeingDestroyed()) continue;
        if (std::find(ignorableTags.begin(), ignorableTags.end(), object.tag) == ignorableTags.end())
            return true;
    }
    return false;
}

}  // namespace furrow
