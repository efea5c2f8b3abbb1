#pragma once
// The save in the browser's own storage. The page (page.js) mounts the data directory on emscripten's
// IndexedDB file system and fills it from the browser's storage before the game starts; from then on
// the game writes its SQLite file in memory, and whenever a frame leaves the folder changed, the
// changed files are written back to IndexedDB in one transaction. So a save that the store committed
// in one transaction reaches the browser's storage whole or not at all: a page closed meanwhile keeps
// the previous save.
#include <cstdint>
#include <string>

namespace furrow {

class WebStorage {
public:
    explicit WebStorage(std::string folder) : folder_(std::move(folder)) {}

    // After a frame: starts writing the folder back when it changed since the last write began (one
    // write at a time; a change during a write is written after it). A write that failed (the
    // browser's storage full or refused) is tried again a second later.
    void AfterFrame();
    // The folder changed since the last write began.
    bool Changed() const { return Fingerprint() != written_; }

private:
    // A fingerprint of the folder's files (names, sizes, times of change).
    uint64_t Fingerprint() const;

    std::string folder_;
    uint64_t written_ = 0;  // the fingerprint when the last write began; 0 after a failed one
    int waitFrames_ = 0;    // before a write is tried again after a failure
};

}  // namespace furrow
