// The day end: sleep, the save and the reload, the theft of a night outside, the bag icons, the back
// key with its leave-to-menu question and the unsown soil that does not survive the night.
#include <algorithm>
#include <array>

#include "items/InventoryFullReminder.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SettingsGroup.hpp"
#include "player/PlayerScript.hpp"
#include "save/LMSSave.hpp"

namespace furrow {

namespace {

// The world is written in this order at every day end; the crops after the soil they stand on.
constexpr std::array<LevelManagerScript::DaySaver, 12> kSaveSequence{{
    &LMSSave::SaveFarmTrees,
    &LMSSave::SaveDayTimeAndYear,
    &LMSSave::SavePlayerInventory,
    &LMSSave::SaveStorageBoxes,
    &LMSSave::SaveCraftingObjects,
    &LMSSave::SaveTorch,
    &LMSSave::SaveTilledGround,
    &LMSSave::SaveCropObjects,
    &LMSSave::SetSoldItems,
    &LMSSave::SetPlayerPenalty,
    &LMSSave::SetPlayerTotalGold,
    &LMSSave::SaveFishTraps,
}};

// The clock steps of a whole day, as the sleeping crafting equipment counts them.
constexpr int kDayClockSteps = 216;

// The gold a night outside costs: more as the game goes on.
int StolenGold(int totalDayCount) {
    if (totalDayCount >= 91) return 500;
    if (totalDayCount >= 61) return 250;
    if (totalDayCount >= 31) return 175;
    return 100;
}

}  // namespace

std::span<const LevelManagerScript::DaySaver> LevelManagerScript::SaveSequence() {
    return kSaveSequence;
}

PlayerScript* LevelManagerScript::FindPlayer() const {
    GameObject* player = GetScene().FindWithTag("Player");
    return player ? player->GetComponent<PlayerScript>() : nullptr;
}

void LevelManagerScript::SetSleepStatus() {
    if (!hasEndedDay || canTransitionDay) return;
    DeactivatePermanentUI();
    DeactivateOptionalUI();
    isPaused = true;
    if (GameObject* playerObject = GetScene().FindWithTag("Player")) {
        for (size_t child : {size_t(1), size_t(2)})
            if (GameObject* shown = playerObject->Child(child)) shown->SetActive(true);
        if (auto* player = playerObject->GetComponent<PlayerScript>())
            player->shouldPlaceSleepPenalty = !player->playerIsInHouse;
    }
    CatchUpCraftingWhileAsleep();
    canTransitionDay = true;
    if (GameObject* screen = levelScreenObj.Get()) screen->SetActive(true);
}

void LevelManagerScript::CatchUpCraftingWhileAsleep() {
    if (numberOfMinutesPassedInDay > kDayClockSteps - 1) return;
    const int stepsLeft = kDayClockSteps - numberOfMinutesPassedInDay;
    for (GameObject* equipment : GetScene().FindGameObjectsWithTag("CraftingEquipment")) {
        auto* crafting = equipment->GetComponent<CraftingObjectScript>();
        if (crafting && crafting->isOccupied && crafting->craftingMinuteCounter > 0)
            crafting->craftingMinuteCounter = std::max(0, crafting->craftingMinuteCounter - stepsLeft);
    }
}

void LevelManagerScript::EndDaySequence() {
    // The reload waits for the end of the frame (or longer, built over frames): saving again on a
    // tick before it would write the day twice, and a watered crop would grow twice.
    if (dayIsSaved_) return;
    CanvasGroup* screen = levelTransitionScreen.Get();
    // Without a screen to fade, or a speed to fade it at, the day still ends: midnight never locks.
    if (screen && dayTransitionSpeed > 0 && screen->alpha < 1) {
        screen->alpha += GetEngine().time.deltaTime * dayTransitionSpeed;
        return;
    }
    SaveTheDay();
    dayIsSaved_ = true;
    GetEngine().scenes.LoadScene(std::string(kLevelSceneName));
}

void LevelManagerScript::SaveTheDay() {
    SettingsStore& store = GetEngine().settings();
    // What the store holds now is the previous day's save: it becomes the backup, whole, before the
    // new day is written, so a save that cannot be read later loses one day, not the game.
    store.WriteBackup();
    // One transaction: after a crash the save holds the whole new day or the whole previous one.
    const SettingsGroup group(store);
    if (LMSSave* save = gameObject().GetComponent<LMSSave>())
        for (const DaySaver saver : kSaveSequence) (save->*saver)();
}

void LevelManagerScript::CheckForPlayerPenalty() {
    const LMSSave* save = gameObject().GetComponent<LMSSave>();
    penalisePlayer = save && save->GetPlayerPenalty();
    if (!penalisePlayer) return;
    const PlayerScript* player = FindPlayer();
    if (!player) {
        penalisePlayer = false;
        return;
    }
    playerStartGold = player->playerTotalGold;
    // A damaged save's negative gold loses nothing more.
    const int gold = std::max(0, playerStartGold);
    int amount = StolenGold(totalDayCount);
    if (gold - amount < 0) {
        playerEndGold = 0;
        amount = gold;
    } else {
        playerEndGold = gold - amount;
    }
    InventoryFullReminder::Show(GetScene(), TheftMessage(amount), kMessageSeconds);
}

std::string LevelManagerScript::TheftMessage(int amount) {
    return "Someone stole " + std::to_string(amount) + " G from you while you were asleep outside";
}

void LevelManagerScript::PenaltyFunc() {
    if (!penalisePlayer) return;
    isPaused = true;
    lerp += duration > 0 ? GetEngine().time.deltaTime / duration : 1;
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    PlayerScript* player = FindPlayer();
    const int gold = int(float(playerStartGold) + float(playerEndGold - playerStartGold) * t);
    if (player) player->playerTotalGold = gold;
    // Ends once the progress is at or past 1 too: large sums in floats can stop short of the end gold,
    // and the level would stay paused for good.
    if (!player || gold <= playerEndGold || lerp >= 1) {
        lerp = 0;
        if (player) player->playerTotalGold = playerEndGold;
        penalisePlayer = false;
        isPaused = false;
    }
}

void LevelManagerScript::DestroyUnusedTilledGround() {
    const PlayerScript* player = FindPlayer();
    Scene& scene = GetScene();
    for (GameObject* soil : scene.FindGameObjectsWithTag("TilledGround")) {
        // Without the player to look, no soil can be told unsown: all of it stays.
        if (!player || player->CheckForSpecificObject(soil->Position(), "CropObject")) continue;
        if (GetEngine().random.Range(0, 3) == 0) scene.Destroy(soil);
    }
}

void LevelManagerScript::SetBagIcons() {
    const PlayerScript* player = FindPlayer();
    if (!player || player->inventorySize % 10 != 0) return;
    const int index = player->inventorySize / 10 - 1;
    if (index < 0 || index > 3 || index >= int(bagIconList.size())) return;
    for (Ref<Image>& image : imageList)
        if (Image* shown = image.Get()) shown->sprite = bagIconList[size_t(index)];
}

void LevelManagerScript::CheckBackButton() {
    if (!GetEngine().input.backKey) return;
    // Ignored while the transition screen is up or another screen holds the level.
    const GameObject* screen = levelScreenObj.Get();
    if ((screen && screen->activeSelf()) || isPaused) return;
    if (PlayerScript* player = FindPlayer()) {
        player->wayPoints.reset();
        if (GameObject* marker = player->endPosObject.Get()) marker->SetActive(false);
    }
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    if (GameObject* panel = returnHomeObject.Get()) panel->SetActive(true);
    DeactivateOptionalUI();
    DeactivatePermanentUI();
    isPaused = true;
}

void LevelManagerScript::ExitButton() {
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    // Nothing is saved: the next continue starts again from the last day end. A build without the
    // menu scene closes the game instead, so the choice to leave is never ignored.
    SceneManager& scenes = GetEngine().scenes;
    if (scenes.Has(std::string(kMenuSceneName)))
        scenes.LoadScene(std::string(kMenuSceneName));
    else
        scenes.Quit();
}

void LevelManagerScript::CancelExit() {
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    if (GameObject* panel = returnHomeObject.Get()) panel->SetActive(false);
    ActivatePermanentUI();
    for (size_t i = 0; i < std::min<size_t>(2, listOfOptionalUIElements.size()); ++i)
        if (GameObject* element = listOfOptionalUIElements[i].Get()) element->SetActive(true);
    isPaused = false;
}

}  // namespace furrow
