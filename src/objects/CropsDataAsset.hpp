#pragma once
// The designer's sheet of one crop kind, kept on its crop template beside the crop itself: how long
// it grows, in which season, its pictures and, for a crop picked again and again, the days between
// picks. Nothing the game does reads it; the crop's own fields are what the game plays by.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class CropsDataAsset : public ComponentOf<CropsDataAsset> {
public:
    static constexpr std::string_view kClassName = "CropsDataAsset";
    std::string cropName;
    int daysToGrow = 0;
    std::string weatherToGrow;
    const Sprite* cropSown = nullptr;
    std::vector<int> cropGrowthDays;
    std::vector<const Sprite*> cropGrowthSprites;
    const Sprite* cropPickableLastStage = nullptr;
    const Sprite* cropAfterPicked = nullptr;
    const Sprite* cropDried = nullptr;
    const Sprite* harvestedCropSprite = nullptr;
    bool isPickable = false;
    int daysGapBetweenPicks = 0;

    void Fields(FieldVisitor& v) override;
};

}  // namespace furrow
