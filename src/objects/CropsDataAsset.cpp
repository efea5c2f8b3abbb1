/*
 * Hands each field of the crop sheet to the visitor under its member name and does nothing else; a
 * field added to the class is visited only once it is listed here too.
 */
#include "objects/CropsDataAsset.hpp"

namespace furrow {

void CropsDataAsset::Fields(FieldVisitor& v) {
    v("cropName", cropName);
    v("daysToGrow", daysToGrow);
    v("weatherToGrow", weatherToGrow);
    v("cropSown", cropSown);
    v("cropGrowthDays", cropGrowthDays);
    v("cropGrowthSprites", cropGrowthSprites);
    v("cropPickableLastStage", cropPickableLastStage);
    v("cropAfterPicked", cropAfterPicked);
    v("cropDried", cropDried);
    v("harvestedCropSprite", harvestedCropSprite);
    v("isPickable", isPickable);
    v("daysGapBetweenPicks", daysGapBetweenPicks);
}

}  // namespace furrow
