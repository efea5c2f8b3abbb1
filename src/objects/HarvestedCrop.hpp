#pragma once
// One entry of a crop's harvest list: the item template a harvest drops and how many units the
// dropped copy holds (the better harvests of fertilised ground are more of the same item).
#include "platform/FieldVisitor.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

struct HarvestedCrop {
    Ref<GameObject> item;  // an item template of the catalogue
    int itemCount = 1;

    void Fields(FieldVisitor& v) {
        v("item", item);
        v("itemCount", itemCount);
    }
};

}  // namespace furrow
