/*
 * Turns browser events into the frame's InputState in two steps. The listeners only queue an Event
 * with its position in CSS pixels; Apply then drains the queue in order of arrival, and ApplyOne
 * scales each position and writes it into the input or passes it to the finger tracker. The
 * listeners hold a bare pointer to the WebInput, so it must stay alive while they are registered.
 */
#include "webfront/WebInput.hpp"

#include <emscripten/html5.h>

#include <cstring>

#include "webfront/PageCalls.hpp"

namespace furrow {

namespace {
constexpr const char* kCanvas = "#canvas";

using Kind = WebInput::Kind;

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* input = static_cast<WebInput*>(user);
    // The last branch takes touchcancel as well as touchend, so a touch the browser breaks off
    // still lifts its finger.
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::FingerDown
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::FingerMoved
                                                           : Kind::FingerUp;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change; without this check a second finger
        // landing would queue another FingerDown for the first.
        if (!t.isChanged) continue;
        input->Queue({kind, int64_t(t.identifier), {float(t.targetX), float(t.targetY)}});
    }
    return EM_TRUE;  // no mouse events made up after the touch, no scrolling or zooming of the page
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* input = static_cast<WebInput*>(user);
    const Vector2 at{float(e->targetX), float(e->targetY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input->Queue({Kind::MouseMoved, 0, at});
        return EM_FALSE;
    }
    if (e->button != 0) return EM_FALSE;  // the left button only
    input->Queue({type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::MouseDown : Kind::MouseUp, 0, at});
    return EM_TRUE;
}

// In pixel mode a deltaY of -200 gives 2 steps; in the other modes the delta counts as steps
// unscaled, so 3 lines down give -3.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* user) {
    // One step of a wheel is about 100 pixels of scrolling in most browsers; away from the user is up.
    const float steps = float(-e->deltaY / (e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : 1.0));
    static_cast<WebInput*>(user)->Queue({Kind::Wheel, 0, {}, steps});
    return EM_TRUE;
}

// On a desktop a finger (on a touch screen without --touch) stands in for the mouse.
Kind AsMouse(Kind kind) {
    if (kind == Kind::FingerDown) return Kind::MouseDown;
    if (kind == Kind::FingerMoved) return Kind::MouseMoved;
    if (kind == Kind::FingerUp) return Kind::MouseUp;
    return kind;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    // Skipping repeats makes a held Escape one Back instead of a stream of them.
    if (std::strcmp(e->key, "Escape") != 0 || e->repeat) return EM_FALSE;
    static_cast<WebInput*>(user)->Queue({Kind::Back});
    return EM_TRUE;
}
}  // namespace

WebInput::WebInput(bool touch) : touch_(touch) {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

WebInput::~WebInput() {
    // This removes every listener set through emscripten's HTML5 calls, not just the ones of this
    // object.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::Apply(InputState& input, Vector2 scale) {
    fingers_.BeginEvents(input);
    // The page's backs join the queue behind the waiting events. Since backKey is a flag, several
    // backs in one frame act as one.
    for (int backs = furrow_input_take_backs(); backs > 0; --backs) events_.push_back({Kind::Back});
    for (const Event& e : events_) ApplyOne(e, input, scale);
    events_.clear();
}

void WebInput::ApplyOne(const Event& e, InputState& input, Vector2 scale) {
    const Vector2 at{e.at.x * scale.x, e.at.y * scale.y};
    // Without touch, AsMouse has already renamed the finger kinds, so the three finger cases run
    // on a touch screen only.
    switch (touch_ ? e.kind : AsMouse(e.kind)) {
        case Kind::FingerDown:
            fingers_.Down(e.finger, at, input);
            break;
        case Kind::FingerMoved:
            fingers_.Moved(e.finger, at, input);
            break;
        case Kind::FingerUp:
            fingers_.Up(e.finger, at, input);
            break;
        case Kind::MouseMoved:
            if (touch_) fingers_.Moved(kMouseFinger, at, input);
            input.pointerPosition = at;
            break;
        case Kind::MouseDown:
            if (touch_) fingers_.Down(kMouseFinger, at, input);
            input.pointerPosition = at;
            input.primaryDown = input.primaryHeld = true;
            break;
        case Kind::MouseUp:
            if (touch_) fingers_.Up(kMouseFinger, at, input);
            input.pointerPosition = at;
            // primaryDown is left set, so a press and release within one frame show up as both
            // down and up, with primaryHeld false.
            input.primaryUp = true;
            input.primaryHeld = false;
            break;
        case Kind::Wheel:
            input.wheel += e.wheel;
            break;
        case Kind::Back:
            input.backKey = true;
            break;
    }
}

}  // namespace furrow
