/*
 * Binds twelve methods of LMSSave to text names, each spelled like its method.
 */
#include "level/LMSSave.hpp"

namespace furrow {

void LMSSave::Operations(OperationList& ops) {
    // The text is separate from the method pointer: renaming a method does not change it, and
    // changing the text breaks whatever invokes the operation by its old name.
    ops("SetDayTimeAndYear", this, &LMSSave::SetDayTimeAndYear);
    ops("SetQuarryRocks", this, &LMSSave::SetQuarryRocks);
    ops("SetStorageBoxes", this, &LMSSave::SetStorageBoxes);
    ops("SetTorch", this, &LMSSave::SetTorch);
    ops("SetTilledGround", this, &LMSSave::SetTilledGround);
    ops("SetCropObjects", this, &LMSSave::SetCropObjects);
    ops("SetCraftingEquipment", this, &LMSSave::SetCraftingEquipment);
    ops("GetPlayerInventory", this, &LMSSave::GetPlayerInventory);
    ops("GetSoldItems", this, &LMSSave::GetSoldItems);
    ops("GetPlayerTotalGold", this, &LMSSave::GetPlayerTotalGold);
    ops("SetFarmTrees", this, &LMSSave::SetFarmTrees);
    ops("GetFishTraps", this, &LMSSave::GetFishTraps);
}

}  // namespace furrow
