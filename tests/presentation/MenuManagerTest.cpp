/*
 * Drives the main menu through its public methods and the back key and checks the screens, sounds,
 * stored settings and scene loads that follow. BuildMenu wires a MenuManager to small stand-alone
 * objects, Open loads that menu and runs one frame, and the helpers read the result from the
 * active scene. What a test puts in the store before Open is what the menu finds at its start. A
 * load takes three frames: one for the loading screen, one to ask for and build the level, and one
 * to switch to it.
 */
#include <string>
#include <vector>

#include "AudioFixture.hpp"
#include "platform/Image.hpp"
#include "platform/Slider.hpp"
#include "presentation/MenuManager.hpp"

namespace furrow {
namespace {

using testing::AudioFixture;

// A menu of the pieces the menu manager drives: the main group holding the buttons (the continue
// button among them), the new-game question, the credits, the loading screen with its slider, the
// quitting line, the music switch's picture and the backup offer. The level is "Level", number 1,
// holding one object, so a test sees when it has loaded.
class MenuManagerTest : public AudioFixture {
protected:
    MenuManagerTest() {
        musicOn.name = "music/on";
        musicOff.name = "music/off";
        tune = Clip("tune", 60);
        confirm = Clip("confirm", 0.1f);
        back = Clip("back", 0.1f);
        build = [](Scene& s) { s.CreateObject("Farmer"); };
        engine.scenes.Register("Menu", 0, [this](Scene& s) { BuildMenu(s); });
    }

    // Creates the pieces first and the manager last, because the manager is given pointers to
    // them.
    void BuildMenu(Scene& s) {
        GameObject& main = s.CreateObject("Main");
        GameObject& continueButton = s.CreateObject("Continue", &main);
        GameObject& sound = s.CreateObject("Sound", &main);
        auto& image = sound.AddComponent<Image>();
        GameObject& question = Hidden(s, "NewGameConfirmation");
        GameObject& credits = Hidden(s, "Credits");
        GameObject& loading = Hidden(s, "Loading");
        auto& slider = s.CreateObject("Slider", &loading).AddComponent<Slider>();
        GameObject& quitting = Hidden(s, "Quitting");
        // A child of the main group, so it disappears with that group even while it is active
        // itself.
        GameObject& offer = Hidden(s, "BackupOffer", &main);
        GameObject& audio = s.CreateObject("Audio");
        auto& music = audio.AddComponent<AudioSource>();
        music.clip = tune;
        // Button sounds have their own source, so pausing the music leaves them audible.
        auto& buttons = s.CreateObject("Buttons").AddComponent<AudioSource>();

        auto& m = s.CreateObject("Menu").AddComponent<MenuManager>();
        m.loadingObject = &loading;
        m.loadingSlider = &slider;
        m.loadingObjectsToDisable = {&main};
        m.newGameConfirmation = &question;
        m.creditsScreen = &credits;
        m.soundImage = &image;
        m.soundSprites = {&musicOn, &musicOff};
        m.asource = &music;
        m.asource2 = &buttons;
        m.continueButton = &continueButton;
        m.quittingText = &quitting;
        // The order matters: the first clip sounds on going forward, the second on going back.
        m.aClips = {confirm, back};
        m.backupOffer = &offer;
    }
    // Creates an object that is switched off, as these screens must be before the manager opens
    // them.
    static GameObject& Hidden(Scene& s, const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = s.CreateObject(name, parent);
        o.SetActive(false);
        return o;
    }

    // Opens the menu and runs its first frame.
    void Open() {
        engine.LoadNow("Menu");
        // The pointer belongs to the menu scene and must not be used once the level has taken
        // over.
        menu = engine.activeScene()->FindObjectsOfType<MenuManager>().front();
        Frames(1);
    }
    // Takes the parents into account: an active child of a hidden group is not shown. A path that
    // finds nothing also counts as not shown.
    bool Shown(const std::string& path) const {
        const GameObject* o = engine.activeScene()->Find(path);
        return o && o->ActiveInHierarchy();
    }
    bool InTheLevel() const { return engine.activeScene()->Find("Farmer") != nullptr; }
    // Works only while the menu is the active scene, because the level has no "Audio" object to
    // find.
    AudioSource& Music() const { return *engine.activeScene()->Find("Audio")->GetComponent<AudioSource>(); }
    const Sprite* SwitchPicture() const {
        return engine.activeScene()->Find("Main/Sound")->GetComponent<Image>()->sprite;
    }
    // The key "CurrentDay" is what makes this a saved game; the gold and the inventory let a test
    // see whether the save survived.
    void SaveADay() {
        store.SetInt("CurrentDay", 4);
        store.SetInt("PlayerTotalGold", 1200);
        store.SetString("PlayerInventory", "StoneAxe,1,1000");
    }
    // Holds the key for exactly one frame, so later frames do not see it again.
    void PressBack() {
        engine.input.backKey = true;
        Frames(1);
        engine.input.backKey = false;
    }

