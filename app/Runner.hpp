#pragma once
// Runs the game from the command line: set-up, the main loop (headless or in the window), the end.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "RunnerOptions.hpp"
#include "platform/Assets.hpp"
#include "platform/Engine.hpp"
#include "platform/ScriptPlayer.hpp"
#include "platform/SettingsStore.hpp"

namespace furrow {

class Runner {
public:
    // Exit statuses: 0 done; 1 the game could not start or the final dump could not be written;
    // 2 bad command line, script, settings file or data, including a --set or script command that
    // cannot be carried out (the run stops after the frame where a script command failed).
    static constexpr int kOk = 0, kCannotStart = 1, kBadInput = 2;

    int Main(const std::vector<std::string>& args);

private:
    int SetUp();
    // Loads the first scene and applies --set; a failure puts back what --settings wrote.
    int StartFirstScene();
    // Writes --settings into the store as one group, as a day's save would, keeping what those keys
    // held before.
    void WriteSettings(const nlohmann::json& settings);
    // Puts the keys --settings wrote back as they were: a run that does not start changes no save.
    void RestoreSettings();
    // Applies every --set to the first scene, before its first frame.
    int ApplySets();
    int RunHeadless();
    int RunInWindow();
    // One simulated frame with the script's input around it.
    void Step();
    // The game quit or a script command failed.
    bool Stopped() const;
    int Finish();

    RunnerOptions options_;
    Assets assets_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptPlayer> script_;
    std::vector<std::string> writtenKeys_;
    std::vector<SettingsStore::Entry> keysBefore_;  // those of writtenKeys_ the store held
    // When the save could not be read: why, and the backup the game offers in its place.
    std::string problem_;
    std::optional<std::vector<SettingsStore::Entry>> backup_;
};

}  // namespace furrow
