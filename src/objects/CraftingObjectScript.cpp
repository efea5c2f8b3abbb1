#include "objects/CraftingObjectScript.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void CraftingObjectScript::PushOutCraftedItem() {
    FURROW_LATER_WORK(CraftingObjectScript::PushOutCraftedItem, "crafting equipment");
}

}  // namespace furrow
