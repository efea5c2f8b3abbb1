/*
 * Hands the level's five component classes to the registry it is given, one Add call each; a
 * further level component needs its own line here.
 */
#include "level/LevelComponents.hpp"

#include "level/BedScript.hpp"
#include "level/LevelManagerScript.hpp"
#include "level/PropsSpriteScript.hpp"
#include "level/WeatherColoursAndMaterials.hpp"
#include "level/WindowLightScript.hpp"

namespace furrow {

void LevelComponents::Register(ComponentRegistry& registry) {
    registry.Add<LevelManagerScript>();
    registry.Add<BedScript>();
    registry.Add<WeatherColoursAndMaterials>();
    registry.Add<PropsSpriteScript>();
    registry.Add<WindowLightScript>();
}

}  // namespace furrow
