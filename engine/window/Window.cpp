/*
 * Opens an SDL window with a current OpenGL context, passes its size and state on to Screen and
 * Application, and presents finished frames. Open works in stages that depend on each other:
 * display check, video subsystem, context attributes, window, context, version check, swap
 * interval, first resolution. A stage that fails returns null, except vertical sync, whose refusal
 * is only logged. After that the caller alternates PumpEvents, which drains the window's share of
 * SDL's queue, with drawing and Swap.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/PlatformLog.h"
#include "engine/device/Application.h"
#include "engine/render/Screen.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool minimized = false;

    // SDL's video subsystem stays up until the process ends: quitting it unloads the display
    // libraries SDL loaded, whose allocations then read as leaks to leak checkers, and a later
    // window would load them again.
    ~Impl() {
        // The context goes before the window it was made for. Either pointer may still be null,
        // because Open can give up between the two.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
    }
};

bool Window::DisplayAvailable(std::string* reason) {
    // A variable set to an empty string counts as not set.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    if (reason) *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* reason) {
    if (!DisplayAvailable(reason)) return nullptr;
    // Reads SDL's last error when called, so call it straight after the SDL call that failed,
    // before another one can replace the message.
    auto fail = [&](const std::string& what) {
        if (reason) *reason = what + ": " + SDL_GetError();
        return nullptr;
    };
    // The constructor is private, so make_unique cannot be used here. From this point an early
    // return destroys the partly built window, and Impl releases whatever was already made.
    std::unique_ptr<Window> result(new Window());
    result->m_impl = std::make_unique<Impl>();
    Impl& m = *result->m_impl;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video could not start");
    // SDL falls back to drivers that show nothing when the display named cannot be reached; those
    // count as no display unless asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset the same
    // driver means failure.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        if (reason) *reason = "SDL reached no display and fell back to its '" + driver + "' video driver";
        return nullptr;
    }

    // SDL applies these attributes when it creates the window and context, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer draws into an image of its own with depth; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Zero and negative sizes become 1. A request for 720 x 1280 opens as 1280 x 720.
    int width = std::max(1, options.width), height = std::max(1, options.height);
    if (height > width) std::swap(width, height);  // the game is played in landscape
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (m.window == nullptr) return fail("the window could not be made");
    m.context = SDL_GL_CreateContext(m.window);
    if (m.context == nullptr) return fail("no OpenGL 3.3 core context");
    if (SDL_GL_MakeCurrent(m.window, m.context) != 0) return fail("the OpenGL context could not be made current");
    // epoxy gives major * 10 + minor, so 3.3 reads as 33. It asks the current context, hence the
    // check comes after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        if (reason) *reason = "the OpenGL context is version " + std::to_string(epoxy_gl_version()) + ", 33 or later is needed";
        return nullptr;
    }
    if (options.vsync) {
        // VSync() reports what the driver granted, not what the options asked for.
        result->m_vsync = SDL_GL_SetSwapInterval(1) == 0;
        if (!result->m_vsync)
            PlatformLog::Info(std::string("Window ... vertical sync is not available (") + SDL_GetError() + ")");
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    int drawableWidth = 0, drawableHeight = 0;
    // On a high-DPI display the drawable can have more pixels than the window size asked for, so
    // the real size is queried.
    result->DrawableSize(drawableWidth, drawableHeight);
    Screen::SetResolution(drawableWidth, drawableHeight);
    return result;
}

// Defined here because Impl is incomplete in the header. The body runs before m_impl is destroyed,
// so Screen lets go of the size while the SDL window still exists.
Window::~Window() { Screen::ResetResolution(); }

bool Window::PumpEvents() {
    SDL_PumpEvents();
    // Only the ranges the window owns; input events stay queued for the input layer.
    static constexpr std::array<std::pair<Uint32, Uint32>, 3> kRanges{{
        {SDL_QUIT, SDL_APP_DIDENTERFOREGROUND},
        {SDL_DISPLAYEVENT, SDL_DISPLAYEVENT},
        {SDL_WINDOWEVENT, SDL_SYSWMEVENT},
    }};
    SDL_Event events[16];
    // The ranges are drained one after another, so order of arrival is kept within a range but not
    // between ranges.
    for (const auto& [first, last] : kRanges) {
        int count = 0;
        // Takes up to 16 events at a time: 20 waiting events come as 16, then 4, and the next call
        // returns 0 and ends the loop. An error, which is negative, ends it too.
        while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, first, last)) > 0) {
            for (int i = 0; i < count; ++i) {
                const SDL_Event& e = events[i];
                if (e.type == SDL_QUIT) {
                    m_closeRequested = true;
                } else if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                        case SDL_WINDOWEVENT_RESIZED: {
                            // The event carries the size in window units, while Screen wants
                            // pixels, so the drawable is asked again.
                            int w = 0, h = 0;
                            DrawableSize(w, h);
                            Screen::SetResolution(w, h);
                            break;
                        }
                        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                            m_impl->minimized = true;
                            Application::NotifyPause(true);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                            // Also sent after maximising: only a minimised window was paused.
                            if (m_impl->minimized) Application::NotifyPause(false);
                            m_impl->minimized = false;
                            break;
                        case SDL_WINDOWEVENT_CLOSE: m_closeRequested = true; break;
                        default: break;
                    }
                }
            }
        }
    }
    // The flag is not cleared again, so once closing was requested later calls return false as
    // well.
    return !m_closeRequested;
}

void Window::Swap() { SDL_GL_SwapWindow(m_impl->window); }

void Window::DrawableSize(int& width, int& height) const {
    // Raised to at least 1, so callers and Screen do not get a zero size from here.
    SDL_GL_GetDrawableSize(m_impl->window, &width, &height);
    width = std::max(1, width);
    height = std::max(1, height);
}

}  // namespace engine
