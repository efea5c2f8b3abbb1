#include "level/LevelComponents.hpp"

#include "level/LevelManagerScript.hpp"

namespace furrow {

void LevelComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelManagerScript>();
}

}  // namespace furrow
