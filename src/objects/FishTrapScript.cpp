#include "objects/FishTrapScript.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void FishTrapScript::HarvestFishes() {
    FURROW_LATER_WORK(FishTrapScript::HarvestFishes, "fish traps");
}

void FishTrapScript::RemoveFishTrap() {
    FURROW_LATER_WORK(FishTrapScript::RemoveFishTrap, "fish traps");
}

}  // namespace furrow
