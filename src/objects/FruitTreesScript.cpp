#include "objects/FruitTreesScript.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void FruitTreesScript::FruitTreeInteract() {
    FURROW_LATER_WORK(FruitTreesScript::FruitTreeInteract, "fruit trees");
}

}  // namespace furrow
