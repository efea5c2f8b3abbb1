#include "level/LevelComponents.hpp"

#include "level/LMSSave.hpp"
#include "level/LevelManagerScript.hpp"

namespace furrow {

void LevelComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelManagerScript>();
    registry.Add<LMSSave>();
}

}  // namespace furrow
