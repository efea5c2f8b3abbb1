// The placed world objects: storage boxes with their contents, torches, tilled ground, crops, crafting
// equipment, and the statuses of the pier's fish traps.
#include "platform/LaterWork.hpp"
#include "save/LMSSave.hpp"

namespace furrow {

void LMSSave::SetStorageBoxes() {
    FURROW_LATER_WORK(LMSSave::SetStorageBoxes, "saved world objects");
}

void LMSSave::SaveStorageBoxes() {
    FURROW_LATER_WORK(LMSSave::SaveStorageBoxes, "saved world objects");
}

void LMSSave::SetTorch() {
    FURROW_LATER_WORK(LMSSave::SetTorch, "saved world objects");
}

void LMSSave::SaveTorch() {
    FURROW_LATER_WORK(LMSSave::SaveTorch, "saved world objects");
}

void LMSSave::SetTilledGround() {
    FURROW_LATER_WORK(LMSSave::SetTilledGround, "saved world objects");
}

void LMSSave::SaveTilledGround() {
    FURROW_LATER_WORK(LMSSave::SaveTilledGround, "saved world objects");
}

void LMSSave::SetCropObjects() {
    FURROW_LATER_WORK(LMSSave::SetCropObjects, "saved world objects");
}

void LMSSave::SaveCropObjects() {
    FURROW_LATER_WORK(LMSSave::SaveCropObjects, "saved world objects");
}

void LMSSave::SetCraftingEquipment() {
    FURROW_LATER_WORK(LMSSave::SetCraftingEquipment, "saved world objects");
}

void LMSSave::SaveCraftingObjects() {
    FURROW_LATER_WORK(LMSSave::SaveCraftingObjects, "saved world objects");
}

void LMSSave::GetFishTraps() {
    FURROW_LATER_WORK(LMSSave::GetFishTraps, "saved world objects");
}

void LMSSave::SaveFishTraps() {
    FURROW_LATER_WORK(LMSSave::SaveFishTraps, "saved world objects");
}

}  // namespace furrow
