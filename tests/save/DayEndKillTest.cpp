// The game killed at random instants of the day-end save, over and over: every time, the save and its
// backup each hold one whole day, the day before or the new one, never a mix, and the level loads from
// the save. Each day's world is shaped by its day number, so every record tells which day wrote it.
//
// make test kills a few times; FURROW_KILLS=1000 (make kill-test) kills as often as it says, and
// FURROW_KILL_SEED picks another series of instants.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/DataDirectory.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SettingsTestDirectory.hpp"
#include "platform/SqliteSettingsStore.hpp"
#include "player/PlayerScript.hpp"
#include "save/InventoryRecord.hpp"
#include "save/RecordFields.hpp"

namespace furrow {
namespace {

constexpr int kKillsInMakeTest = 12;
constexpr float kDt = 1.0f / 60.0f;

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// The day's world: how much of each kind there is and what it holds follows the day number.
int Soil(int day) {
    return day % 7 + 3;
}
int Torches(int day) {
    return day % 5 + 1;
}

void ShapeTheDay(Scene& scene, int day) {
    auto* player = scene.FindWithTag("Player")->GetComponent<PlayerScript>();
    auto* manager = scene.FindWithTag("LevelManager");
    player->playerTotalGold = 1000 + day;
    manager->GetComponent<LevelManagerScript>()->soldItems = "Day" + std::to_string(day);
    if (auto* first = player->inventoryList.empty() ? nullptr : player->inventoryList[0].Get())
        first->GetComponent<InventoryItemDescription>()->itemCount = day;
    for (GameObject* o : scene.FindGameObjectsWithTag("TilledGround")) scene.Destroy(o);
    for (GameObject* o : scene.FindGameObjectsWithTag("Torch")) scene.Destroy(o);
    for (int i = 0; i < Soil(day); ++i)
        scene.Instantiate(*scene.FindTemplate("TilledGround"), {float(i) + 0.5f, 40.5f, 0});
    for (int i = 0; i < Torches(day); ++i)
        scene.Instantiate(*scene.FindTemplate("PlacedTorch"), {float(i) + 0.5f, 44.5f, 0});
    scene.FlushDestroys();
}

size_t Entries(const SettingsStore& store, std::string_view key) {
    return RecordFields::Entries(store.GetString(std::string(key))).size();
}

// The day whose world the store holds whole, or none when its records come from different days.
std::optional<int> WholeDay(const SettingsStore& store) {
    const int day = store.GetInt("TotalDayCount", -1);
    const std::string bag = store.GetString(std::string(InventoryRecord::kKey));
    const std::vector<std::string_view> slots = RecordFields::Entries(bag);
    const bool whole = !slots.empty() && slots[0] == "WoddenHoe," + std::to_string(day) + ",1000" &&
                       store.GetInt("PlayerTotalGold") == 1000 + day &&
                       store.GetString("TotalItemsSold") == "Day" + std::to_string(day) &&
                       Entries(store, "TilledGroundInScene") == size_t(Soil(day)) &&
                       Entries(store, "TorchesInScene") == size_t(Torches(day));
    if (!whole) return std::nullopt;
    return day;
}

// A pipe the child tells the parent through, one byte a step.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        for (int end : ends)
            if (end >= 0) close(end);
    }
    void Tell(char what) const {
        if (write(ends[1], &what, 1) != 1) _exit(4);
    }
    // The next byte, or 0 when none comes within `seconds`.
    char Hear(int seconds) const {
        pollfd wait{ends[0], POLLIN, 0};
        char what = 0;
        if (poll(&wait, 1, seconds * 1000) != 1 || read(ends[0], &what, 1) != 1) return 0;
        return what;
    }
};

class DayEndKillTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(*assets_, artProblems);
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }

    // The child: the game on the save, playing days and ending them, told step by step: 'S' as a day
    // end's save begins, 'E' once it is written. Killed by the parent, or it plays `days` days.
    [[noreturn]] void Play(const Pipe& pipe, int days) const {
        PlayDays(pipe, days);
        _exit(0);
    }
    void PlayDays(const Pipe& pipe, int days) const {
        std::string error;
        auto store = SqliteSettingsStore::Open(path, error);
        if (!store) _exit(2);
        Engine engine(*store, *assets_);
        MainLevelScene::Register(engine);
        engine.LoadNow(MainLevelScene::kName);
        for (int i = 0; i < days; ++i) {
            Scene& scene = *engine.activeScene();
            auto* lms = scene.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
            ShapeTheDay(scene, lms->totalDayCount);
            lms->hasEndedDay = true;
            lms->SetSleepStatus();
            if (CanvasGroup* screen = lms->levelTransitionScreen.Get()) screen->alpha = 1;
            pipe.Tell('S');
            lms->EndDaySequence();
            pipe.Tell('E');
            engine.Frame(kDt);
        }
    }

    // Plays in a child; kills it `delay` after its day end begins, or lets it finish when none.
    // Answers the time its save took when it was not killed.
    std::chrono::microseconds PlayAndKill(std::optional<std::chrono::microseconds> delay, int days = 1) {
        const Pipe pipe;
        const pid_t child = fork();
        if (child == 0) Play(pipe, days);
        const char begun = pipe.Hear(120);
        EXPECT_EQ(begun, 'S') << "the child never reached the day end";
        const auto start = std::chrono::steady_clock::now();
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        } else {
            EXPECT_EQ(pipe.Hear(120), 'E');
        }
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        int status = 0;
        waitpid(child, &status, 0);
        return took;
    }

    // The day the file holds whole, or none (also when it cannot be opened).
    static std::optional<int> DayIn(const std::string& file) {
        std::string error;
        auto store = SqliteSettingsStore::Open(file, error);
        EXPECT_NE(store, nullptr) << error;
        return store ? WholeDay(*store) : std::nullopt;
    }

    // The level loads from the save: a morning after the day the save holds.
    void ExpectTheLevelLoads(int day) const {
        std::string error;
        auto store = SqliteSettingsStore::Open(path, error);
        ASSERT_NE(store, nullptr) << error;
        Engine engine(*store, *assets_);
        MainLevelScene::Register(engine);
        engine.LoadNow(MainLevelScene::kName);
        Scene& scene = *engine.activeScene();
        EXPECT_EQ(scene.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>()->totalDayCount,
                  day + 1);
        EXPECT_EQ(scene.FindWithTag("Player")->GetComponent<PlayerScript>()->playerTotalGold, 1000 + day);
        EXPECT_EQ(scene.FindGameObjectsWithTag("TilledGround").size(), size_t(Soil(day)));
    }

    static Assets* assets_;
    SettingsTestDirectory directory;
    std::string path = DataDirectory::SettingsFile(directory.Path());
};

Assets* DayEndKillTest::assets_ = nullptr;

TEST_F(DayEndKillTest, EveryKillLeavesOneWholeDayInTheSaveAndInItsBackup) {
    const int kills = EnvironmentNumber("FURROW_KILLS", kKillsInMakeTest);
    std::mt19937 instants(unsigned(EnvironmentNumber("FURROW_KILL_SEED", 1)));
    // Two whole days first: a save and a backup to fall back on, and how long a day end takes.
    const std::chrono::microseconds took = std::min(PlayAndKill(std::nullopt), PlayAndKill(std::nullopt));
    std::optional<int> day = DayIn(path);
    ASSERT_EQ(day, 2);
    // Instants over the whole save; a kill takes a moment to land, so some fall after its end.
    std::uniform_int_distribution<long> at(0, long(took.count()));

    // Where the kills fell: before the backup was whole, between it and the new day, after the new day.
    int beforeBackup = 0, beforeNewDay = 0, afterNewDay = 0, mixed = 0;
    for (int k = 0; k < kills && !HasFailure(); ++k) {
        PlayAndKill(std::chrono::microseconds(at(instants)));
        const std::optional<int> now = DayIn(path);
        const std::optional<int> backup = DayIn(SqliteSettingsStore::BackupPath(path));
        if (!now || (*now != *day && *now != *day + 1)) ++mixed;
        EXPECT_TRUE(now && (*now == *day || *now == *day + 1)) << "kill " << k << " after day " << *day;
        EXPECT_TRUE(backup && *backup >= *day - 1 && *backup <= *day) << "kill " << k << ": the backup";
        if (!now || !backup) break;
        beforeBackup += *backup == *day - 1;
        beforeNewDay += *backup == *day && *now == *day;
        afterNewDay += *now == *day + 1;
        day = now;
        ExpectTheLevelLoads(*day);
    }
    std::printf(
        "%d kills: %d before the backup was kept, %d between it and the new day, %d after the new "
        "day; %d unloadable or mixed\n",
        kills, beforeBackup, beforeNewDay, afterNewDay, mixed);
}

}  // namespace
}  // namespace furrow
