/*
 * Runs the level from its creation to midnight. Awake walks the load table, Start arms the clock
 * and shows the transition screen, and Update does the rest tick by tick. minuteCounter paces the
 * clock, whose steps move the indices into minutes and hours and at the last hour set hasEndedDay.
 * That flag stops the clock and lets SetSleepStatus raise canTransitionDay, on which Update begins
 * to call EndDaySequence. isPaused holds the clock and the morning fade, while the gold text and
 * night light are still refreshed.
 */
#include "level/LevelManagerScript.hpp"

#include <algorithm>
#include <array>

#include "items/InventoryFullReminder.hpp"
#include "items/NumberFormat.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "save/LMSSave.hpp"

namespace furrow {

namespace {

// The calendar first and its one-day step next, so every later loader sees the new day; the quarry
// before the saved objects and the farm trees after them, so only the saved objects block tree places.
constexpr std::array<LevelManagerScript::LoadStep, 14> kLoadSequence{{
    &LMSSave::SetDayTimeAndYear,
    &LevelManagerScript::SetWeatherVariable,
    &LevelManagerScript::SetWeather,
    &LMSSave::SetQuarryRocks,
    &LMSSave::SetStorageBoxes,
    &LMSSave::SetTorch,
    &LMSSave::SetTilledGround,
    &LMSSave::SetCropObjects,
    &LMSSave::SetCraftingEquipment,
    &LMSSave::GetPlayerInventory,
    &LMSSave::GetSoldItems,
    &LMSSave::GetPlayerTotalGold,
    &LMSSave::SetFarmTrees,
    &LMSSave::GetFishTraps,
}};

// An entry of a display list, or "--" when the index lies outside it (broken scene data).
const std::string& EntryOr(const std::vector<std::string>& list, int index) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kMissing = "--";
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : kMissing;
}

// An empty list gives -1, which an index of 0 is already past; the cast to int keeps the
// subtraction from wrapping round.
int LastIndex(const auto& list) {
    return int(list.size()) - 1;
}

}  // namespace

std::span<const LevelManagerScript::LoadStep> LevelManagerScript::LoadSequence() {
    return kLoadSequence;
}

void LevelManagerScript::Fields(FieldVisitor& v) {
    v("weatherLMS", weatherLMS);
    v("weatherIndex", weatherIndex);
    v("listOfWeather", listOfWeather);
    v("currentDay", currentDay);
    v("currentYear", currentYear);
    v("totalDayCount", totalDayCount);
    v("dayLengthOfSeason", dayLengthOfSeason);
    v("returnHomeObject", returnHomeObject);
    v("timeSpeed", timeSpeed);
    v("minutes", minutes);
    v("hours", hours);
    v("currentMinute", currentMinute);
    v("currentHour", currentHour);
    v("numberOfMinutesPassedInDay", numberOfMinutesPassedInDay);
    v("minuteTime", minuteTime);
    v("minuteCounter", minuteCounter);
    v("hasEndedDay", hasEndedDay);
    v("sunsetHourIndex", sunsetHourIndex);
    v("monsoonColor", monsoonColor);
    v("nightColour", nightColour);
    v("currentLightIndex", currentLightIndex);
    v("lightTreshold", lightTreshold);
    v("globalLight", globalLight);
    v("isPaused", isPaused);
    v("timeText", timeText);
    v("goldText", goldText);
    v("listOfPermanentUIElements", listOfPermanentUIElements);
    v("listOfOptionalUIElements", listOfOptionalUIElements);
    v("storageBoxMenu", storageBoxMenu);
    v("rainParticleSystem", rainParticleSystem);
    v("snowParticleSystem", snowParticleSystem);
    v("weatherParticleRandomRollMax", weatherParticleRandomRollMax);
    v("imageList", imageList);
    v("bagIconList", bagIconList);
    v("playerPrefDeleteAll", playerPrefDeleteAll);
    v("rainEffectAudio", rainEffectAudio);
    v("thunderEffectAudio", thunderEffectAudio);
    v("cricketEffectAudio", cricketEffectAudio);
    v("levelScreenObj", levelScreenObj);
    v("levelTransitionScreen", levelTransitionScreen);
    v("canTransitionDay", canTransitionDay);
    v("dayTransitionSpeed", dayTransitionSpeed);
    v("yearCounter", yearCounter);
    v("soldItems", soldItems);
    v("penalisePlayer", penalisePlayer);
    v("duration", duration);
    v("playerStartGold", playerStartGold);
    v("playerEndGold", playerEndGold);
    v("lerp", lerp);
}

