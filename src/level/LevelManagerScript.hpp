#pragma once
// The level manager: the calendar, the day clock, the night light, the global pause and the HUD
// switching. Its creation restores the saved world in a fixed order; its tick is the level's main
// loop. Every day is one life of the level scene, so all of this starts each morning from the
// scene's values, except what the loaders restore. The clock and the loop live in
// LevelManagerScript.cpp, the day end in LevelManagerDayEnd.cpp, the calendar step and the weather in
// LevelManagerWeather.cpp.
#include <span>
#include <string>
#include <string_view>
#include <variant>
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
#include "platform/SettingsStore.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class LMSSave;
class PlayerScript;

class LevelManagerScript : public ComponentOf<LevelManagerScript> {
public:
    static constexpr std::string_view kClassName = "LevelManagerScript";
    // The hour index whose arrival warns the player to get to bed.
    static constexpr int kBedReminderHour = 16;
    static constexpr std::string_view kBedReminderText = "Need to get to bed before midnight";
    static constexpr float kMessageSeconds = 5;
    // The seasons the game knows by name.
    static constexpr std::string_view kSummer = "Summer";
    static constexpr std::string_view kMonsoon = "Monsoon";
    static constexpr std::string_view kWinter = "Winter";

    // One call of the creation load sequence: a loader of LMSSave or a step of this component.
    using SaveLoader = void (LMSSave::*)();
    using OwnStep = void (LevelManagerScript::*)();
    using LoadStep = std::variant<SaveLoader, OwnStep>;
    static std::span<const LoadStep> LoadSequence();
    // One saver of the day end, called on LMSSave in the order of SaveSequence().
    using DaySaver = void (LMSSave::*)();
    static std::span<const DaySaver> SaveSequence();
    static constexpr std::string_view kLevelSceneName = "MainLevel";
    static constexpr std::string_view kMenuSceneName = "Menu";
    // What the timed message says on the morning after a night outside.
    static std::string TheftMessage(int amount);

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
    // Decides the theft of a night spent outside; once, when the day-start fade ends.
    void CheckForPlayerPenalty();
    // The gold count-down of a theft; every tick.
    void PenaltyFunc();
    // The back key opens the leave-to-menu question; every tick.
    void CheckBackButton();
    // Begins the day end once the day is over: HUD hidden, level paused, penalty noted; every tick.
    void SetSleepStatus();
    // Fades the screen in, saves the world and loads the level again; every tick of the day end.
    void EndDaySequence();
    // Removes some unsown tilled soil; once, at the level's start.
    void DestroyUnusedTilledGround();
    // Shows the bag picture that matches the player's inventory size.
    void SetBagIcons();
    // The two buttons of the leave-to-menu question.
    void ExitButton();
    void CancelExit();

    // Weather and seasons.
    // Finds the saved season in the season list; during creation.
    void SetWeatherVariable();
    // The calendar step of every creation: one day on, maybe a new season, the monsoon light, the
    // year counter text.
    void SetWeather();
    // The season the creation's calendar step gives the coming morning, read before it runs: the
    // stored calendar's (the scene's without one), or the next season after a season's last day.
    std::string SeasonOfTheComingMorning(const SettingsStore& store) const;
    // The hourly roll for rain or snow; at every hour roll-over.
    void CheckAndPlayParticleEffects();
    // Clears the weather effects indoors and in summer; every tick.
    void CheckIfWeatherParticleEffectsCanBePlayed();
    void StartRainParticleEffect();
    void StopRainParticleEffect();
    void StartSnowParticleEffect();
    void StopSnowParticleEffect();

private:
    void FadeInDay();
    void ClockStep();
    void AdvanceMinute();
    void RollOverHour();
    // Busy crafting equipment counts one minute down with every minute step.
    void CountDownCraftingEquipment();
    void PlayCrickets();
    void ShowBedReminder();
    PlayerScript* FindPlayer() const;
    // Busy crafting equipment is advanced by the clock steps the night skips.
    void CatchUpCraftingWhileAsleep();
    // Keeps the previous day as the backup, then runs the savers in their order, in one transaction.
    void SaveTheDay();
    // The season after this one; the first one again, a year on, after the last.
    void NextSeason();
    // The index in the season list of the season after the one at `index`: the first after the last,
    // and for an index the scene set outside the list.
    int SeasonIndexAfter(int index) const;
    // In summer and indoors no rain or snow is shown.
    bool PrecipitationIsHeldOff() const;
    static void ShowAll(std::vector<Ref<GameObject>>& objects, bool shown);

    bool dayIsSaved_ = false;  // the day end has saved and asked for the reload
};

}  // namespace furrow