    // Compared by address, so a test can tell which picture the switch shows.
    Sprite musicOn, musicOff;
    const AudioClip* tune = nullptr;
    const AudioClip* confirm = nullptr;
    const AudioClip* back = nullptr;
    MenuManager* menu = nullptr;
};

TEST_F(MenuManagerTest, AFirstRunStoresTheMusicOnHidesContinueAndPlaysTheTune) {
    Open();
    EXPECT_TRUE(store.HasKey("MuteVolume"));
    // The default of -1 sets a missing value apart from a stored 0.
    EXPECT_EQ(store.GetInt("MuteVolume", -1), 0);
    EXPECT_EQ(SwitchPicture(), &musicOn);
    EXPECT_FALSE(Shown("Main/Continue"));
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FALSE(Shown("Main/BackupOffer"));
}

TEST_F(MenuManagerTest, ContinueIsShownExactlyWhileASavedDayIsStored) {
    Open();
    EXPECT_FALSE(Shown("Main/Continue"));
    store.SetInt("CurrentDay", 1);  // the presence alone counts, whatever the value
    // The button follows the store on a tick and not at the moment of the change.
    Frames(1);
    EXPECT_TRUE(Shown("Main/Continue"));
    store.DeleteKey("CurrentDay");
    store.SetInt("PlayerTotalGold", 50);  // other keys do not make a saved game
    Frames(1);
    EXPECT_FALSE(Shown("Main/Continue"));
}

TEST_F(MenuManagerTest, ContinueLoadsTheLevelWithTheSaveAsItIs) {
    SaveADay();
    Open();
    // Taken after Open, because opening itself adds the missing "MuteVolume" key.
    const auto before = store.All();
    menu->Continue();
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_EQ(log.started.back(), "confirm");
    Frames(3);
    EXPECT_TRUE(InTheLevel());
    EXPECT_EQ(store.All(), before);
}

TEST_F(MenuManagerTest, ANewGameWithoutASaveStartsAtOnceWithoutAQuestion) {
    Open();
    menu->NewGame();
    EXPECT_FALSE(Shown("NewGameConfirmation"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_EQ(log.started.back(), "confirm");
    Frames(3);
    EXPECT_TRUE(InTheLevel());
    EXPECT_EQ(store.GetInt("MuteVolume", -1), 0) << "the first run's switch stays";
}

TEST_F(MenuManagerTest, ANewGameOverASaveAsksFirstAndDeletesNothingYet) {
    SaveADay();
    Open();
    menu->NewGame();
    // As many frames as a load needs, so a load started by mistake would have reached the level by
    // now.
    Frames(3);
    EXPECT_TRUE(Shown("NewGameConfirmation"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(InTheLevel());
    EXPECT_EQ(store.GetInt("PlayerTotalGold"), 1200);
    EXPECT_EQ(log.started.back(), "confirm");
}

// Closing the question must undo what asking did to the screen, and the comparison of the whole
// store shows that neither step touched a key.
TEST_F(MenuManagerTest, CancellingTheQuestionBringsTheMenuBackWithTheSaveWhole) {
    SaveADay();
    Open();
    const auto before = store.All();
    menu->NewGame();
    menu->CloseNewGameConfirmation();
    Frames(1);
    EXPECT_FALSE(Shown("NewGameConfirmation"));
    EXPECT_TRUE(Shown("Main"));
    EXPECT_TRUE(Shown("Main/Continue"));
    EXPECT_EQ(log.started.back(), "back");
    EXPECT_EQ(store.All(), before);
}

TEST_F(MenuManagerTest, ConfirmingErasesEverythingButTheMusicSwitchAndStarts) {
    SaveADay();
    // Stored as 1 so that a switch kept through the erase differs from the 0 that a first run
    // would write.
    store.SetInt("MuteVolume", 1);
    Open();
    menu->NewGame();
    menu->YesNewGameConfirmation();
    // Checked before any frame runs: the erase is done when the call returns, ahead of the level's
    // loading.
    EXPECT_EQ(store.All(), (std::vector<SettingsStore::Entry>{{"MuteVolume", true, "", 1}}));
    EXPECT_TRUE(Shown("Loading"));
    Frames(3);
    EXPECT_TRUE(InTheLevel());
}

TEST_F(MenuManagerTest, ConfirmingWithNoSaveLeftDeletesNothing) {
    Open();
    store.SetString("Note", "kept");  // not a saved game: no "CurrentDay"
    // Called without the question having been asked. The erase depends on a saved day being
    // stored, not on the confirmation alone.
    menu->YesNewGameConfirmation();
    EXPECT_EQ(store.GetString("Note"), "kept");
    Frames(3);
    EXPECT_TRUE(InTheLevel());
}

// The day before belongs to the old farm: kept, a new game's save damaged before its first night would
// be offered the old farm back. It goes once the new game starts, and only then.
TEST_F(MenuManagerTest, ANewGameDropsTheOldGamesBackupOnceItStarts) {
    // The checks follow the calls directly, with no frame between, so the backup is kept or
    // dropped within the call itself.
    SaveADay();
    store.WriteBackup();
    Open();
    menu->NewGame();
    menu->CloseNewGameConfirmation();
    EXPECT_FALSE(store.Backup().empty()) << "kept when the player keeps the farm";
    menu->NewGame();
    EXPECT_FALSE(store.Backup().empty()) << "kept while the question is open";
    menu->YesNewGameConfirmation();
    EXPECT_TRUE(store.Backup().empty()) << "gone once the player confirmed";
}

TEST_F(MenuManagerTest, ANewGameWithoutASaveDropsABackupLeftFromAnOlderGame) {
    store.SetInt("CurrentDay", 4);
    store.WriteBackup();
    // Leaves a backup without a saved day, so the new game starts without a question and still has
    // to drop the backup.
    store.DeleteKey("CurrentDay");  // a game started earlier, left before its first night
    Open();
    menu->NewGame();
    EXPECT_FALSE(Shown("NewGameConfirmation"));
    EXPECT_TRUE(store.Backup().empty());
}

// While the menu offers the backup of an unreadable save, a new game would lose that farm: it asks.
TEST_F(MenuManagerTest, ANewGameAsksFirstWhileTheBackupIsOfferedAndConfirmingEndsTheOffer) {
    Open();
    bool restored = false;
    // No day is stored here, so the offer alone must bring up the question. The callback only
    // records that it ran, and confirming a new game must not run it.
    menu->OfferBackup([&] { return restored = true; });
    menu->NewGame();
    EXPECT_TRUE(Shown("NewGameConfirmation"));
    EXPECT_FALSE(Shown("Loading"));
    menu->YesNewGameConfirmation();
    EXPECT_FALSE(menu->saveUnreadable);
    Frames(3);
    EXPECT_TRUE(InTheLevel());
    EXPECT_FALSE(restored);
}

TEST_F(MenuManagerTest, TheCreditsHideTheMenuUntilClosed) {
    Open();
    menu->CreditsOpen();
    EXPECT_TRUE(Shown("Credits"));
    EXPECT_FALSE(Shown("Main"));
    EXPECT_EQ(log.started.back(), "confirm");
    menu->CreditsClose();
    EXPECT_FALSE(Shown("Credits"));
    EXPECT_TRUE(Shown("Main"));
    EXPECT_EQ(log.started.back(), "back");
}

// The music switch from each stored value: what the menu shows and plays when it opens, and what one
// press stores and shows.
struct SwitchCase {
    const char* name;
    bool stored;
    int value;
    bool playsAtOpen;
    int storedAfterPress;
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class MusicSwitchTest : public MenuManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

// The picture and the stored value change within the press, while the music waits for the next
// tick; the test checks them on either side of a frame.
TEST_P(MusicSwitchTest, TheSwitchTurnsTheStoredValueAndTheMusicFollowsOnTheNextTick) {
    const SwitchCase& c = GetParam();
    if (c.stored) store.SetInt("MuteVolume", c.value);
    Open();
    EXPECT_EQ(Music().isPlaying(), c.playsAtOpen);
    EXPECT_EQ(SwitchPicture(), c.playsAtOpen ? &musicOn : &musicOff);
    menu->SoundButton();
    EXPECT_EQ(store.GetInt("MuteVolume", -1), c.storedAfterPress);
    EXPECT_EQ(SwitchPicture(), c.playsAtOpen ? &musicOff : &musicOn);
    EXPECT_EQ(log.started.back(), "confirm") << "button sounds are never muted";
    Frames(1);
    EXPECT_EQ(Music().isPlaying(), !c.playsAtOpen);
}

// Any stored number other than 0 counts as off, and a press then stores 0: 7 and -1 both become 0
// and not some other number.
INSTANTIATE_TEST_SUITE_P(StoredValues, MusicSwitchTest,
                         ::testing::Values(SwitchCase{"Missing", false, 0, true, 1},
                                           SwitchCase{"On", true, 0, true, 1},
                                           SwitchCase{"Off", true, 1, false, 0},
                                           SwitchCase{"DamagedReadsAsOff", true, 7, false, 0},
                                           SwitchCase{"NegativeReadsAsOff", true, -1, false, 0}));

TEST_F(MenuManagerTest, AStoredSwitchThatIsNotANumberReadsAsOff) {
    store.SetString("MuteVolume", "loud");
    // Read straight from the store before the menu is opened, so the rule needs no scene.
    EXPECT_TRUE(MenuManager::MusicSwitchedOff(store));
    Open();
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(store.GetString("MuteVolume"), "loud") << "a value that is there is never rewritten at open";
}

TEST_F(MenuManagerTest, TheMusicIsPausedAndGoesOnWhereItWasWhenSwitchedBackOn) {
    Open();
    Frames(3);
    // Counted after the tune has started, so only sounds begun from here on add to it.
    const size_t starts = log.started.size();
    menu->SoundButton();
    Frames(1);
    EXPECT_FALSE(Music().isPlaying());
    menu->SoundButton();
    Frames(1);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(log.started.size(), starts + 2) << "two button sounds; the tune resumed, not started again";
}

// The back key quits at once from every state of the menu.
class BackKeyTest : public MenuManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackKeyTest, QuitsShowingTheQuittingLine) {
    SaveADay();
    Open();
    const std::string state = GetParam();
    // "main" matches none of these and leaves the menu as it opened.
    if (state == "question") menu->NewGame();
    if (state == "credits") menu->CreditsOpen();
    if (state == "loading") menu->Continue();
    PressBack();
    EXPECT_TRUE(engine.scenes.quitRequested());
    EXPECT_TRUE(Shown("Quitting"));
    // Three of the states have hidden the main group already; in the "main" state quitting has to
    // hide it.
    EXPECT_FALSE(Shown("Main"));
    EXPECT_EQ(store.GetInt("PlayerTotalGold"), 1200) << "quitting changes no save";
}

INSTANTIATE_TEST_SUITE_P(States, BackKeyTest, ::testing::Values("main", "question", "credits", "loading"));

// The counterpart to the back key test: ten frames without the key must neither ask to quit nor
// show the line.
TEST_F(MenuManagerTest, WithoutTheBackKeyTheMenuStays) {
    Open();
    Frames(10);
    EXPECT_FALSE(engine.scenes.quitRequested());
    EXPECT_FALSE(Shown("Quitting"));
}

TEST_F(MenuManagerTest, TheLoadingScreenHasAFrameBeforeTheLevelIsBuilt) {
    Open();
    menu->LoadLevel();
    Frames(1);  // the loading screen's frame: nothing is asked of the platform yet
    EXPECT_TRUE(Shown("Loading"));
    // Asking for the level later gives the loading screen a frame of its own before the building
    // starts.
    EXPECT_EQ(engine.scenes.pending().entry, nullptr);
    Frames(1);  // asked, and built at the end of the frame
    ASSERT_NE(engine.scenes.pending().entry, nullptr);
    EXPECT_EQ(engine.scenes.pending().entry->name, "Level");
    EXPECT_TRUE(engine.scenes.pending().built);
    // A finished build is not yet the active scene; the switch takes one more frame.
    EXPECT_FALSE(InTheLevel());
    Frames(1);
    EXPECT_TRUE(InTheLevel());
}

TEST_F(MenuManagerTest, TheSliderShowsTheLoadsProgressOverTheBuiltShare) {
    Open();
    menu->LoadLevel();
    Slider* slider = engine.activeScene()->Find("Loading/Slider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value, 0);
    Frames(2);  // asked, then built: 0.9 of the load
    ASSERT_FALSE(InTheLevel());
    // The progress is set by hand below, which is possible only while the operation is still
    // pending.
    AsyncOperation& load = *engine.scenes.pending().async;
    // The slider shows progress / 0.9, held at 1: 0.45 / 0.9 = 0.5 and 0.9 / 0.9 = 1, while 1 /
    // 0.9 = 1.11 is cut to 1.
    const std::pair<float, float> shown[] = {{0, 0}, {0.45f, 0.5f}, {0.9f, 1}, {1, 1}};
    for (const auto& [progress, value] : shown) {
        load.progress = progress;
        // Called directly, because a whole engine frame would switch to the level and end the
        // menu.
        menu->Update();
        EXPECT_FLOAT_EQ(slider->value, value) << "progress " << progress;
    }
    Frames(1);
    EXPECT_TRUE(InTheLevel());
}

TEST_F(MenuManagerTest, ASecondTapWhileLoadingStartsNoSecondLoad) {
    Open();
    menu->NewGame();
    Frames(2);
    // Keeps the running operation so that it can be compared with the one pending after the second
    // tap.
    const auto first = engine.scenes.pending().async;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine.scenes.pending().built);
    menu->Continue();
    // Gives the menu its chance to ask for another load without running the frame that would bring
    // in the level.
    menu->Update();
    EXPECT_EQ(engine.scenes.pending().async, first);
    EXPECT_TRUE(engine.scenes.pending().built) << "the built level is not thrown away for another";
    Frames(1);
    EXPECT_TRUE(InTheLevel());
}

TEST_F(MenuManagerTest, TheBackupOfferShowsWhileTheSaveIsUnreadableAndRestoresBeforeLoading) {
    Open();
    int restored = 0;
    // Starts as true, so the check below fails if the callback is not called at all.
    bool loadingWhenRestored = true;
    menu->OfferBackup([&] {
        ++restored;
        // Notes whether loading had begun at the moment of the restore, which shows the order of
        // the two steps.
        loadingWhenRestored = menu->Loading();
        return true;
    });
    Frames(1);
    EXPECT_TRUE(Shown("Main/BackupOffer"));
    menu->ContinueFromBackup();
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(loadingWhenRestored) << "the level must load the restored save";
    EXPECT_TRUE(Shown("Loading"));
    Frames(3);
    EXPECT_TRUE(InTheLevel());
}

// A backup the save could not take (a full disk): the level is not loaded over a save without the
// farm, whose first night would put a new farm in the backup's place.
TEST_F(MenuManagerTest, ABackupThatCouldNotBeRestoredStaysOnOfferAndLoadsNothing) {
    Open();
    int tries = 0;
    // Fails on the first try and succeeds on the second.
    menu->OfferBackup([&] { return ++tries > 1; });
    menu->ContinueFromBackup();
    // An assertion, because a load begun here would replace the menu during the next frames and
    // leave the pointer used below without its object.
    ASSERT_FALSE(menu->Loading());
    // Enough frames for a load to finish, so the offer still being shown proves that none was
    // started.
    Frames(3);
    EXPECT_TRUE(Shown("Main/BackupOffer"));
    menu->ContinueFromBackup();
    EXPECT_EQ(tries, 2);
    Frames(3);
    EXPECT_TRUE(InTheLevel()) << "taken once the save holds it";
}

TEST_F(MenuManagerTest, TheBackupOfferSetFromDataLoadsTheStoreAsItIs) {
    Open();
    // Sets the flag without a restore callback. Continuing must cope with having none and go
    // straight to loading.
    menu->saveUnreadable = true;
    Frames(1);
    EXPECT_TRUE(Shown("Main/BackupOffer"));
    menu->ContinueFromBackup();
    Frames(3);
    EXPECT_TRUE(InTheLevel());
}

}  // namespace
}  // namespace furrow