void LevelManagerScript::Operations(OperationList& ops) {
    ops("Clock", this, &LevelManagerScript::Clock);
    ops("ResetMinuteCounter", this, &LevelManagerScript::ResetMinuteCounter);
    ops("SetTimeText", this, &LevelManagerScript::SetTimeText);
    ops("SetGold", this, &LevelManagerScript::SetGold);
    ops("SetGlobalLight", this, &LevelManagerScript::SetGlobalLight);
    ops("ActivatePermanentUI", this, &LevelManagerScript::ActivatePermanentUI);
    ops("DeactivatePermanentUI", this, &LevelManagerScript::DeactivatePermanentUI);
    ops("DeactivateOptionalUI", this, &LevelManagerScript::DeactivateOptionalUI);
    ops("CheckForPlayerPenalty", this, &LevelManagerScript::CheckForPlayerPenalty);
    ops("PenaltyFunc", this, &LevelManagerScript::PenaltyFunc);
    ops("CheckBackButton", this, &LevelManagerScript::CheckBackButton);
    ops("SetSleepStatus", this, &LevelManagerScript::SetSleepStatus);
    ops("EndDaySequence", this, &LevelManagerScript::EndDaySequence);
    ops("ExitButton", this, &LevelManagerScript::ExitButton);
    ops("CancelExit", this, &LevelManagerScript::CancelExit);
    ops("DestroyUnusedTilledGround", this, &LevelManagerScript::DestroyUnusedTilledGround);
    ops("SetWeatherVariable", this, &LevelManagerScript::SetWeatherVariable);
    ops("SetWeather", this, &LevelManagerScript::SetWeather);
    ops("CheckAndPlayParticleEffects", this, &LevelManagerScript::CheckAndPlayParticleEffects);
    ops("CheckIfWeatherParticleEffectsCanBePlayed", this,
        &LevelManagerScript::CheckIfWeatherParticleEffectsCanBePlayed);
}

// The own steps run even without LMSSave, so a scene that sets currentDay to 0 starts on day 1
// through SetWeather. load points to a member pointer, hence the two stars in the call.
void LevelManagerScript::Awake() {
    LMSSave* save = gameObject().GetComponent<LMSSave>();
    for (const LoadStep& step : kLoadSequence) {
        if (const SaveLoader* load = std::get_if<SaveLoader>(&step)) {
            // A level without its save companion starts from the scene's values.
            if (save) (save->**load)();
        } else {
            (this->*std::get<OwnStep>(step))();
        }
    }
}

void LevelManagerScript::Start() {
    minuteCounter = minuteTime;
    SetTimeText();
    // Must follow Awake's loaders: it rolls over the restored soil and spares what has a crop on
    // it.
    DestroyUnusedTilledGround();
    // FadeInDay needs an active screen and an alpha above 0; without both, the fade and the
    // penalty check at its end would not run.
    if (GameObject* screen = levelScreenObj.Get()) screen->SetActive(true);
    if (CanvasGroup* group = levelTransitionScreen.Get()) group->alpha = 1;
}

// The order matters within a tick. PenaltyFunc and CheckBackButton may pause the level, so they
// come before Clock; SetGold then shows the gold PenaltyFunc has just set; SetSleepStatus follows
// Clock, so the day end begins in the tick that reaches midnight.
void LevelManagerScript::Update() {
    FadeInDay();
    PenaltyFunc();
    CheckBackButton();
    Clock();
    SetGold();
    SetGlobalLight();
    SetSleepStatus();
    if (canTransitionDay) EndDaySequence();
    CheckIfWeatherParticleEffectsCanBePlayed();
    if (playerPrefDeleteAll) GetEngine().settings().DeleteAll();
}

// The day-start screen fades out over one second of unpaused play, then the penalty is decided.
void LevelManagerScript::FadeInDay() {
    CanvasGroup* group = levelTransitionScreen.Get();
    GameObject* screen = levelScreenObj.Get();
    if (!group || !screen) return;
    // EndDaySequence raises this same alpha at night, and hasEndedDay keeps the two fades from
    // pulling against each other.
    if (group->alpha > 0 && !hasEndedDay && screen->activeSelf() && !isPaused) {
        group->alpha -= GetEngine().time.deltaTime;
        // A step can pass 0, as 0.01 less 0.02 gives -0.01. Hiding the screen then closes the test
        // above, so the penalty is decided once per level.
        if (group->alpha <= 0) {
            screen->SetActive(false);
            CheckForPlayerPenalty();
        }
    }
}

