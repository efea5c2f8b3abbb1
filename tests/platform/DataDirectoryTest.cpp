/*
 * Checks how the default data directory follows from XDG_DATA_HOME and HOME, and how the settings
 * file path is joined to a directory. The fixture reads both variables as it is constructed and
 * puts them back in TearDown, so its tests can rewrite the process environment without affecting
 * later ones. The settings file test works on plain strings and needs no fixture.
 */
#include "platform/DataDirectory.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>

namespace furrow {
namespace {

// An unset variable gives nullopt while one set to nothing gives "", and the cases below rely on
// that difference. The value is copied because a later setenv may invalidate getenv's pointer.
std::optional<std::string> ReadVariable(const char* name) {
    const char* value = getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

struct DirectoryCase {
    const char* name;
    std::optional<std::string> dataHome, home;
    std::string expected;
};
// GoogleTest finds this by argument type and prints the case name when a test fails.
void PrintTo(const DirectoryCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const DirectoryCase kDirectoryCases[] = {
    {"DataHomeWins", "/data/home", "/home/ann", "/data/home/furrow"},
    {"DataHomeUnset", std::nullopt, "/home/ann", "/home/ann/.local/share/furrow"},
    {"DataHomeEmpty", "", "/home/ann", "/home/ann/.local/share/furrow"},
    {"DataHomeRelativeIsIgnored", "relative/data", "/home/ann", "/home/ann/.local/share/furrow"},
    {"TrailingSlash", "/data/home/", "/home/ann", "/data/home/furrow"},
};

class DataDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {
protected:
    void TearDown() override {
        SetVariable("XDG_DATA_HOME", savedDataHome);
        SetVariable("HOME", savedHome);
    }
    // These initialisers run before the test body, so they hold the values from before any change.
    std::optional<std::string> savedDataHome = ReadVariable("XDG_DATA_HOME"),
                               savedHome = ReadVariable("HOME");
};

TEST_P(DataDirectoryTest, FollowsTheEnvironment) {
    SetVariable("XDG_DATA_HOME", GetParam().dataHome);
    SetVariable("HOME", GetParam().home);
    EXPECT_EQ(DataDirectory::Default(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataDirectoryTest, ::testing::ValuesIn(kDirectoryCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DataDirectoryTest, WithoutAnyVariableTheAccountsHomeIsUsed) {
    SetVariable("XDG_DATA_HOME", std::nullopt);
    SetVariable("HOME", std::nullopt);
    std::string directory = DataDirectory::Default();
    EXPECT_TRUE(directory.ends_with("/.local/share/furrow") || directory == "furrow") << directory;
}

TEST(DataDirectorySettingsFile, IsSettingsDbInsideTheDirectory) {
    EXPECT_EQ(DataDirectory::SettingsFile("/home/ann/.local/share/furrow"),
              "/home/ann/.local/share/furrow/settings.db");
    EXPECT_EQ(DataDirectory::SettingsFile("saves"), "saves/settings.db");
}

}  // namespace
}  // namespace furrow
