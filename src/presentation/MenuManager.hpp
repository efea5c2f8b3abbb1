#pragma once
// The main menu: continue (shown only while a saved game exists), new game (asking first when it
// would erase a save), credits, the music switch and quitting with the back key. Continuing or
// starting shows the loading screen, whose slider follows the level's asynchronous load. The menu
// owns the music switch "MuteVolume"; a saved game exists exactly when "CurrentDay" is stored.
//
// States: main (buttons shown), confirmation, credits, loading (no way back) and quitting. Every
// state but main hides the objects of `loadingObjectsToDisable`.
//
// The backup offer: when the current save cannot be read, whoever checks the save calls
// OfferBackup with the way to put the previous day's save in place. The menu then shows
// `backupOffer` (a line and its button) until the button's ContinueFromBackup restores the backup and
// loads the level; a backup the save could not take (a full disk) stays on offer, nothing loaded. Setting
// `saveUnreadable` alone (a --set, a test) shows the offer; its button then loads the level with the store as
// it is.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/AudioClip.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Image.hpp"
#include "platform/Ref.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Slider.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

struct AsyncOperation;

class MenuManager : public ComponentOf<MenuManager> {
public:
    static constexpr std::string_view kClassName = "MenuManager";
    static constexpr std::string_view kMuteVolumeKey = "MuteVolume";
    // The level's number in the scene list: the menu loads it by number.
    static constexpr int kLevelSceneIndex = 1;
    // The indices of `aClips`.
    static constexpr int kConfirmSound = 0;
    static constexpr int kBackSound = 1;
    // The share of an asynchronous load at which the platform has built the scene.
    static constexpr float kBuiltProgress = 0.9f;

    Ref<GameObject> loadingObject;
    Ref<Slider> loadingSlider;
    std::vector<Ref<GameObject>> loadingObjectsToDisable;
    Ref<GameObject> newGameConfirmation;
    Ref<GameObject> creditsScreen;
    Ref<Image> soundImage;
    std::vector<const Sprite*> soundSprites;  // [0] music on, [1] music off
    Ref<AudioSource> asource;                 // the menu's music
    Ref<AudioSource> asource2;                // the buttons' sounds
    Ref<GameObject> continueButton;
    Ref<GameObject> quittingText;
    std::vector<const AudioClip*> aClips;  // [0] confirm, [1] back
    Ref<GameObject> backupOffer;
    bool saveUnreadable = false;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // Creates "MuteVolume" = 0 when it is missing, shows the switch's picture and the continue button.
    void Awake() override;
    // Back key, music, continue button, backup offer, loading slider: in that order.
    void Update() override;

    // Bound to the menu's buttons.
    void Continue();
    // Asks first when a saved game or the backup on offer would be lost; otherwise starts at once.
    void NewGame();
    // Erases every stored key but "MuteVolume", and the backup, then starts.
    void YesNewGameConfirmation();
    void CloseNewGameConfirmation();
    void CreditsOpen();
    void CreditsClose();
    // Switches the music off when it is on, on when it is off.
    void SoundButton();
    // Restores the backup given to OfferBackup (if any) and loads the level, unless it could not be
    // restored.
    void ContinueFromBackup();

    // Shows the backup offer: the current save cannot be read. `restore` puts the previous day's
    // save in place when the player takes the offer, answering whether the save now holds it.
    void OfferBackup(std::function<bool()> restore);

    // Shows the loading screen and starts loading the level.
    void LoadLevel();
    // Starts the asynchronous load of the numbered scene; the slider follows it each tick. The platform
    // is asked on the next frame: it builds a scene within the frame it is asked, so the loading screen
    // is drawn once before the build rather than only after it.
    void LoadAsynchronously(int sceneIndex);
    // Plays `aClips[x]` on `asource2` over whatever it still plays.
    void PlaySFX(int x);
    // The back key quits at once, from every state.
    void CheckBackButton();
    // The menu's music follows the stored switch.
    void TrackSound();
    // The continue button is shown exactly while a saved game exists.
    void TrackContinueButton();
    void TrackBackupOffer();

    // The stored switch: the music is off unless "MuteVolume" holds 0 or is missing. The level's
    // music reads it the same way.
    static bool MusicSwitchedOff(const SettingsStore& store);
    bool Muted() const;
    // Whether a level load has been started.
    bool Loading() const { return loadingScene_.has_value(); }

private:
    // Removes the backup of the day before and ends its offer, then loads the level.
    void StartNewGame();
    void SetMainObjects(bool shown);
    void ShowSoundSprite(bool muted);
    // Asks the platform for the load once the loading screen has had its frame, then shows the load's
    // progress on the slider, full once the scene is built.
    void TrackLoading();

    std::function<bool()> restoreBackup_;
    std::optional<int> loadingScene_;
    uint64_t loadingFrom_ = 0;  // the frame of the request
    std::shared_ptr<AsyncOperation> loading_;
};

}  // namespace furrow
