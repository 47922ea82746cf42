#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (functions through libepoxy),
// vertical sync when the driver allows it, resizable. Main thread only.
//
// While it lives the window keeps Screen's size at its drawable size (Screen::SetResolution), and
// PumpEvents turns window events into the application's notifications: focus (NotifyFocus),
// minimising and restoring (NotifyPause). Only window, display, application and quit events are
// taken from SDL's queue; input events stay there for the input layer (SdlInput::Poll).

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "KORVANTH";
    // Pixels of the drawable area asked for; a portrait size is turned to landscape.
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
    // Not shown on screen (tests that only need a context).
    bool hidden = false;
};

class Window {
public:
    // False, with `reason`, when neither DISPLAY nor WAYLAND_DISPLAY is set.
    static bool DisplayAvailable(std::string* reason);
    // Null, with `reason` (SDL's message), when there is no display (also when SDL could only fall
    // back to its offscreen or dummy video driver, unless SDL_VIDEODRIVER names it) or the window or
    // an OpenGL 3.3 core context cannot be made. The context is current on return.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* reason);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending window events; false once the user asked to close the window.
    bool PumpEvents();
    void Swap();
    // Pixels of the drawable area now.
    void DrawableSize(int& width, int& height) const;
    bool VSync() const { return m_vsync; }

private:
    Window() = default;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    bool m_vsync = false;
    bool m_closeRequested = false;
};

}  // namespace engine
