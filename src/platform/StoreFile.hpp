#pragma once
// A new SQLite database file made whole or not at all. It is written completely under a temporary name
// beside its place and only then takes its name; on a failure the temporary file and its journals go and
// nothing is left where the file would be.
#include <functional>
#include <string>

namespace furrow {

class StoreFile {
public:
    // Fills the new, empty file at the temporary path it is given; answers "" or the problem in words.
    using Writer = std::function<std::string(const std::string& temporaryPath)>;

    // Creates the directory of `path` when missing, then, when nothing is at `path`, a file there that
    // `write` has filled (mode 0600). Answers "" or the problem in words.
    static std::string CreateIfMissing(const std::string& path, const Writer& write);
};

}  // namespace furrow