void LevelManagerScript::Clock() {
    if (hasEndedDay || isPaused) return;
    // Testing before running down puts each step one tick after the counter runs out.
    if (minuteCounter > 0) {
        // With 1 left, timeSpeed 2 and a deltaTime of 0.25, two ticks reach 0 and the third takes
        // the step. Any run below 0 is dropped, as ClockStep refills to minuteTime.
        minuteCounter -= timeSpeed * GetEngine().time.deltaTime;
        return;
    }
    ClockStep();
}

void LevelManagerScript::ClockStep() {
    // With six entries in minutes, index 5 is the last: the next step sets it to 0 and moves the
    // hour on.
    if (currentMinute < LastIndex(minutes))
        AdvanceMinute();
    else
        RollOverHour();
    SetTimeText();
    // At or past the last entry, so an index beyond the list, or an empty list, ends the day
    // instead of running on.
    if (currentHour >= LastIndex(hours)) {
        // Midnight: the day is over and the clock stops for good.
        hasEndedDay = true;
        PlayCrickets();
        return;
    }
    minuteCounter = minuteTime;
}

void LevelManagerScript::AdvanceMinute() {
    ++currentMinute;
    // CatchUpCraftingWhileAsleep takes this from 216 to find the steps the night skips: after 200,
    // busy equipment is advanced by 16 more. It must therefore rise together with the countdown
    // below.
    ++numberOfMinutesPassedInDay;
    CountDownCraftingEquipment();
}

void LevelManagerScript::RollOverHour() {
    currentMinute = 0;
    ++currentHour;
    CheckAndPlayParticleEffects();
    // With lightTreshold 12 and a darkness index of 0, hour 12 makes it 1 and hour 13 makes it 2,
    // up to the last colour. The crickets test for equality, so they start once at nightfall.
    if (currentHour >= lightTreshold) {
        if (currentHour == lightTreshold) PlayCrickets();
        if (currentLightIndex < LastIndex(nightColour)) ++currentLightIndex;
    }
    // The hour rises by one at a time, so equality shows this once a day.
    if (currentHour == kBedReminderHour) ShowBedReminder();
}

void LevelManagerScript::CountDownCraftingEquipment() {
    for (GameObject* equipment : GetScene().FindGameObjectsWithTag(CraftingObjectScript::kTag))
        if (auto* crafting = equipment->GetComponent<CraftingObjectScript>()) crafting->CountDownMinute();
}

void LevelManagerScript::PlayCrickets() {
    if (AudioSource* crickets = cricketEffectAudio.Get()) crickets->Play();
}

void LevelManagerScript::ShowBedReminder() {
    InventoryFullReminder::Show(GetScene(), std::string(kBedReminderText), kMessageSeconds);
}

void LevelManagerScript::ResetMinuteCounter() {
    minuteCounter = minuteTime;
}

void LevelManagerScript::SetTimeText() {
    if (Label* text = timeText.Get())
        text->text = EntryOr(hours, currentHour) + ":" + EntryOr(minutes, currentMinute);
}

// Read every tick, so code that changes playerTotalGold need not tell the label. Without a player
// the old text stays.
void LevelManagerScript::SetGold() {
    Label* text = goldText.Get();
    GameObject* player = GetScene().FindWithTag("Player");
    const PlayerScript* script = player ? player->GetComponent<PlayerScript>() : nullptr;
    if (text && script) text->text = NumberFormat::N0(script->playerTotalGold);
}

void LevelManagerScript::SetGlobalLight() {
    Light2D* light = globalLight.Get();
    // Through the threshold hour itself the light keeps its colour, such as the monsoon's from
    // SetWeather. The empty test guards the lookup below, as an empty list has no nearest end.
    if (!light || currentHour <= lightTreshold || nightColour.empty()) return;
    // An index the scene set outside the list reads as the nearest end.
    const int index = currentLightIndex < 0 ? 0 : std::min(currentLightIndex, LastIndex(nightColour));
    light->color = nightColour[size_t(index)];
}

void LevelManagerScript::ShowAll(std::vector<Ref<GameObject>>& objects, bool shown) {
    for (Ref<GameObject>& object : objects)
        if (GameObject* o = object.Get()) o->SetActive(shown);
}

void LevelManagerScript::ActivatePermanentUI() {
    ShowAll(listOfPermanentUIElements, true);
}
void LevelManagerScript::DeactivatePermanentUI() {
    ShowAll(listOfPermanentUIElements, false);
}
// Has no activating counterpart: CancelExit switches only the first two entries back on, so their
// place in the list matters.
void LevelManagerScript::DeactivateOptionalUI() {
    ShowAll(listOfOptionalUIElements, false);
}

}  // namespace furrow
