#pragma once
// The game's page in a browser, where the SDL window stands natively: the frame in a canvas that fills
// the screen in either orientation, the page's touches, mouse and back key as input, sound through
// Web Audio and the save kept in the browser's storage. Every emscripten call of the game is in
// src/webfront, as every SDL call is in src/frontend; the simulation sees neither.
#include <functional>
#include <memory>
#include <string>

#include "frontend/DrawList.hpp"
#include "frontend/PixelFontRasterizer.hpp"
#include "frontend/SceneDrawer.hpp"
#include "platform/AudioOutput.hpp"
#include "webfront/WebAudio.hpp"
#include "webfront/WebCanvas.hpp"
#include "webfront/WebInput.hpp"
#include "webfront/WebStorage.hpp"

namespace furrow {

class Engine;

class WebPage {
public:
    // `touch`: a touch screen, where the mouse stands in for a finger. `saveFolder` is the data
    // directory page.js keeps in the browser's storage.
    WebPage(bool touch, const std::string& saveFolder);
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Takes the canvas's size on the page as the screen and the page's events since the last call as
    // input.
    void PollEvents(Engine& engine);
    // Draws the engine's active scene and shows it in the canvas.
    void Draw(Engine& engine);
    AudioOutput& Audio() { return audio_; }
    // After a frame: the save's changes go to the browser's storage.
    void AfterFrame() { storage_.AfterFrame(); }
    // The save changed since its last write to the browser's storage began.
    bool SaveChanged() const { return storage_.Changed(); }

    // Calls `frame` with the seconds since the page opened at every display refresh until it answers
    // false. Control goes back to the browser, so this never returns: what follows the loop belongs
    // in `frame`.
    [[noreturn]] void Run(std::function<bool(double)> frame);
    // What answers the page's window.furrow.ask(question, argument), for tests and measurements: a
    // question and its argument in, JSON text out.
    using Answers = std::function<std::string(const std::string& question, const std::string& argument)>;
    void SetAnswers(Answers answers);

private:
    // Sizes the canvas's pixels to its place on the page; answers CSS pixels to canvas pixels.
    Vector2 FitCanvas(Engine& engine);

    WebInput input_;
    PixelFontRasterizer font_;
    SceneDrawer drawer_{&font_};
    WebCanvas canvas_;
    WebAudio audio_;
    WebStorage storage_;
    DrawList list_;
    int width_ = 0, height_ = 0;
};

}  // namespace furrow
