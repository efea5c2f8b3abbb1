// The calendar step of every level creation and the weather: seasons, the monsoon light, the year
// counter, and the hourly rain and snow with their sounds.
#include "platform/LaterWork.hpp"
#include "level/LevelManagerScript.hpp"

namespace furrow {

void LevelManagerScript::SetWeatherVariable() {
    FURROW_LATER_WORK(LevelManagerScript::SetWeatherVariable, "weather and seasons");
}

void LevelManagerScript::SetWeather() {
    FURROW_LATER_WORK(LevelManagerScript::SetWeather, "weather and seasons");
}

void LevelManagerScript::CheckAndPlayParticleEffects() {
    FURROW_LATER_WORK(LevelManagerScript::CheckAndPlayParticleEffects, "weather and seasons");
}

void LevelManagerScript::CheckIfWeatherParticleEffectsCanBePlayed() {
    FURROW_LATER_WORK(LevelManagerScript::CheckIfWeatherParticleEffectsCanBePlayed, "weather and seasons");
}

void LevelManagerScript::StartRainParticleEffect() {
    FURROW_LATER_WORK(LevelManagerScript::StartRainParticleEffect, "weather and seasons");
}

void LevelManagerScript::StopRainParticleEffect() {
    FURROW_LATER_WORK(LevelManagerScript::StopRainParticleEffect, "weather and seasons");
}

void LevelManagerScript::StartSnowParticleEffect() {
    FURROW_LATER_WORK(LevelManagerScript::StartSnowParticleEffect, "weather and seasons");
}

void LevelManagerScript::StopSnowParticleEffect() {
    FURROW_LATER_WORK(LevelManagerScript::StopSnowParticleEffect, "weather and seasons");
}

}  // namespace furrow
