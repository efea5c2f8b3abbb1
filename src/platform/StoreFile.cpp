#include "platform/StoreFile.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace furrow {

namespace {

std::string CreateParentDirectory(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return "";
    std::error_code failure;
    std::filesystem::create_directories(parent, failure);
    if (failure) return "cannot create its directory '" + parent.string() + "' (" + failure.message() + ")";
    return "";
}

std::string SystemProblem(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

// Makes a new file's name last through a power cut; a failure only loses that, so it goes unreported.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    int directory = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    fsync(directory);
    close(directory);
}

// Gives the finished file at `from` the name `to`, unless something took that name meanwhile (another
// copy of the game starting at the same moment), which is then left as it is.
std::string PutInPlace(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) == 0 || errno == EEXIST) return "";
    // A file system without hard links (FAT) gets a rename, which could replace a store another copy
    // of the game made in the instant since we looked; there is no better way there.
    if (errno != EPERM && errno != EOPNOTSUPP) return SystemProblem("it cannot be put in place");
    if (rename(from.c_str(), to.c_str()) != 0) return SystemProblem("it cannot be put in place");
    return "";
}

void RemoveFileAndJournals(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) unlink((path + suffix).c_str());
}

}  // namespace

std::string StoreFile::CreateIfMissing(const std::string& path, const Writer& write) {
    if (std::string problem = CreateParentDirectory(path); !problem.empty()) return problem;
    std::error_code ignored;
    if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found) {
        return "";
    }
    std::string temporary = path + ".new-XXXXXX";
    int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return SystemProblem("it cannot be created");
    close(file);
    std::string problem = write(temporary);
    if (problem.empty()) problem = PutInPlace(temporary, path);
    if (problem.empty()) SyncDirectoryOf(path);
    RemoveFileAndJournals(temporary);
    return problem;
}

}  // namespace furrow
