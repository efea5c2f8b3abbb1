#pragma once
// Runs the game from the command line: set-up, the main loop (headless or in the window), the end.
#include <memory>
#include <string>

#include "RunnerOptions.hpp"
#include "platform/Assets.hpp"
#include "platform/Engine.hpp"
#include "platform/ScriptPlayer.hpp"
#include "platform/SettingsStore.hpp"

namespace furrow {

class Runner {
public:
    // Exit statuses: 0 done, 1 the game could not start, 2 bad command line, script or data.
    static constexpr int kOk = 0, kCannotStart = 1, kBadInput = 2;

    int Main(const std::vector<std::string>& args);

private:
    int SetUp();
    int RunHeadless();
    int RunInWindow();
    // One simulated frame with the script's input around it.
    void Step();
    int Finish();

    RunnerOptions options_;
    Assets assets_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptPlayer> script_;
};

}  // namespace furrow
