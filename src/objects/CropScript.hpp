#pragma once
// A planted crop (tagged "CropObject"). It grows one day for every day that ends with its ground
// watered, dies when the season is not its own or it goes too long without water, and once ripe the
// player may harvest it; a pickable crop stays and bears again. A ripe one takes over any tap on its
// cell: the player walks up to it and harvests instead of tilling, sowing or anything else there.
//
// Every tick it first picks its picture and whether it may be harvested (CropMainFunc), then notices
// watered ground under it (CheckForWatered). The survival check runs once, at its start step, after
// sowing or the save has given it its days.
#include <string>
#include <vector>

#include "objects/HarvestedCrop.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

class LevelManagerScript;
class PlayerScript;
class TilledGroundScript;

class CropScript : public ComponentOf<CropScript> {
public:
    static constexpr std::string_view kClassName = "CropScript";
    static constexpr const char* kTag = "CropObject";
    // The growth days below this show the sown look.
    static constexpr int kFirstStageDay = 2;
    // Days without water a crop survives: one more and it is dead the next morning.
    static constexpr int kDaysWithoutWater = 2;
    // The harvest roll runs 1 to 10; these rolls give the better harvests of fertilised ground.
    static constexpr int kRollEnd = 11;
    static constexpr int kFirstBetterRoll = 8;
    static constexpr int kBestRoll = 10;
    // The grey of a dead crop.
    static constexpr Color kDeadTint{0.5f, 0.5f, 0.5f, 1};

    std::string cropName;
    int cropPlantDay = 0;
    int cropGrowthDay = 0;
    int cropMaxDay = 0;
    std::string growWeather;  // compared exactly with the level's weather
    int lastDayWatered = 0;
    bool isPickable = false;
    int lastDayPicked = 0;
    const Sprite* day0Sprite = nullptr;
    const Sprite* lastDaySprite = nullptr;
    const Sprite* deadSprite = nullptr;
    const Sprite* pickedCropSprite = nullptr;
    std::vector<const Sprite*> growthStageSprites;  // parallel to growthDays
    std::vector<int> growthDays;                    // the first growth day of each stage
    // Index 0 the ordinary harvest, 1 and 2 the better ones fertilised ground can give.
    std::vector<HarvestedCrop> harvestedCropList;
    bool killCrop = false;
    bool isWatered = false;      // its ground has been seen watered since it was made
    bool isHarvestable = false;  // the player may harvest it now
    Ref<SpriteRenderer> sRenderer;
    Ref<LevelManagerScript> lms;
    Ref<PlayerScript> ps;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The survival check: the wrong season, more than two days without water or an earlier death
    // leaves the crop dead and not harvestable.
    void SetCropStatus();
    // The picture and the harvestable flag for today.
    void CropMainFunc();
    // Ground seen watered makes the crop watered today.
    void CheckForWatered();
    bool CheckForFertilized() const;
    // Drops the harvest and removes a one-time crop or records the pick; only a harvestable crop is
    // harvested, so a second harvest event on it drops nothing.
    void HarvestTheCrop();
    void SetStatusAfterHarvest();
    // Launches a dropped item from the crop high into the air, to land within a unit sideways.
    void SetBezierCurve(GameObject& created) const;
    // A day of growth if the crop was watered today; the day-end save calls it.
    void SetGrowthAtDayEnd();

    // The harvest list index of a roll: 0 on plain ground; on fertilised ground 1 for 8 and 9, 2 for
    // 10. An index past the list's end is 0.
    static size_t HarvestIndex(int roll, bool fertilized, size_t listSize);

private:
    int Today() const;
    TilledGroundScript* GroundUnder() const;
    void ShowSprite(const Sprite* sprite) const;
    // The sprite of the last stage the growth has reached, or null before the first.
    const Sprite* StageSprite() const;
    void ShowRipe();
    void DropHarvest(const HarvestedCrop& harvest);
};

}  // namespace furrow
