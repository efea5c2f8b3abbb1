// The farm trees, scattered on a new game, saved every day and slowly replaced, and the quarry, filled
// afresh at every level creation.
#include "platform/LaterWork.hpp"
#include "save/LMSSave.hpp"

namespace furrow {

void LMSSave::SetFarmTrees() {
    FURROW_LATER_WORK(LMSSave::SetFarmTrees, "farm trees and quarry rocks");
}

void LMSSave::SaveFarmTrees() {
    FURROW_LATER_WORK(LMSSave::SaveFarmTrees, "farm trees and quarry rocks");
}

void LMSSave::SetQuarryRocks() {
    FURROW_LATER_WORK(LMSSave::SetQuarryRocks, "farm trees and quarry rocks");
}

void LMSSave::InstantiateQuarryRocks(const std::vector<Ref<GameObject>>&, int, float,
                                     const std::vector<Vector3>&) {
    FURROW_LATER_WORK(LMSSave::InstantiateQuarryRocks, "farm trees and quarry rocks");
}

bool LMSSave::CheckForEmptySpace(Vector3, const std::vector<std::string>&) const {
    FURROW_LATER_WORK(LMSSave::CheckForEmptySpace, "farm trees and quarry rocks");
    return false;
}

}  // namespace furrow
