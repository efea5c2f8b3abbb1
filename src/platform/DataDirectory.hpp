#pragma once
// Where the game keeps its files on this machine.
#include <string>

namespace furrow {

class DataDirectory {
public:
    // $XDG_DATA_HOME/furrow, else $HOME/.local/share/furrow (the home directory of the account when HOME
    // is unset), else "furrow" in the working directory. A relative XDG_DATA_HOME is ignored, as the
    // XDG rules ask.
    static std::string Default();
    // The stored-settings database inside a data directory.
    static std::string SettingsFile(const std::string& dataDirectory);
};

}  // namespace furrow
