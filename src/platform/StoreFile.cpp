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
    // A file system without hard links (FAT, or a browser's file system in memory, which answers
    // EMLINK) gets a rename, which could replace a store another copy of the game made in the instant
    // since we looked; there is no better way there.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        return SystemProblem("it cannot be put in place");
    if (rename(from.c_str(), to.c_str()) != 0) return SystemProblem("it cannot be put in place");
    return "";
}

constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};

void RemoveFileAndJournals(const std::string& path) {
    unlink(path.c_str());
    for (const char* suffix : kJournals) unlink((path + suffix).c_str());
}

// An empty file of this process beside `path`, for a new file to be written under; "" on a failure.
std::string TemporaryBeside(const std::string& path) {
    std::string temporary = path + ".new-XXXXXX";
    int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return "";
    close(file);
    return temporary;
}

bool SyncFile(const std::string& path) {
    int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
}

// Files "NAME.new-*" beside `path` are what a crash left half written.
void RemoveLeftTemporaries(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".new-";
    std::error_code failure;
    const std::filesystem::path parent = file.parent_path().empty() ? "." : file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(parent, failure))
        if (entry.path().filename().string().starts_with(prefix)) unlink(entry.path().c_str());
}

// The `n`th name MoveAside tries for `path`, from 1.
std::string AsideName(const std::string& path, int n) {
    return path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
}

}  // namespace

std::string StoreFile::CreateIfMissing(const std::string& path, const Writer& write) {
    if (std::string problem = CreateParentDirectory(path); !problem.empty()) return problem;
    std::error_code ignored;
    if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found) {
        return "";
    }
    std::string temporary = TemporaryBeside(path);
    if (temporary.empty()) return SystemProblem("it cannot be created");
    std::string problem = write(temporary);
    if (problem.empty()) problem = PutInPlace(temporary, path);
    if (problem.empty()) SyncDirectoryOf(path);
    RemoveFileAndJournals(temporary);
    return problem;
}

std::string StoreFile::Replace(const std::string& path, const Writer& write) {
    if (std::string problem = CreateParentDirectory(path); !problem.empty()) return problem;
    RemoveLeftTemporaries(path);
    std::string temporary = TemporaryBeside(path);
    if (temporary.empty()) return SystemProblem("it cannot be created");
    std::string problem = write(temporary);
    if (problem.empty() && !SyncFile(temporary)) problem = SystemProblem("it cannot be written to the disk");
    if (problem.empty() && rename(temporary.c_str(), path.c_str()) != 0)
        problem = SystemProblem("it cannot be put in place");
    if (problem.empty()) SyncDirectoryOf(path);
    RemoveFileAndJournals(temporary);
    return problem;
}

std::string StoreFile::MoveAside(const std::string& path, std::string& error) {
    std::error_code ignored;
    for (int n = 1;; ++n) {
        std::string aside = AsideName(path, n);
        if (std::filesystem::symlink_status(aside, ignored).type() != std::filesystem::file_type::not_found)
            continue;
        // A link, not a rename: a name taken in the meantime is never replaced.
        if (link(path.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            // A file system without hard links (FAT) gets a rename of the name we just found free.
            const bool noLinks = errno == EPERM || errno == EOPNOTSUPP;
            if (!noLinks || rename(path.c_str(), aside.c_str()) != 0) {
                error = SystemProblem("it cannot be moved aside");
                return "";
            }
        }
        for (const char* suffix : kJournals) {
            if (std::filesystem::exists(path + suffix, ignored))
                rename((path + suffix).c_str(), (aside + suffix).c_str());
        }
        unlink(path.c_str());
        SyncDirectoryOf(path);
        return aside;
    }
}

bool StoreFile::MovedAsideBefore(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(AsideName(path, 1), ignored).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace furrow
