#pragma once
// Fingers on the screen as the engine's touches: each finger number the device hands out gets a small
// touch id of its own while it is down, and a finger lifted in the frame it came down is released on
// the next frame, so the game sees both phases. The SDL window and the browser page feed it.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/InputState.hpp"

namespace furrow {

class FingerTracker {
public:
    // Call once before a batch of events: lifts fingers whose release had to wait a frame.
    void BeginEvents(InputState& input);
    // `finger` is the device's number for the finger; positions are in screen pixels.
    void Down(int64_t finger, Vector2 position, InputState& input);
    void Moved(int64_t finger, Vector2 position, InputState& input);
    void Up(int64_t finger, Vector2 position, InputState& input);

private:
    struct PendingEnd {
        int id;  // our finger id: the device may hand the same finger number to a new press meanwhile
        Vector2 position;
    };
    Touch* Find(int64_t finger, InputState& input);
    // An id no listed touch has, in constant time.
    int NewId(const InputState& input);
    static Touch* FindById(int id, InputState& input);
    // Ends the touch, or leaves it for the next frame when it began in this one.
    void End(Touch& t, Vector2 position);

    std::map<int64_t, int> fingerIds_;  // device's finger -> our small finger id
    std::vector<PendingEnd> pendingEnds_;
    int nextId_ = 0;
};

}  // namespace furrow
