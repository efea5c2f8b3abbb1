// The calendar step of every level creation and the weather: seasons, the monsoon light, the year
// counter, and the hourly rain and snow with their sounds.
#include <algorithm>
#include <functional>

#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "save/CalendarRecord.hpp"

namespace furrow {

namespace {

// An effect and the effects of its children act as one (the rain's splashes follow the rain).
void WithChildEffects(ParticleEffect& effect, const std::function<void(ParticleEffect&)>& act) {
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if (auto* e = object.GetComponent<ParticleEffect>()) act(*e);
        for (GameObject* child : object.children()) visit(*child);
    };
    visit(effect.gameObject());
}

}  // namespace

void LevelManagerScript::SetWeatherVariable() {
    const auto found = std::find(listOfWeather.begin(), listOfWeather.end(), weatherLMS);
    if (found != listOfWeather.end()) weatherIndex = int(found - listOfWeather.begin());
}

void LevelManagerScript::SetWeather() {
    ++currentDay;
    ++totalDayCount;
    if (currentDay > dayLengthOfSeason) {
        currentDay = 1;
        NextSeason();
    }
    if (weatherLMS == kMonsoon)
        if (Light2D* light = globalLight.Get()) light->color = monsoonColor;
    if (Label* text = yearCounter.Get())
        text->text = weatherLMS + ", Y" + std::to_string(currentYear) + ", D" + std::to_string(currentDay);
}

void LevelManagerScript::NextSeason() {
    // With no seasons listed there is nothing to change to: the season stays as it is.
    if (listOfWeather.empty()) return;
    const int next = SeasonIndexAfter(weatherIndex);
    // Starting the list again is a new year, except from the index just before it, which the scene
    // may set to begin with the first season.
    if (next == 0 && weatherIndex != -1) ++currentYear;
    weatherIndex = next;
    weatherLMS = listOfWeather[size_t(weatherIndex)];
}

int LevelManagerScript::SeasonIndexAfter(int index) const {
    return index >= -1 && index < int(listOfWeather.size()) - 1 ? index + 1 : 0;
}

std::string LevelManagerScript::SeasonOfTheComingMorning(const SettingsStore& store) const {
    const CalendarRecord::Calendar saved =
        CalendarRecord::Read(store, {currentDay, totalDayCount, currentYear, weatherLMS});
    if (saved.currentDay + 1 <= dayLengthOfSeason || listOfWeather.empty()) return saved.weatherLMS;
    const auto found = std::find(listOfWeather.begin(), listOfWeather.end(), saved.weatherLMS);
    const int index = found != listOfWeather.end() ? int(found - listOfWeather.begin()) : weatherIndex;
    return listOfWeather[size_t(SeasonIndexAfter(index))];
}

bool LevelManagerScript::PrecipitationIsHeldOff() const {
    const PlayerScript* player = FindPlayer();
    return weatherLMS == kSummer || (player && player->playerIsInHouse);
}

void LevelManagerScript::CheckAndPlayParticleEffects() {
    // Drawn every hour, also when it decides nothing, so the draws after it do not hang on the weather.
    const int roll = GetEngine().random.Range(0, weatherParticleRandomRollMax);
    if (PrecipitationIsHeldOff()) return;
    if (roll != 0) {
        StopRainParticleEffect();
        StopSnowParticleEffect();
    } else if (weatherLMS == kMonsoon) {
        StartRainParticleEffect();
        StopSnowParticleEffect();
    } else if (weatherLMS == kWinter) {
        StartSnowParticleEffect();
        StopRainParticleEffect();
    }
}

void LevelManagerScript::CheckIfWeatherParticleEffectsCanBePlayed() {
    if (!PrecipitationIsHeldOff()) {
        // Back outdoors under a clear sky: the rain left sounding indoors stops with it.
        const ParticleEffect* rain = rainParticleSystem.Get();
        AudioSource* sound = rainEffectAudio.Get();
        if (rain && rain->isStopped() && sound && sound->isPlaying()) sound->Stop();
        return;
    }
    // Indoors and in summer the drops go at once; the sounds stay, so rain is still heard indoors.
    for (Ref<ParticleEffect>* effect : {&rainParticleSystem, &snowParticleSystem})
        if (ParticleEffect* e = effect->Get(); e && e->isPlaying())
            WithChildEffects(*e, [](ParticleEffect& each) { each.StopAndClear(); });
}

void LevelManagerScript::StartRainParticleEffect() {
    ParticleEffect* rain = rainParticleSystem.Get();
    if (!rain || !rain->isStopped()) return;
    WithChildEffects(*rain, [](ParticleEffect& each) { each.Play(); });
    if (AudioSource* sound = rainEffectAudio.Get()) sound->Play();
    if (AudioSource* thunder = thunderEffectAudio.Get()) thunder->Play();
}

void LevelManagerScript::StopRainParticleEffect() {
    ParticleEffect* rain = rainParticleSystem.Get();
    if (rain && rain->isPlaying()) {
        // The drops in the air fall on; the storm leaves with a last thunder.
        WithChildEffects(*rain, [](ParticleEffect& each) { each.StopEmitting(); });
        if (AudioSource* thunder = thunderEffectAudio.Get()) thunder->Play();
    }
    // Also when the drops were cleared indoors: the rain sound never outlasts the rain.
    if (AudioSource* sound = rainEffectAudio.Get(); sound && sound->isPlaying()) sound->Stop();
}

void LevelManagerScript::StartSnowParticleEffect() {
    if (ParticleEffect* snow = snowParticleSystem.Get(); snow && snow->isStopped()) snow->Play();
}

void LevelManagerScript::StopSnowParticleEffect() {
    if (ParticleEffect* snow = snowParticleSystem.Get(); snow && snow->isPlaying()) snow->StopEmitting();
}

}  // namespace furrow
