#pragma once
// The level manager's companion that owns the stored settings: it restores the saved world while
// the level is created and writes it back at the day's end. Each loader is called by name, in the
// level manager's fixed order; a loader whose world objects do not exist yet does nothing.
#include "platform/Component.hpp"

namespace furrow {

class LMSSave : public ComponentOf<LMSSave> {
public:
    static constexpr std::string_view kClassName = "LMSSave";

    void Operations(OperationList& ops) override;

    // Calendar: day, total day count, year and season.
    void SetDayTimeAndYear() {}
    void SetQuarryRocks() {}
    void SetStorageBoxes() {}
    void SetTorch() {}
    void SetTilledGround() {}
    void SetCropObjects() {}
    void SetCraftingEquipment() {}
    void GetPlayerInventory() {}
    // The journal of item kinds sold so far.
    void GetSoldItems() {}
    void GetPlayerTotalGold() {}
    void SetFarmTrees() {}
    void GetFishTraps() {}
};

}  // namespace furrow
