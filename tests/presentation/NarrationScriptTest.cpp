/*
 * Checks the words shown on certain mornings: the panel opens, the day is paused, a tap is
 * accepted after a wait, and a fade gives the day back. Morning loads the level and sets the day
 * before the narration's first tick, which is when the day is looked up. From then on the tests
 * advance in ticks of a tenth of a second and watch the pause flag, the panel and the script's
 * enabled flag, which goes false when the narration is over.
 */
#include "presentation/NarrationScript.hpp"

#include "EffectsFixture.hpp"
#include "level/LevelManagerScript.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

// The level manager with its narration of days 1 and 4 (day 4 listed twice) and the panel, hidden as
// the level data leaves it. The clock is off: only the day and the pause are read.
class NarrationScriptTest : public EffectsFixture {
protected:
    static constexpr float kDt = 0.1f;

    NarrationScriptTest() {
        build = [this](Scene& s) {
            GameObject& manager = s.CreateObject("LevelManager");
            manager.tag = "LevelManager";
            lms = &manager.AddComponent<LevelManagerScript>();
            lms->enabled = false;
            GameObject& panelObject = s.CreateObject("Panel");
            panelObject.SetActive(false);
            panel = &panelObject.AddComponent<CanvasGroup>();
            text = &s.CreateObject("Text", &panelObject).AddComponent<Label>();
            tapNext = &s.CreateObject("TapNext", &panelObject);
            // The hint is switched off on its own as well as through its hidden parent, so its own
            // flag tells when the wait is over, even with the panel open.
            tapNext->SetActive(false);
            narration = &manager.AddComponent<NarrationScript>();
            narration->narrationObjectCanvasGroup = panel;
            narration->narrationText = text;
            narration->tapNextTextObject = tapNext;
            // Days and words are matched by position: day 4 is found first at index 1 and shows
            // \"Day four\", so the words at index 2 are not reached.
            narration->daysForNarration = {1, 4, 4};
            narration->narrationDetails = {"Welcome", "Day four", "Never told"};
        };
    }
    // The level on total day `day`, before its first tick.
    void Morning(int day) {
        Load();
        // Set after the load but before any frame, so the first tick already sees this day.
        lms->totalDayCount = day;
    }
    bool PanelShown() const { return panel->gameObject().activeSelf(); }
    // Ticks until the narration is over; the number of ticks, or -1 past `limit`.
    int TicksUntilOver(int limit) {
        // Stops at the limit so that a narration that does not end fails the test instead of
        // hanging it.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (!narration->enabled) return i;
        }
        return -1;
    }

    LevelManagerScript* lms = nullptr;
    NarrationScript* narration = nullptr;
    CanvasGroup* panel = nullptr;
    Label* text = nullptr;
    GameObject* tapNext = nullptr;
};

TEST_F(NarrationScriptTest, ADayNotListedShowsNothingAndNeverPauses) {
    // Covers days before, between and after the listed ones; each pass loads a fresh level.
    for (int day : {0, 2, 3, 5, 40}) {
        Morning(day);
        Frames(1, kDt);
        EXPECT_FALSE(lms->isPaused) << day;
        EXPECT_FALSE(PanelShown()) << day;
        EXPECT_FALSE(narration->enabled) << day << ": done for the day";
    }
}

TEST_F(NarrationScriptTest, AListedDayShowsItsWordsAndHoldsTheDay) {
    const struct {
        int day;
        const char* words;
    } cases[] = {{1, "Welcome"}, {4, "Day four"}};
    for (const auto& c : cases) {
        Morning(c.day);
        Frames(3, kDt);
        EXPECT_TRUE(lms->isPaused) << c.day;
        EXPECT_TRUE(PanelShown()) << c.day;
        EXPECT_EQ(text->text, c.words) << c.day << ": the first entry of the day is told";
        EXPECT_TRUE(narration->enabled);
    }
}

TEST_F(NarrationScriptTest, ATapCountsOnlyOnceTheHintShowsThenTheFadeResumesTheDay) {
    Morning(1);
    Frames(5, kDt);  // half a second: too early
    EXPECT_FALSE(tapNext->activeSelf());
    narration->ButtonFunc();
    EXPECT_FALSE(narration->hasPressedNext);
    Frames(1, kDt);
    EXPECT_TRUE(lms->isPaused);

    Frames(5, kDt);  // past the second
    EXPECT_TRUE(tapNext->activeSelf());
    narration->ButtonFunc();
    EXPECT_TRUE(narration->hasPressedNext);
    // The fade takes a tenth off the alpha each tick: one tick here leaves 0.9, and nine more
    // bring it to 0, ten ticks or one second in all. The day resumes at the end of the fade, not
    // at the tap.
    Frames(1, kDt);
    EXPECT_NEAR(panel->alpha, 0.9f, 1e-5f);
    EXPECT_TRUE(lms->isPaused) << "the day holds while the panel fades";
    const int ticks = TicksUntilOver(20);
    EXPECT_EQ(ticks, 9) << "a fade of one second in all";
    EXPECT_FALSE(lms->isPaused);
    EXPECT_FALSE(PanelShown());
}

TEST_F(NarrationScriptTest, TheWaitBeforeATapIsTheScenes) {
    Morning(4);
    narration->tapNextTime = 2.5f;
    // 24 ticks make 2.4 s, just short of the 2.5 s wait, and two more make 2.6 s. Staying a tick
    // away on either side keeps float rounding from deciding the result.
    Frames(24, kDt);
    narration->ButtonFunc();
    EXPECT_FALSE(narration->hasPressedNext);
    Frames(2, kDt);
    narration->ButtonFunc();
    EXPECT_TRUE(narration->hasPressedNext);
}

TEST_F(NarrationScriptTest, WordsMissingForAListedDayShowAnEmptyPanel) {
    Morning(4);
    // Day 4 sits at index 1, past the end of this one-entry list. The list is replaced before the
    // first tick, when the words are looked up, and the panel must still open.
    narration->narrationDetails = {"Welcome"};  // a list shorter than the days
    Frames(1, kDt);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace furrow
