#include "level/LevelComponents.hpp"

#include "level/BedScript.hpp"
#include "level/LevelManagerScript.hpp"
#include "level/PropsSpriteScript.hpp"
#include "level/WeatherColoursAndMaterials.hpp"

namespace furrow {

void LevelComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelManagerScript>();
    registry.Add<BedScript>();
    registry.Add<WeatherColoursAndMaterials>();
    registry.Add<PropsSpriteScript>();
}

}  // namespace furrow
