/*
 * Works out the data directory as path text only, from the environment first and the account
 * database second; no directory is created here.
 */
#include "platform/DataDirectory.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace furrow {

namespace {

// An environment variable that holds an absolute path, or "".
std::string AbsolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A relative value counts as unset, so a relative HOME also falls through to the account's
    // entry.
    if (value == nullptr || value[0] != '/') return "";
    return value;
}

std::string HomeDirectory() {
    std::string home = AbsolutePathFromEnvironment("HOME");
    if (!home.empty()) return home;
    // getpwuid returns null when the user has no entry, and the record belongs to the C library,
    // so the path is copied out at once.
    const passwd* account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/') return account->pw_dir;
    return "";
}

}  // namespace

std::string DataDirectory::Default() {
    std::string dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME");
    if (!dataHome.empty()) return (std::filesystem::path(dataHome) / "furrow").string();
    std::string home = HomeDirectory();
    if (!home.empty()) return (std::filesystem::path(home) / ".local" / "share" / "furrow").string();
    return "furrow";
}

std::string DataDirectory::SettingsFile(const std::string& dataDirectory) {
    return (std::filesystem::path(dataDirectory) / "settings.db").string();
}

}  // namespace furrow
