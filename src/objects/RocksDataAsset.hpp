#pragma once
// The looks and the ore of one rock kind, kept as a component on a data template that rocks refer
// to. The grade that sets how hard the rock is comes from the kind's name.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class RocksDataAsset : public ComponentOf<RocksDataAsset> {
public:
    static constexpr std::string_view kClassName = "RocksDataAsset";

    std::string rockName;
    std::vector<const Sprite*> softRocks;  // the looks of the normal rock, one chosen by chance
    const Sprite* hardRock = nullptr;
    Ref<GameObject> itemDrop;  // the ore item template
    int rockGrade = 0;         // kept for the designer; the grade comes from the name

    void Fields(FieldVisitor& v) override;

    // 1 for "CopperRock", 2 for "SilverRock", 3 for "GoldRock", 0 for any other name.
    int GetRockGrade() const;
};

}  // namespace furrow
