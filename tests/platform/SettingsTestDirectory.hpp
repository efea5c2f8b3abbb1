/*
 * Gives each settings test a directory of its own: the constructor makes it under gtest's
 * temporary directory, the destructor deletes it, and helpers name files in it and read or write
 * them as raw bytes.
 */
#pragma once
// A fresh directory for one settings test, removed with everything in it afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace furrow {

class SettingsTestDirectory {
public:
    SettingsTestDirectory() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "furrow-settings-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, so the path is taken from the
        // buffer only after the call.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a directory from " << pattern;
        path_ = pattern;
    }
    ~SettingsTestDirectory() {
        // Tests take permissions away; give them back so everything can be removed.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        // The directory itself was opened up first because this walk has to read it. Each entry
        // gets its permissions back before the walk steps into it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same directory a second time, while the other owner might still be
    // using it.
    SettingsTestDirectory(const SettingsTestDirectory&) = delete;
    SettingsTestDirectory& operator=(const SettingsTestDirectory&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }
    std::string SettingsFile() const { return File("settings.db"); }

    // A file that cannot be opened reads as empty.
    static std::string ReadBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    std::string path_;
};

}  // namespace furrow
