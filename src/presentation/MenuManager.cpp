#include "presentation/MenuManager.hpp"

#include <string>

#include "platform/Engine.hpp"
#include "platform/SaveRecovery.hpp"
#include "platform/SettingsGroup.hpp"
#include "save/CalendarRecord.hpp"

namespace furrow {

namespace {

const std::string kMuteKey(MenuManager::kMuteVolumeKey);
const std::string kSavedGameKey(CalendarRecord::kCurrentDayKey);

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void MenuManager::Fields(FieldVisitor& v) {
    v("loadingObject", loadingObject);
    v("loadingSlider", loadingSlider);
    v("loadingObjectsToDisable", loadingObjectsToDisable);
    v("newGameConfirmation", newGameConfirmation);
    v("creditsScreen", creditsScreen);
    v("soundImage", soundImage);
    v("soundSprites", soundSprites);
    v("asource", asource);
    v("asource2", asource2);
    v("continueButton", continueButton);
    v("quittingText", quittingText);
    v("aClips", aClips);
    v("backupOffer", backupOffer);
    v("saveUnreadable", saveUnreadable);
}

void MenuManager::Operations(OperationList& ops) {
    ops("Continue", this, &MenuManager::Continue);
    ops("NewGame", this, &MenuManager::NewGame);
    ops("YesNewGameConfirmation", this, &MenuManager::YesNewGameConfirmation);
    ops("CloseNewGameConfirmation", this, &MenuManager::CloseNewGameConfirmation);
    ops("CreditsOpen", this, &MenuManager::CreditsOpen);
    ops("CreditsClose", this, &MenuManager::CreditsClose);
    ops("SoundButton", this, &MenuManager::SoundButton);
    ops("ContinueFromBackup", this, &MenuManager::ContinueFromBackup);
}

void MenuManager::Awake() {
    SettingsStore& store = GetEngine().settings();
    if (!store.HasKey(kMuteKey)) store.SetInt(kMuteKey, 0);
    ShowSoundSprite(Muted());
    // Right from the first frame, so a tap on it then counts.
    TrackContinueButton();
}

void MenuManager::Update() {
    CheckBackButton();
    TrackSound();
    TrackContinueButton();
    TrackBackupOffer();
    TrackLoading();
}

bool MenuManager::Muted() const {
    return MusicSwitchedOff(GetEngine().settings());
}

bool MenuManager::MusicSwitchedOff(const SettingsStore& store) {
    // The switch writes 0 or 1; any other stored value, a string too, reads as off, so a damaged
    // value never plays music the player switched off.
    return store.HasKey(kMuteKey) && store.GetInt(kMuteKey, 1) != 0;
}

void MenuManager::Continue() {
    PlaySFX(kConfirmSound);
    SetMainObjects(false);
    LoadLevel();
}

void MenuManager::NewGame() {
    // The backup on offer is a farm too: a new game would lose it as surely as the save.
    if (GetEngine().settings().HasKey(kSavedGameKey) || saveUnreadable) {
        Show(newGameConfirmation, true);
        SetMainObjects(false);
        PlaySFX(kConfirmSound);
        return;
    }
    PlaySFX(kConfirmSound);
    StartNewGame();
}

void MenuManager::YesNewGameConfirmation() {
    SettingsStore& store = GetEngine().settings();
    if (store.HasKey(kSavedGameKey)) {
        const int mute = store.GetInt(kMuteKey, 0);
        // One group: a crash in between keeps the old save whole, never a store without the switch.
        SettingsGroup group(store);
        store.DeleteAll();
        store.SetInt(kMuteKey, mute);
    }
    PlaySFX(kConfirmSound);
    StartNewGame();
}

void MenuManager::StartNewGame() {
    // The old game's day before goes too: left in place, a new save damaged before its first night
    // would be offered the old farm back, and so would the menu when the player returns to it.
    GetEngine().settings().DeleteBackup();
    GetEngine().recovery = SaveRecovery();
    restoreBackup_ = nullptr;
    saveUnreadable = false;
    SetMainObjects(false);
    LoadLevel();
}

void MenuManager::CloseNewGameConfirmation() {
    PlaySFX(kBackSound);
    Show(newGameConfirmation, false);
    SetMainObjects(true);
}

void MenuManager::CreditsOpen() {
    SetMainObjects(false);
    PlaySFX(kConfirmSound);
    Show(creditsScreen, true);
}

void MenuManager::CreditsClose() {
    PlaySFX(kBackSound);
    SetMainObjects(true);
    Show(creditsScreen, false);
}

void MenuManager::SoundButton() {
    const bool wasMuted = Muted();
    PlaySFX(kConfirmSound);
    ShowSoundSprite(!wasMuted);
    GetEngine().settings().SetInt(kMuteKey, wasMuted ? 0 : 1);
}

void MenuManager::ContinueFromBackup() {
    // Loaded over a save without the farm, the level would start a new one, and its first night would
    // put that new farm in the backup's place.
    if (restoreBackup_ && !restoreBackup_()) return;
    restoreBackup_ = nullptr;
    saveUnreadable = false;
    Continue();
}

void MenuManager::OfferBackup(std::function<bool()> restore) {
    restoreBackup_ = std::move(restore);
    saveUnreadable = true;
}

void MenuManager::LoadLevel() {
    Show(loadingObject, true);
    LoadAsynchronously(kLevelSceneIndex);
}

void MenuManager::LoadAsynchronously(int sceneIndex) {
    if (loadingScene_) return;  // a second tap while the first load runs loads nothing more
    loadingScene_ = sceneIndex;
    loadingFrom_ = GetEngine().time.frameCount;
    TrackLoading();
}

void MenuManager::PlaySFX(int x) {
    AudioSource* source = asource2.Get();
    if (!source || x < 0 || size_t(x) >= aClips.size()) return;
    source->PlayOneShot(aClips[size_t(x)]);
}

void MenuManager::CheckBackButton() {
    if (!GetEngine().input.backKey) return;
    SetMainObjects(false);
    Show(quittingText, true);
    GetEngine().scenes.Quit();
}

void MenuManager::TrackSound() {
    AudioSource* music = asource.Get();
    if (!music) return;
    if (Muted()) {
        music->Pause();
        return;
    }
    // Switched back on, the tune goes on where it was paused.
    music->UnPause();
    if (!music->isPlaying()) music->Play();
}

void MenuManager::TrackContinueButton() {
    Show(continueButton, GetEngine().settings().HasKey(kSavedGameKey));
}

void MenuManager::TrackBackupOffer() {
    Show(backupOffer, saveUnreadable);
}

void MenuManager::TrackLoading() {
    if (!loadingScene_) return;
    Engine& engine = GetEngine();
    if (!loading_ && engine.time.frameCount > loadingFrom_)
        loading_ = engine.scenes.LoadSceneAsync(*loadingScene_);
    if (Slider* slider = loadingSlider.Get())
        slider->SetNormalizedValue(loading_ ? loading_->progress / kBuiltProgress : 0);
}

void MenuManager::SetMainObjects(bool shown) {
    for (const Ref<GameObject>& object : loadingObjectsToDisable) Show(object, shown);
}

void MenuManager::ShowSoundSprite(bool muted) {
    Image* image = soundImage.Get();
    const size_t index = muted ? 1 : 0;
    if (image && index < soundSprites.size()) image->sprite = soundSprites[index];
}

}  // namespace furrow
