#pragma once
// The level manager: the calendar, the day clock, the night light, the global pause and the HUD
// switching. Its creation restores the saved world in a fixed order; its tick is the level's main
// loop. Every day is one life of the level scene, so all of this starts each morning from the
// scene's values, except what the loaders restore.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioSource.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEffect.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class LevelManagerScript : public ComponentOf<LevelManagerScript> {
public:
    static constexpr std::string_view kClassName = "LevelManagerScript";
    // The hour index whose arrival warns the player to get to bed.
    static constexpr int kBedReminderHour = 16;
    static constexpr std::string_view kBedReminderText = "Need to get to bed before midnight";
    static constexpr float kMessageSeconds = 5;

    // One call of the creation load sequence: an operation of LMSSave or of this component, by name.
    struct LoadStep {
        enum class On { Save, Self };
        On on;
        std::string_view operation;
    };
    static std::span<const LoadStep> LoadSequence();

    std::string weatherLMS;  // the season: "Summer", "Monsoon" or "Winter"
    int weatherIndex = 0;
    std::vector<std::string> listOfWeather;
    int currentDay = 0;
    int currentYear = 0;
    int totalDayCount = 0;  // the game's absolute day number
    int dayLengthOfSeason = 0;
    Ref<GameObject> returnHomeObject;
    float timeSpeed = 0;  // how fast minuteCounter runs down per second
    std::vector<std::string> minutes;
    std::vector<std::string> hours;  // the last entry is midnight, the end of the day
    int currentMinute = 0;
    int currentHour = 0;
    int numberOfMinutesPassedInDay = 0;  // minute steps only, not the hour roll-overs
    float minuteTime = 0;
    float minuteCounter = 0;
    bool hasEndedDay = false;
    int sunsetHourIndex = 0;
    Color monsoonColor{};
    std::vector<Color> nightColour;
    int currentLightIndex = 0;  // darkness level, an index into nightColour
    int lightTreshold = 0;      // the hour index at which night begins
    Ref<Light2D> globalLight;
    bool isPaused = false;  // the one global pause, set while a modal screen is open
    Ref<Label> timeText;
    Ref<Label> goldText;
    std::vector<Ref<GameObject>> listOfPermanentUIElements;
    std::vector<Ref<GameObject>> listOfOptionalUIElements;
    Ref<GameObject> storageBoxMenu;
    Ref<ParticleEffect> rainParticleSystem;
    Ref<ParticleEffect> snowParticleSystem;
    int weatherParticleRandomRollMax = 0;
    std::vector<Ref<Image>> imageList;
    std::vector<const Sprite*> bagIconList;
    bool playerPrefDeleteAll = false;  // development switch: wipe the stored settings every tick
    Ref<AudioSource> rainEffectAudio;
    Ref<AudioSource> thunderEffectAudio;
    Ref<AudioSource> cricketEffectAudio;
    Ref<GameObject> levelScreenObj;  // the full-screen day transition screen
    Ref<CanvasGroup> levelTransitionScreen;
    bool canTransitionDay = false;
    float dayTransitionSpeed = 0.1f;
    Ref<Label> yearCounter;
    std::string soldItems;  // journal names of every kind sold so far, ";"-separated
    bool penalisePlayer = false;
    float duration = 2.0f;
    int playerStartGold = 0;
    int playerEndGold = 0;
    float lerp = 0;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;

    // Creation: the load sequence.
    void Awake() override;
    void Start() override;
    // The main loop.
    void Update() override;

    // One tick of the clock: run the counter down, or take one step when it has run out.
    void Clock();
    void ResetMinuteCounter();
    void SetTimeText();
    // Shows the player's gold.
    void SetGold();
    // At night (after the threshold hour) the global light follows the night colours.
    void SetGlobalLight();
    void ActivatePermanentUI();
    void DeactivatePermanentUI();
    void DeactivateOptionalUI();

    // The day end, sleep and penalties.
    void CheckForPlayerPenalty() {}
    void PenaltyFunc() {}
    void CheckBackButton() {}
    void SetSleepStatus() {}
    void EndDaySequence() {}
    void DestroyUnusedTilledGround() {}
    // Weather and seasons.
    void SetWeatherVariable() {}
    void SetWeather() {}
    void CheckAndPlayParticleEffects() {}
    void CheckIfWeatherParticleEffectsCanBePlayed() {}

private:
    void FadeInDay();
    void ClockStep();
    void AdvanceMinute();
    void RollOverHour();
    // Busy crafting equipment counts one minute down with every minute step; none exists yet.
    void CountDownCraftingEquipment() {}
    void PlayCrickets();
    void ShowBedReminder();
    static void ShowAll(std::vector<Ref<GameObject>>& objects, bool shown);
};

}  // namespace furrow
