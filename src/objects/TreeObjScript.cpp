#include "objects/TreeObjScript.hpp"

#include "level/LevelManagerScript.hpp"

namespace furrow {

void TreeObjScript::Fields(FieldVisitor& v) {
    v("treeName", treeName);
    v("treeUpperSprite", treeUpperSprite);
    v("treeSprites", treeSprites);
    v("winterTreeUpperSprite", winterTreeUpperSprite);
    v("winterTreeSprites", winterTreeSprites);
    v("transparentSprite", transparentSprite);
}

const Sprite* TreeObjScript::GetLowerSprite(int growthStage, const std::string& seasonName) const {
    const std::vector<const Sprite*>& list =
        seasonName == LevelManagerScript::kWinter ? winterTreeSprites : treeSprites;
    // Mend: the stage is checked against the list it reads, so a shorter winter list shows the
    // see-through picture instead of reading past its end.
    if (growthStage < 0 || size_t(growthStage) >= list.size()) return transparentSprite;
    return list[size_t(growthStage)];
}

const Sprite* TreeObjScript::GetUpperSprite(int growthStage, const std::string& seasonName) const {
    if (growthStage < kCrownStage) return transparentSprite;
    return seasonName == LevelManagerScript::kWinter ? winterTreeUpperSprite : treeUpperSprite;
}

}  // namespace furrow
