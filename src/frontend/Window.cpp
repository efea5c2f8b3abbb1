/*
 * Opens an SDL window or an off-screen surface, passes input to the engine and turns the engine's
 * state into shown or saved frames. Open fills a State step by step; if a step fails, the State's
 * destructor frees whatever was already made. PollEvents updates the input and the screen size,
 * while Draw builds the draw list, renders it and presents it. The list stays in the State, which
 * lets ReadFrame and SaveScreenshot render the same frame again.
 */
#include "frontend/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "frontend/GpuBackend.hpp"
#include "frontend/InputReader.hpp"
#include "frontend/PixelFontRasterizer.hpp"
#include "frontend/SceneDrawer.hpp"
#include "frontend/SdlAudio.hpp"
#include "frontend/SoftwareBackend.hpp"
#include "platform/Engine.hpp"

namespace furrow {

using Renderer = WindowOptions::Renderer;

// Owns the raw SDL handles and what is built on them. Handles stay null until made, so a State
// that Open gave up halfway can be destroyed like a full one.
struct Window::State {
    WindowOptions options;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless: the frame
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* copyTexture = nullptr;  // for DrawCopyFrame
    // The drawer is given this member's address, so a State must stay where it was created; only
    // the unique_ptr to it is moved.
    PixelFontRasterizer font;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<RenderBackend> backend;
    std::unique_ptr<SdlAudio> sound;
    NullAudio silence;
    InputReader input{false};
    DrawList list;
    bool drawn = false;
    // Set by F12 in PollEvents and used up by the next Draw.
    bool screenshotAsked = false;

    // The order matters. Backend, drawer and sound go first, since as plain members they would
    // outlive this body and with it the SDL objects. Then the texture goes before its renderer,
    // the renderer before the surface or window it draws into, and SDL_Quit comes last.
    ~State() {
        backend.reset();
        drawer.reset();
        sound.reset();
        if (copyTexture) SDL_DestroyTexture(copyTexture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_Quit();
    }

    // Gives the size in pixels, which on a high-DPI display can exceed the window's own size. If
    // the renderer cannot tell, the requested size stands in, which Open has raised to at least 1
    // × 1.
    void OutputSize(int& w, int& h) const {
        if (surface) {
            w = surface->w, h = surface->h;
        } else if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
            w = options.width, h = options.height;
        }
    }
};

namespace {

// The environment counts only when the options leave the choice open; an unknown name there is the
// same as Auto.
Renderer FromEnvironment(Renderer chosen) {
    const char* env = std::getenv("FURROW_RENDERER");
    if (chosen != Renderer::Auto || !env) return chosen;
    const std::string name = env;
    if (name == "software") return Renderer::Software;
    if (name == "accelerated") return Renderer::Accelerated;
    if (name == "sdl-software") return Renderer::SdlSoftware;
    return Renderer::Auto;
}

bool OpenHeadless(Window::State& s, std::string& error) {
    s.surface =
        SDL_CreateRGBSurfaceWithFormat(0, s.options.width, s.options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer draws straight into this surface, so the surface has to outlive it.
    if (s.surface) s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (!s.surface || !s.renderer) {
        error = std::string("cannot make the off-screen surface: ") + SDL_GetError();
        return false;
    }
    const Renderer r = FromEnvironment(s.options.renderer);
    // Refused rather than replaced by software, also when the request came from FURROW_RENDERER.
    if (r == Renderer::Accelerated) {
        error = "a headless run has no accelerated renderer";
        return false;
    }
    // Auto and Software both end at our own renderer here.
    if (r == Renderer::SdlSoftware)
        s.backend = std::make_unique<GpuBackend>(s.renderer);
    else
        s.backend = std::make_unique<SoftwareBackend>(s.renderer, s.surface);
    return true;
}

void SetHints(const WindowOptions& o) {
    // Nearest-pixel sampling, so enlarged pixel art stays sharp. SDL reads this hint when a
    // texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The Android back button then arrives as a key event instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A handheld device plays with fingers; on a desktop run with --touch the mouse stands in for one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, o.touch ? "1" : "0");
    // The two hints are always opposite. With touch on, a finger must not produce mouse events as
    // well, or one tap would be reported twice; with it off, a finger acts as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, o.touch ? "0" : "1");
}

bool OpenWindowed(Window::State& s, std::string& error) {
    SetHints(s.options);
    // Video starts only on this path: a headless run does without it and so needs no display.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError() +
                " (there may be no display: try --headless, or run under xvfb-run)";
        return false;
    }
    s.window = SDL_CreateWindow("Furrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.options.width,
                                s.options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(s.window, 320, 180);
    const Renderer r = FromEnvironment(s.options.renderer);
    const Uint32 vsync = s.options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (r == Renderer::Auto || r == Renderer::Accelerated) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (s.renderer) {
            s.backend = std::make_unique<GpuBackend>(s.renderer);
            return true;
        }
        // Only an explicit wish for acceleration fails here; Auto goes on to the software renderer
        // below.
        if (r == Renderer::Accelerated) {
            error = std::string("no accelerated renderer: ") + SDL_GetError();
            return false;
        }
    }
    // Our pixels are ready in memory: handing them to the display directly costs a few percent of a
    // core, while SDL's default on X11 uploads them through OpenGL (half a core where that OpenGL is
    // itself software). An SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!s.renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    // Both ways use SDL's software renderer and differ in who turns quads into pixels: SDL itself
    // through GpuBackend, or our SoftwareBackend. An Auto that found no accelerated renderer ends
    // at the latter.
    if (r == Renderer::SdlSoftware)
        s.backend = std::make_unique<GpuBackend>(s.renderer);
    else
        s.backend = std::make_unique<SoftwareBackend>(s.renderer, nullptr);
    return true;
}

std::string ScreenshotName() {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return std::string("furrow-") + stamp + ".png";
}

// The surface borrows the frame's pixels without copying, so `frame` must live until it is freed;
// saving only reads them, which is why the const_cast does no harm. RGBA8888 is a packed format
// with red in the top byte, matching 0xRRGGBBAA.
bool WritePng(const Bitmap& frame, const std::string& path, std::string& error) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()), frame.width,
                                           frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defaulted here because the unique_ptr can delete a State only where that type is complete.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    auto s = std::make_unique<State>();
    s->options = options;
    s->options.width = std::max(options.width, 1);
    s->options.height = std::max(options.height, 1);
    s->input = InputReader(options.touch);
    // Starts SDL without any subsystem; the window path adds video and events itself.
    if (SDL_Init(0) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after success, so the destructor's SDL_Quit pairs with a real start.
    s->sdlStarted = true;
    if (!(options.headless ? OpenHeadless(*s, error) : OpenWindowed(*s, error))) return nullptr;
    s->drawer = std::make_unique<SceneDrawer>(&s->font);
    if (!options.headless && options.sound) {
        std::string reason;
        s->sound = SdlAudio::Open(reason);  // no device: the game runs silent
    }
    // Plain `new`, as make_unique cannot reach the private constructor.
    return std::unique_ptr<Window>(new Window(std::move(s)));
}

// Without a device `sound` is null and callers get the silent output, so they need no check. The
// reference is good as long as the window lives.
AudioOutput& Window::Audio() {
    if (state_->sound) return *state_->sound;
    return state_->silence;
}

bool Window::PollEvents(Engine& engine) {
    State& s = *state_;
    // A headless run has no events and never asks to close; its screen size is set in Draw.
    if (!s.window) return true;
    int w = 0, h = 0, ww = 0, wh = 0;
    s.OutputSize(w, h);
    SDL_GetWindowSize(s.window, &ww, &wh);
    // Turns window units into output pixels: a window 1280 wide with 2560 pixels of output gives
    // 2. A window size of zero gives 1 instead of a division by zero.
    const Vector2 scale{ww > 0 ? float(w) / float(ww) : 1, wh > 0 ? float(h) / float(wh) : 1};
    engine.screen = {w, h};
    s.input.BeginEvents(engine.input);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Closing does not end the loop: the queue is still emptied, and each event, this one and
        // F12 included, also goes to the input reader.
        if (e.type == SDL_QUIT)
            open = false;
        else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat)
            s.screenshotAsked = true;
        s.input.Handle(e, engine.input, scale, w, h);
    }
    return open;
}

