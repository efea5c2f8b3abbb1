/*
 * Notices a changed save folder by its fingerprint and has the page write it back. AfterFrame
 * first takes in failed writes, then sits out the retry pause, and only then reads the folder.
 */
#include "webfront/WebStorage.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "webfront/PageCalls.hpp"

namespace furrow {

// Adding up the files makes their listing order irrelevant; a folder that cannot be opened gives
// 0.
uint64_t WebStorage::Fingerprint() const {
    uint64_t sum = 0;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, failure)) {
        struct stat info {};
        if (stat(entry.path().c_str(), &info) != 0) continue;
        const uint64_t one = std::hash<std::string>{}(entry.path().filename().string()) ^
                             uint64_t(info.st_size) * 0x9E3779B97F4A7C15ull ^
                             (uint64_t(info.st_mtim.tv_sec) * 1000000000ull + uint64_t(info.st_mtim.tv_nsec));
        sum += one * 0xBF58476D1CE4E5B9ull;
    }
    return sum;
}

namespace {
constexpr int kRetryFrames = 60;
}  // namespace

void WebStorage::AfterFrame() {
    if (furrow_storage_take_failures() > 0) {
        // Forgetting the fingerprint makes an unchanged folder count as changed again.
        written_ = 0;
        waitFrames_ = kRetryFrames;
    }
    // The call that sees the failure counts as the first of the 60; the 60th goes on.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    const uint64_t now = Fingerprint();
    if (now == written_) return;
    // `now` was taken before the write began, so a later change still differs from it. If no write
    // starts, written_ stays and the next frame asks again.
    if (furrow_storage_write_back()) written_ = now;
}

}  // namespace furrow
