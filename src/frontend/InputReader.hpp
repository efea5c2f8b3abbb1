#pragma once
// Turns SDL's mouse, finger and key events into the engine's input state. On a handheld device
// (or with --touch) fingers, and the mouse standing in for one, become touches with phases; on a
// desktop the mouse is the pointer and its left button the primary button.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/InputState.hpp"

union SDL_Event;

namespace furrow {

class InputReader {
public:
    explicit InputReader(bool touch) : touch_(touch) {}

    // Call once before a batch of events: lifts fingers whose release had to wait a frame.
    void BeginEvents(InputState& input);
    // `scale` turns window points into screen pixels; `width` × `height` is the screen in pixels.
    void Handle(const SDL_Event& event, InputState& input, Vector2 scale, int width, int height);

    // The finger steps of Handle, by SDL's finger number and a position in screen pixels.
    void FingerDown(int64_t finger, Vector2 position, InputState& input);
    void FingerMoved(int64_t finger, Vector2 position, InputState& input);
    void FingerUp(int64_t finger, Vector2 position, InputState& input);

private:
    struct PendingEnd {
        int id;  // our finger id: SDL may hand the same finger number to a new press meanwhile
        Vector2 position;
    };
    Touch* Find(int64_t finger, InputState& input);
    // An id no listed touch has, in constant time.
    int NewId(const InputState& input);
    static Touch* FindById(int id, InputState& input);
    // Ends the touch, or leaves it for the next frame when it began in this one.
    void End(Touch& t, Vector2 position);

    bool touch_;
    std::map<int64_t, int> fingerIds_;  // SDL's finger → our small finger id
    std::vector<PendingEnd> pendingEnds_;
    int nextId_ = 0;
};

}  // namespace furrow
