/*
 * Checks a message line that shows a text for a given time, then fades out, and sounds an alert
 * once per showing. The fixture puts the reminder, its canvas group and its label on one object
 * and a sound log on another. Tests start a message with ResetOnCounter, advance the engine in
 * fixed frames, and read the result from the group's alpha, the label's text and the log. The
 * countdown moves only with the frames, so the number of frames run stands for the time passed.
 */
#include "ItemsFixture.hpp"
#include "SoundLog.hpp"
#include "items/InventoryFullReminder.hpp"
#include "platform/CanvasGroup.hpp"

namespace furrow {
namespace {

using testing::ItemsFixture;
using testing::SoundLog;

class InventoryFullReminderTest : public ItemsFixture {
protected:
    // A quarter of a second is exact in binary, so four frames take off exactly 1 and the counter
    // lands on 0 without a remainder.
    static constexpr float kDt = 0.25f;
    InventoryFullReminderTest() {
        GameObject& sfx = scene->CreateObject("SFXManager");
        sfx.tag = "SFXManager";
        sounds = &sfx.AddComponent<SoundLog>();
        GameObject& line = scene->CreateObject("Message");
        line.tag = "InventoryFullReminder";
        group = &line.AddComponent<CanvasGroup>();
        reminder = &line.AddComponent<InventoryFullReminder>();
        text = &line.AddComponent<Label>();
        reminder->messageTextObject = text;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    SoundLog* sounds = nullptr;
    CanvasGroup* group = nullptr;
    InventoryFullReminder* reminder = nullptr;
    Label* text = nullptr;
};

TEST_F(InventoryFullReminderTest, ShowsTheTextForTheTimeThenHidesTheLine) {
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    reminder->ResetOnCounter("Inventory Full", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(text->text, "Inventory Full");
    // The counter reaches 0 on this third frame, but the line still shows. It is hidden by the
    // next frame, which finds the counter already at 0.
    Frames(3);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(InventoryFullReminderTest, ANewMessageReplacesTheOneShowingAndSoundsOnlyOncePerShowing) {
    reminder->ResetOnCounter("Inventory Full", 1);
    Frames(2);
    reminder->ResetOnCounter("Energy is Full", 1);
    Frames(1);
    EXPECT_EQ(text->text, "Energy is Full");
    EXPECT_FLOAT_EQ(reminder->onCounter, 0.75f);
    EXPECT_EQ(sounds->played, std::vector<int>{InventoryFullReminder::kAlertSound});

    // From 0.75 three frames reach 0, and the fourth hides the line and clears hasPlayedSound,
    // which lets the next message sound again.
    Frames(4);  // runs out and the line goes blank
    EXPECT_FALSE(reminder->hasPlayedSound);
    // No frame runs before the check, so the alert is played within ResetOnCounter itself.
    reminder->ResetOnCounter("Inventory Full", 1);
    EXPECT_EQ(sounds->played.size(), 2u);
}

TEST_F(InventoryFullReminderTest, ASecondFiveSecondMessageASecondLaterRunsItsOwnFiveSeconds) {
    reminder->ResetOnCounter("Inventory Full", 5);
    Frames(4);  // one second
    reminder->ResetOnCounter("No Energy", 5);
    Frames(1);
    EXPECT_EQ(text->text, "No Energy") << "replaced at once";
    // With the frame above this makes 20, or 5 seconds. The second message set the counter back to
    // 5 instead of adding to the 4 seconds left.
    Frames(19);  // 5 s after the second message
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(reminder->onCounter, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(sounds->played, std::vector<int>{19}) << "the alert sounds for the first message only";
}

TEST_F(InventoryFullReminderTest, WorksWithoutASoundPlayerOrALabel) {
    // Destroy takes full effect with FlushDestroys, after which the sounds pointer must not be
    // used again.
    scene->Destroy(&sounds->gameObject());
    scene->FlushDestroys();
    reminder->messageTextObject.Reset();
    reminder->ResetOnCounter("Inventory Full", 5);
    Frames(1);
    // The flag is set even though there was no player to sound the alert.
    EXPECT_TRUE(reminder->hasPlayedSound);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

}  // namespace
}  // namespace furrow
