/*
 * Keeps the application's flags in one process-wide AppState and passes changes on to the current
 * Runtime or to SDL. Window events enter through the Notify functions, while game code reads the
 * flags back through the getters. The state starts headless, so SDL is reached only after
 * SetHeadless(false).
 */
#include "engine/device/Application.h"

#include <SDL.h>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct AppState {
    bool focused = true;
    bool paused = false;
    bool headless = true;
    bool cursorLocked = false;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
};
AppState& A() {
    static AppState state;
    return state;
}
}  // namespace

void Application::Quit() {
    // Does nothing without a runtime, and a quit already requested sends no second notification.
    if (Runtime* runtime = Runtime::Current()) {
        if (!runtime->QuitRequested()) runtime->SendApplicationQuit();
    }
}

bool Application::IsQuitting() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->QuitRequested();
}

bool Application::IsFocused() { return A().focused; }
bool Application::IsPaused() { return A().paused; }

void Application::NotifyFocus(bool focused) {
    // A repeated event with an unchanged value stops here. The flag is stored before the runtime
    // is told, so a handler that asks IsFocused() gets the new value.
    if (A().focused == focused) return;
    A().focused = focused;
    if (Runtime* runtime = Runtime::Current()) runtime->SendApplicationFocus(focused);
}

void Application::NotifyPause(bool paused) {
    if (A().paused == paused) return;
    A().paused = paused;
    if (Runtime* runtime = Runtime::Current()) runtime->SendApplicationPause(paused);
}

bool Application::OpenURL(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    // The explicit length is needed because the set begins with a NUL, where a plain C string
    // would end and leave nothing to search for.
    const bool clean = url.find_first_of(std::string_view("\0\r\n \"'`", 8)) == std::string_view::npos;
    if (!web || !clean) {
        PlatformLog::Error("Application::OpenURL() ... refused '" + std::string(url) +
                           "': only plain http and https addresses are opened");
        return false;
    }
    // Recorded before the attempt, so an address the system fails to open is listed too; a refused
    // one is not.
    A().openedUrls.emplace_back(url);
    if (A().headless) {
        PlatformLog::Info("Application::OpenURL() ... " + std::string(url));
        return true;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        PlatformLog::Error(std::string("Application::OpenURL() ... the system could not open the address: ") +
                           SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Application::OpenedURLs() { return A().openedUrls; }
void Application::SetHeadless(bool headless) { A().headless = headless; }
bool Application::IsHeadless() { return A().headless; }

int Application::TargetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // 0 and -30 both become -1; 60 stays 60.
    A().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

bool Application::CursorLocked() { return A().cursorLocked; }
void Application::SetCursorLocked(bool locked) {
    A().cursorLocked = locked;
    if (!A().headless) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

std::string Application::Version() { return "1.0.0"; }

void Application::Reset() {
    // Carried over because a fresh AppState would switch a windowed run back to headless.
    const bool headless = A().headless;
    A() = AppState{};
    A().headless = headless;
}

}  // namespace engine
