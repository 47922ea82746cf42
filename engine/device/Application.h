#pragma once
// The application as the game sees it: quitting, focus and pause notifications, opening a web page,
// the frame-rate target, the cursor, and facts from the device profile.

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceProfile.h"

namespace engine {

class Application {
public:
    // Asks the loop to end after this frame; components get OnApplicationQuit first.
    static void Quit();
    static bool IsQuitting();

    static bool IsFocused();
    static bool IsPaused();
    // Platform events (the window layer and tests call these): record the state and notify every
    // enabled component of active objects (OnApplicationFocus / OnApplicationPause).
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    // Opens a web address with the system's handler. Only http and https addresses are passed on,
    // without any shell in between; others are refused with an error. Headless runs only record.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    static void SetHeadless(bool headless);
    static bool IsHeadless();

    // Frames per second the loop aims at; -1: as fast as the display allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool CursorLocked();
    static void SetCursorLocked(bool locked);

    static NetworkReachability InternetReachability() { return DeviceProfile::Current().networkReachability; }
    static const std::string& SystemLanguage() { return DeviceProfile::Current().systemLanguage; }
    static std::string Version();

    // Back to the start-up state (a new runtime, tests).
    static void Reset();
};

}  // namespace engine
