/*
 * Hands the save component's data members to a field visitor, each under the name it has in the
 * class.
 */
#include "save/LMSSave.hpp"

#include "items/LMSItems.hpp"
#include "level/LevelManagerScript.hpp"

namespace furrow {

// A data member added to the class stays unknown to the visitor until it gets a line here, and
// renaming one of these strings changes the name the visitor sees.
void LMSSave::Fields(FieldVisitor& v) {
    v("lms", lms);
    v("minFarmTrees", minFarmTrees);
    v("maxFarmTrees", maxFarmTrees);
    v("treeLocationParent", treeLocationParent);
    v("treeTemplate", treeTemplate);
    v("minQuarryRocks", minQuarryRocks);
    v("maxQuarryRocks", maxQuarryRocks);
    v("normalRocks", normalRocks);
    v("hardRocks", hardRocks);
    v("quarryLocationParent", quarryLocationParent);
    v("storageBoxTemplate", storageBoxTemplate);
    v("torchTemplate", torchTemplate);
    v("tilledGroundTemplate", tilledGroundTemplate);
    v("cauldronTemplate", cauldronTemplate);
    v("brewingBarrelTemplate", brewingBarrelTemplate);
    v("lmsItems", lmsItems);
    v("fishTraps", fishTraps);
}

}  // namespace furrow
