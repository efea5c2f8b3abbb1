#include "webfront/WebPage.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.hpp"
#include "webfront/PageCalls.hpp"

namespace furrow {

namespace {
constexpr const char* kCanvas = "#canvas";
// A phone's screen has up to three device pixels to a CSS pixel; drawing all of them would cost the
// software renderer nine times the pixels for no sharper art. The canvas keeps at most this many
// pixels and the browser scales it up.
constexpr double kMostPixels = 1600.0 * 900.0;

std::function<bool(double)> theFrame;
// Every drawn frame's time, scene to canvas, for window.furrow.drawStats().
double drawMsTotal = 0;
double drawnFrames = 0;
WebPage::Answers theAnswers;
const WebPage* thePage = nullptr;
std::string lastAnswer;

void OneFrame() {
    if (theFrame(emscripten_get_now() / 1000.0)) return;
    emscripten_cancel_main_loop();
    furrow_page_ended();
}
}  // namespace

WebPage::WebPage(bool touch, const std::string& saveFolder) : input_(touch), storage_(saveFolder) {}

Vector2 WebPage::FitCanvas(Engine& engine) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    cssWidth = std::max(cssWidth, 16.0);
    cssHeight = std::max(cssHeight, 16.0);
    const double ratio =
        std::min(emscripten_get_device_pixel_ratio(), std::sqrt(kMostPixels / (cssWidth * cssHeight)));
    const int width = std::max(16, int(std::lround(cssWidth * ratio)));
    const int height = std::max(16, int(std::lround(cssHeight * ratio)));
    if (width != width_ || height != height_) {
        emscripten_set_canvas_element_size(kCanvas, width, height);
        width_ = width;
        height_ = height;
    }
    engine.screen = {width, height};
    return {float(width / cssWidth), float(height / cssHeight)};
}

void WebPage::PollEvents(Engine& engine) {
    const Vector2 scale = FitCanvas(engine);
    input_.Apply(engine.input, scale);
}

void WebPage::Draw(Engine& engine) {
    const double start = emscripten_get_now();
    engine.screen = {width_, height_};
    font_.Use(engine.assets());
    drawer_.Build(engine, list_);
    canvas_.Render(list_);
    canvas_.Present();
    drawMsTotal += emscripten_get_now() - start;
    drawnFrames += 1;
}

void WebPage::Run(std::function<bool(double)> frame) {
    theFrame = std::move(frame);
    thePage = this;
    furrow_page_started();
    // At the display's refresh; the loop throws to hand control back to the browser.
    emscripten_set_main_loop(OneFrame, 0, EM_TRUE);
    __builtin_unreachable();
}

void WebPage::SetAnswers(Answers answers) {
    theAnswers = std::move(answers);
}

}  // namespace furrow

// What page.js calls for window.furrow.ask(): the answer as JSON text, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* furrow_web_ask(const char* question, const char* argument) {
    furrow::lastAnswer = furrow::theAnswers ? furrow::theAnswers(question, argument) : std::string("null");
    return furrow::lastAnswer.c_str();
}

// What page.js calls for window.furrow.drawStats(): the frames drawn and their summed time in ms.
extern "C" EMSCRIPTEN_KEEPALIVE double furrow_web_drawn_frames() {
    return furrow::drawnFrames;
}
extern "C" EMSCRIPTEN_KEEPALIVE double furrow_web_draw_ms_total() {
    return furrow::drawMsTotal;
}

// What page.js calls for window.furrow.saved(): whether the save changed since its last write began.
extern "C" EMSCRIPTEN_KEEPALIVE int furrow_web_save_changed() {
    return furrow::thePage && furrow::thePage->SaveChanged() ? 1 : 0;
}