void Window::Draw(Engine& engine) {
    State& s = *state_;
    int w = 0, h = 0;
    s.OutputSize(w, h);
    // The view keeps its rules whatever the size: the camera shows the same height in world units.
    engine.screen = {w, h};
    s.font.Use(engine.assets());
    s.drawer->Build(engine, s.list);
    s.backend->Render(s.list);
    s.drawn = true;
    // Taken between Render and Present, because the back buffer's content is not dependable once
    // it has been presented. The flag is cleared first, so a failed save is reported once and not
    // tried again every frame.
    if (s.screenshotAsked) {
        s.screenshotAsked = false;
        Bitmap frame;
        std::string error;
        const std::string name = ScreenshotName();
        if (s.backend->ReadPixels(frame, error) && WritePng(frame, name, error))
            std::printf("furrow: saved %s\n", name.c_str());
        else
            std::fprintf(stderr, "furrow: no screenshot: %s\n", error.c_str());
    }
    s.backend->Present();
}

bool Window::ReadFrame(Bitmap& out, std::string& error) {
    State& s = *state_;
    if (!s.drawn) {
        error = "no frame has been drawn yet";
        return false;
    }
    // Drawn again from the kept list: a shown frame cannot be read back on every renderer.
    s.backend->Render(s.list);
    return s.backend->ReadPixels(out, error);
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
    Bitmap frame;
    // Stops at the first step that fails, so `error` describes that step.
    return ReadFrame(frame, error) && WritePng(frame, path, error);
}

const DrawList& Window::lastFrame() const {
    return state_->list;
}

std::string Window::RendererName() const {
    return state_->backend->Name();
}

void Window::DrawCopyFrame() {
    State& s = *state_;
    int w = 0, h = 0;
    s.OutputSize(w, h);
    // Made once, at the size of the first call. After a resize the copy is stretched, since the
    // null rectangles below mean the whole texture and the whole target.
    if (!s.copyTexture) {
        s.copyTexture =
            SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!s.copyTexture) return;
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        // The shift binds tighter than the OR: the upper 24 bits of the product become the colour
        // and the top byte is a full alpha.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u) >> 8;
        SDL_UpdateTexture(s.copyTexture, nullptr, pixels.data(), w * 4);
        // Without blending the frame is a plain copy, the cheapest full-screen draw.
        SDL_SetTextureBlendMode(s.copyTexture, SDL_BLENDMODE_NONE);
    }
    SDL_RenderCopy(s.renderer, s.copyTexture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
}

}  // namespace furrow
