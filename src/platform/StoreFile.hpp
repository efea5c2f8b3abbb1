#pragma once
// A new SQLite database file made whole or not at all. It is written completely under a temporary name
// beside its place and only then takes its name; on a failure the temporary file and its journals go and
// nothing is left where the file would be (or the file that was there stays).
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
    // Puts a file that `write` has filled (and that is synced) in the place of whatever `path` holds,
    // in one rename: at every instant, a crash or power cut included, `path` holds the old file or the
    // new one, whole. Temporary files an earlier crash left beside it go first.
    static std::string Replace(const std::string& path, const Writer& write);
    // Gives the file at `path` and its journals a new name beside it that nothing has yet
    // (`path` + ".damaged", then ".damaged-2" ...), so a file that cannot be used is kept, not lost.
    // Answers the new name, or "" when it could not be moved (with the problem in `error`).
    static std::string MoveAside(const std::string& path, std::string& error);
    // Whether MoveAside has ever kept a file of `path` (its first name is never reused or removed).
    static bool MovedAsideBefore(const std::string& path);
};

}  // namespace furrow
