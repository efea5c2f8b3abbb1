// The way in and out of a game, headless, from the menu the game starts in: a first run's new game
// into the level, a night in bed that saves the day, leaving through the level's exit panel back to
// the menu, continue into the saved day, the music switch, a new game over the save (kept once,
// then confirmed) and the back key quitting. One run plays it all once; each step ends in a dump.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioRun.hpp"
#include "platform/Scene.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// The evening fade of the bed's yes, the reload and the next morning's fade-in (as in the day-end run).
constexpr long kNightFrames = 620 + 90;
// The morning's fade-in, a second at the scene's speed, and a little more.
constexpr long kFadeInFrames = 70;

class MenuScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        dumps = new std::map<std::string, json>;
        ASSERT_TRUE(run->Play("Menu", "0 dump " + run->File("firstRun.json") + "\n", 1));
        (*dumps)["firstRun"] = ScenarioRun::ReadDump(run->File("firstRun.json"));
        Step("NewGame", {{0, "press Canvas/Main/Buttons/NewGame"}}, 3, 0);
        Step("Sleeping",
             {{70, "set Player:position=[66.5, 26.5, 0]"}, {89, "press HUD/SleepConfirmation/Yes"}},
             89 + kNightFrames);
        LeaveTheLevel("BackInTheMenu");
        Step("Continued", {{0, "press Canvas/Main/Buttons/Continue"}}, 4);
        LeaveTheLevel("BackAgain");
        Step("MusicOff", {{0, "press Canvas/Main/Buttons/Sound"}}, 2);
        Step("Asked", {{0, "press Canvas/Main/Buttons/NewGame"}}, 2);
        Step("Kept", {{0, "press Canvas/NewGameConfirmation/No"}}, 2);
        Step("Started",
             {{0, "press Canvas/Main/Buttons/NewGame"}, {1, "press Canvas/NewGameConfirmation/Yes"}}, 5);
        LeaveTheLevel("Leaving");
        Step("Quit", {{0, "key back"}}, 3, 0);
        quit = run->engine()->scenes.quitRequested();
    }
    static void TearDownTestSuite() {
        delete dumps;
        delete run;
    }

    // Plays `frames` frames with the commands at frames counted from now, then dumps as `name`; a
    // `dumpAt` of 0 or more dumps after that frame instead of the last one.
    static void Step(const std::string& name, const std::map<long, std::string>& commands, long frames,
                     long dumpAt = -1) {
        const long now = long(run->engine()->time.frameCount);
        std::string lines;
        for (const auto& [at, command] : commands) lines += std::to_string(now + at) + " " + command + "\n";
        const long dumpFrame = now + (dumpAt >= 0 ? dumpAt : frames - 1);
        lines += std::to_string(dumpFrame) + " dump " + run->File(name + ".json") + "\n";
        Script script;
        std::string error;
        EXPECT_TRUE(Script::Parse(lines, name, script, error)) << error;
        EXPECT_TRUE(run->Continue(std::move(script), frames)) << name;
        (*dumps)[name] = ScenarioRun::ReadDump(run->File(name + ".json"));
    }
    // Once the morning has faded in (the back key waits for it): the back key, the exit panel's Leave,
    // and the menu's first frames.
    static void LeaveTheLevel(const std::string& name) {
        Step(name, {{kFadeInFrames, "key back"}, {kFadeInFrames + 1, "press HUD/ReturnHome/Leave"}},
             kFadeInFrames + 4);
    }

    static const json& Dump(const std::string& name) { return (*dumps)[name]; }
    static bool Has(const json& dump, const std::string& path) {
        for (const json& o : dump["objects"])
            if (o["path"] == path) return true;
        return false;
    }
    static bool InTheMenu(const json& dump) { return Has(dump, "Canvas/Main") && !Has(dump, "Player"); }
    static bool InTheLevel(const json& dump) { return Has(dump, "Player") && !Has(dump, "Canvas/Main"); }
    static const json& Lms(const json& dump) {
        return ScenarioRun::Fields(dump, "LevelManager", "LevelManagerScript");
    }

    static ScenarioRun* run;
    static std::map<std::string, json>* dumps;
    static bool quit;
};

ScenarioRun* MenuScenario::run = nullptr;
std::map<std::string, json>* MenuScenario::dumps = nullptr;
bool MenuScenario::quit = false;

