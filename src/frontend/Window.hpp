#pragma once
// The game's window: drawing, input events and sound on SDL2. Headless, it draws into an off-screen
// surface with the software renderer and stays silent, so screenshots work without a display.
#include <memory>
#include <string>

#include "frontend/DrawList.hpp"
#include "platform/AudioOutput.hpp"

namespace furrow {

class Engine;

struct WindowOptions {
    // "auto" takes an accelerated SDL renderer when there is one and the software renderer otherwise;
    // "software" is our own renderer, "accelerated" insists on the GPU, "sdl-software" draws the
    // quads through SDL's software renderer (for comparisons). FURROW_RENDERER overrides "auto".
    enum class Renderer { Auto, Software, Accelerated, SdlSoftware };

    bool headless = false;
    bool touch = false;  // a handheld device: fingers (and the mouse) make touches
    int width = 1280, height = 720;
    Renderer renderer = Renderer::Auto;
    bool sound = true;  // headless runs are always silent
    bool vsync = true;
};

class Window {
public:
    // Opens a window (or, headless, an off-screen software surface); null with a message on failure.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads SDL events into the engine's input state (and engine.screen on resize); false when the
    // user closed the window. F12 saves a screenshot into the current directory.
    bool PollEvents(Engine& engine);
    // Draws the engine's active scene (world, lights, particles, UI) and presents it.
    void Draw(Engine& engine);
    // Writes the last drawn frame as PNG; false with a message.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // The SDL_mixer output (a silent one when there is no sound device).
    AudioOutput& Audio();

    // The last drawn frame's pixels (0xRRGGBBAA); false with a message.
    bool ReadFrame(Bitmap& out, std::string& error);
    // The draw list of the last frame.
    const DrawList& lastFrame() const;
    // Which renderer draws ("software", "sdl-opengl", ...).
    std::string RendererName() const;
    // The least a frame can cost: one full-screen texture copy, then present (for benchmarks).
    void DrawCopyFrame();

    struct State;

private:
    explicit Window(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace furrow
