/*
 * Lists one rock kind's data and derives its grade, the column RockObjScript reads in the hit
 * tables, from rockName alone.
 */
#include "objects/RocksDataAsset.hpp"

namespace furrow {

void RocksDataAsset::Fields(FieldVisitor& v) {
    v("rockName", rockName);
    v("softRocks", softRocks);
    v("hardRock", hardRock);
    v("itemDrop", itemDrop);
    v("rockGrade", rockGrade);
}

int RocksDataAsset::GetRockGrade() const {
    if (rockName == "CopperRock") return 1;
    if (rockName == "SilverRock") return 2;
    if (rockName == "GoldRock") return 3;
    return 0;
}

}  // namespace furrow