TEST_F(MenuScenario, AFirstRunOpensTheMenuWithoutContinueAndWithTheMusicOn) {
    const json& menu = Dump("firstRun");
    ASSERT_TRUE(InTheMenu(menu));
    EXPECT_FALSE(ScenarioRun::Active(menu, "Canvas/Main/Buttons/Continue"));
    EXPECT_TRUE(ScenarioRun::Active(menu, "Canvas/Main/Buttons/NewGame"));
    EXPECT_FALSE(ScenarioRun::Active(menu, "Canvas/Main/BackupOffer"));
    EXPECT_EQ(menu["settings"], (json{{"MuteVolume", 0}}));
    EXPECT_TRUE(ScenarioRun::Fields(menu, "Audio/Music", "AudioSource")["isPlaying"]);
}

TEST_F(MenuScenario, NewGameShowsTheLoadingScreenAndOpensTheFirstDay) {
    const json& loading = Dump("NewGame");
    EXPECT_TRUE(ScenarioRun::Active(loading, "Canvas/Loading"));
    EXPECT_FALSE(ScenarioRun::Active(loading, "Canvas/Main"));
    EXPECT_FALSE(ScenarioRun::Active(loading, "Canvas/NewGameConfirmation")) << "no save: no question";
    const json& night = Dump("Sleeping");
    ASSERT_TRUE(InTheLevel(night));
    EXPECT_EQ(Lms(night)["currentDay"], 2) << "the first day ended in bed and the next one began";
    EXPECT_TRUE(night["settings"].contains("CurrentDay"));
}

TEST_F(MenuScenario, LeavingThroughTheExitPanelReturnsToTheMenuWhichNowOffersContinue) {
    const json& menu = Dump("BackInTheMenu");
    ASSERT_TRUE(InTheMenu(menu));
    EXPECT_TRUE(ScenarioRun::Active(menu, "Canvas/Main/Buttons/Continue"));
}

TEST_F(MenuScenario, ContinueOpensTheDayAfterTheLastOneSaved) {
    const json& level = Dump("Continued");
    ASSERT_TRUE(InTheLevel(level));
    EXPECT_EQ(Lms(level)["currentDay"], 2) << "what the left day did is not saved";
    EXPECT_FALSE(ScenarioRun::Fields(level, "Audio/Music", "MusicManager")["muted"]);
}

TEST_F(MenuScenario, TheMusicSwitchIsStoredAndShown) {
    const json& menu = Dump("MusicOff");
    EXPECT_EQ(menu["settings"]["MuteVolume"], 1);
    EXPECT_EQ(ScenarioRun::Fields(menu, "Canvas/Main/Buttons/Sound/Icon", "Image")["sprite"], "ui/music_off");
}

TEST_F(MenuScenario, ANewGameOverTheSaveAsksAndKeepingItChangesNothing) {
    const json& asked = Dump("Asked");
    EXPECT_TRUE(ScenarioRun::Active(asked, "Canvas/NewGameConfirmation"));
    EXPECT_FALSE(ScenarioRun::Active(asked, "Canvas/Main"));
    const json& kept = Dump("Kept");
    ASSERT_TRUE(InTheMenu(kept));
    EXPECT_FALSE(ScenarioRun::Active(kept, "Canvas/NewGameConfirmation"));
    EXPECT_TRUE(ScenarioRun::Active(kept, "Canvas/Main"));
    EXPECT_EQ(kept["settings"], Dump("MusicOff")["settings"]);
}

TEST_F(MenuScenario, ConfirmingTheNewGameStartsDayOneKeepingOnlyTheMusicSwitch) {
    const json& level = Dump("Started");
    ASSERT_TRUE(InTheLevel(level));
    EXPECT_EQ(Lms(level)["currentDay"], 1);
    EXPECT_EQ(level["settings"], (json{{"MuteVolume", 1}}));
    EXPECT_TRUE(ScenarioRun::Fields(level, "Audio/Music", "MusicManager")["muted"])
        << "the level reads the switch";
    EXPECT_FALSE(ScenarioRun::Active(Dump("Leaving"), "Canvas/Main/Buttons/Continue"))
        << "left before its first night: no saved game";
}

TEST_F(MenuScenario, TheBackKeyInTheMenuQuitsShowingTheQuittingLine) {
    EXPECT_TRUE(quit);
    EXPECT_TRUE(ScenarioRun::Active(Dump("Quit"), "Canvas/Quitting"));
    EXPECT_FALSE(ScenarioRun::Active(Dump("Quit"), "Canvas/Main"));
}

}  // namespace
}  // namespace furrow
