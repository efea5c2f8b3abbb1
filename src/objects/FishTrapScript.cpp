#include "objects/FishTrapScript.hpp"

#include "objects/DroppedItem.hpp"
#include "objects/PierParent.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "presentation/DropLaunch.hpp"

namespace furrow {

namespace {

constexpr std::string_view kEmpty = "Empty";
constexpr std::string_view kPlaced = "Placed";

struct StatusIndex {
    std::string_view status;
    size_t index;
};
constexpr StatusIndex kShownStates[] = {
    {kPlaced, 1},
    {"Paste", 2},
    {"Maggot", 3},
    {"Worm", 4},
    {"Full1", FishTrapScript::kFullIndex},
    {"Full2", FishTrapScript::kFullIndex},
    {"Full3", FishTrapScript::kFullIndex},
};

}  // namespace

void FishTrapScript::Fields(FieldVisitor& v) {
    v("pParent", pParent);
    v("statusSprites", statusSprites);
    v("currentStatus", currentStatus);
    v("fishTrapTemplate", fishTrapTemplate);
    v("basicFishes", basicFishes);
    v("mediumFishes", mediumFishes);
    v("rareFishes", rareFishes);
}

void FishTrapScript::Update() {
    SetSprites();
}

void FishTrapScript::SetSprites() {
    const PierParent* pier = pParent.Get();
    SetSpriteOfFishTrap(DisplayIndex(currentStatus, pier && pier->isInside));
}

void FishTrapScript::SetSpriteOfFishTrap(size_t index) {
    if (index >= statusSprites.size()) return;
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = statusSprites[index];
}

size_t FishTrapScript::DisplayIndex(std::string_view status, bool playerOnPier) {
    if (status == kEmpty) return playerOnPier ? kSpotIndex : kHiddenIndex;
    for (const StatusIndex& shown : kShownStates)
        if (shown.status == status) return shown.index;
    return kHiddenIndex;
}

bool FishTrapScript::IsFull(std::string_view status) {
    return status == "Full1" || status == "Full2" || status == "Full3";
}

size_t FishTrapScript::CatchIndex(int catchRoll, int rareRoll) {
    if (catchRoll >= 1 && catchRoll <= 4) return 0;
    if (catchRoll >= 5 && catchRoll <= 7) return 1;
    if (catchRoll == 8 || catchRoll == 9) return 2;
    if (catchRoll == 10 && rareRoll == 1) return 3;
    return 0;
}

const std::vector<Ref<GameObject>>& FishTrapScript::CatchList() const {
    if (currentStatus == "Full3") return rareFishes;
    if (currentStatus == "Full2") return mediumFishes;
    return basicFishes;
}

void FishTrapScript::HarvestFishes() {
    // Mend: only a trap holding a catch gives a fish. Without this a second harvest event (the
    // animation's event running again, or one that finds the trap already emptied) would give a
    // basic fish from a trap that is merely set.
    if (!IsFull(currentStatus)) return;
    Random& random = GetEngine().random;
    const int catchRoll = random.Range(1, kCatchRollEnd);
    const int rareRoll = random.Range(1, kRareRollEnd);
    const std::vector<Ref<GameObject>>& fishes = CatchList();
    size_t index = CatchIndex(catchRoll, rareRoll);
    // Mend: a list shorter than the four fish gives its commonest instead of reading past its end.
    if (index >= fishes.size()) index = 0;
    if (index < fishes.size())
        if (const GameObject* fish = fishes[index].Get()) ThrowToPlayer(*fish);
    currentStatus = kPlaced;
}

void FishTrapScript::RemoveFishTrap() {
    if (const GameObject* trap = fishTrapTemplate.Get()) ThrowToPlayer(*trap);
    currentStatus = kEmpty;
}

void FishTrapScript::ThrowToPlayer(const GameObject& item) {
    SetBezierCurve(DroppedItem::Make(GetScene(), item, gameObject().Position()));
}

void FishTrapScript::SetBezierCurve(GameObject& created) const {
    const Vector2 trap = gameObject().Position().XY();
    const GameObject* player = GetScene().FindWithTag("Player");
    // The trap stands in the water: what it gives lands around the player on the pier.
    const Vector2 landing = player ? player->Position().XY() : trap;
    DropLaunch::Launch(created, {.start = trap, .landing = landing, .peakBase = trap});
}

}  // namespace furrow
