#include "objects/CropScript.hpp"

#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/DropLaunch.hpp"

namespace furrow {

void CropScript::Fields(FieldVisitor& v) {
    v("cropName", cropName);
    v("cropPlantDay", cropPlantDay);
    v("cropGrowthDay", cropGrowthDay);
    v("cropMaxDay", cropMaxDay);
    v("growWeather", growWeather);
    v("lastDayWatered", lastDayWatered);
    v("isPickable", isPickable);
    v("lastDayPicked", lastDayPicked);
    v("day0Sprite", day0Sprite);
    v("lastDaySprite", lastDaySprite);
    v("deadSprite", deadSprite);
    v("pickedCropSprite", pickedCropSprite);
    v("growthStageSprites", growthStageSprites);
    v("growthDays", growthDays);
    v("harvestedCropList", harvestedCropList);
    v("killCrop", killCrop);
    v("isWatered", isWatered);
    v("isHarvestable", isHarvestable);
    v("sRenderer", sRenderer);
    v("lms", lms);
    v("ps", ps);
}

// The start step, not the creation step: sowing and the save set the crop's days on the fresh copy,
// and the check must see them.
void CropScript::Start() {
    SetCropStatus();
}

void CropScript::Update() {
    CropMainFunc();
    CheckForWatered();
}

void CropScript::SetCropStatus() {
    Scene& scene = GetScene();
    GameObject* manager = scene.FindWithTag("LevelManager");
    lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    GameObject* player = scene.FindWithTag("Player");
    ps = player ? player->GetComponent<PlayerScript>() : nullptr;
    sRenderer = gameObject().GetComponent<SpriteRenderer>();
    const std::string weather = lms ? lms->weatherLMS : std::string();
    if (growWeather != weather || Today() - lastDayWatered > kDaysWithoutWater || killCrop) {
        killCrop = true;
        isHarvestable = false;
    }
}

void CropScript::CropMainFunc() {
    if (killCrop) {
        ShowSprite(deadSprite);
        if (sRenderer) sRenderer->color = kDeadTint;
        return;
    }
    if (cropGrowthDay < kFirstStageDay) return ShowSprite(day0Sprite);
    if (cropGrowthDay < cropMaxDay) {
        // Before the first stage's day the crop keeps whatever it showed.
        if (const Sprite* stage = StageSprite()) ShowSprite(stage);
        return;
    }
    ShowRipe();
}

const Sprite* CropScript::StageSprite() const {
    for (size_t i = growthDays.size(); i-- > 0;) {
        if (cropGrowthDay < growthDays[i]) continue;
        // A list of stage pictures shorter than the days shows nothing new for the missing stages.
        return i < growthStageSprites.size() ? growthStageSprites[i] : nullptr;
    }
    return nullptr;
}

void CropScript::ShowRipe() {
    const int today = Today();
    // A pickable crop bears again from the second day after a pick, and only on ground watered
    // today or yesterday.
    if (isPickable && (today - lastDayPicked < 2 || today - lastDayWatered > 1)) {
        ShowSprite(pickedCropSprite);
        isHarvestable = false;
        return;
    }
    ShowSprite(lastDaySprite);
    isHarvestable = true;
}

void CropScript::CheckForWatered() {
    const TilledGroundScript* ground = GroundUnder();
    if (!ground || !ground->isWatered) return;
    isWatered = true;
    lastDayWatered = Today();
}

bool CropScript::CheckForFertilized() const {
    const TilledGroundScript* ground = GroundUnder();
    return ground && ground->isFertilized;
}

void CropScript::HarvestTheCrop() {
    // Mend: the harvest event can come twice for one crop (two animation events, two taps); only a
    // harvestable crop drops its harvest, so the second one finds nothing to collect.
    if (!isHarvestable) return;
    isHarvestable = false;
    const int roll = GetEngine().random.Range(1, kRollEnd);
    const bool fertilized = CheckForFertilized();
    // Mend: an empty harvest list drops nothing instead of reading an entry that is not there.
    if (!harvestedCropList.empty())
        DropHarvest(harvestedCropList[HarvestIndex(roll, fertilized, harvestedCropList.size())]);
    SetStatusAfterHarvest();
}

size_t CropScript::HarvestIndex(int roll, bool fertilized, size_t listSize) {
    size_t index = 0;
    if (fertilized && roll == kBestRoll)
        index = 2;
    else if (fertilized && roll >= kFirstBetterRoll)
        index = 1;
    // Mend: a list without the better harvests gives the ordinary one instead of reading past its end.
    return index < listSize ? index : 0;
}

void CropScript::DropHarvest(const HarvestedCrop& harvest) {
    const GameObject* item = harvest.item.Get();
    if (!item) return;  // the catalogue had no such item; the loader said so
    GameObject& created = GetScene().Instantiate(*item, gameObject().Position());
    if (auto* record = created.GetComponent<InventoryItemDescription>())
        record->itemCount = harvest.itemCount;
    SetBezierCurve(created);
    created.SetActive(true);
}

void CropScript::SetStatusAfterHarvest() {
    if (!isPickable) return GetScene().Destroy(&gameObject());
    lastDayPicked = Today();
}

void CropScript::SetBezierCurve(GameObject& created) const {
    DropLaunch::Launch(created, DropLaunch::From(gameObject().Position().XY()));
}

void CropScript::SetGrowthAtDayEnd() {
    if (isWatered) cropGrowthDay += 1;
}

int CropScript::Today() const {
    return lms ? lms->totalDayCount : 0;
}

TilledGroundScript* CropScript::GroundUnder() const {
    return TilledGroundScript::At(GetScene(), gameObject().Position());
}

void CropScript::ShowSprite(const Sprite* sprite) const {
    if (sRenderer) sRenderer->sprite = sprite;
}

}  // namespace furrow
