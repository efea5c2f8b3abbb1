#include "level/LevelComponents.hpp"

#include "level/BedScript.hpp"
#include "level/LevelManagerScript.hpp"

namespace furrow {

void LevelComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelManagerScript>();
    registry.Add<BedScript>();
}

}  // namespace furrow
