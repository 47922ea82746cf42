#pragma once
// The size of the game's screen in pixels and the screen-sleep setting. Until a window exists (or
// in headless runs) the size is the current device profile's screen; the window layer calls
// SetResolution when its drawable size is known or changes.

namespace engine {

class Screen {
public:
    // Screen sleep values besides a number of seconds (> 0).
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // Pixels, >= 1.
    static int Width();
    static int Height();
    // Dots per inch of the device profile, > 0.
    static float Dpi();
    // Fixes the size (values below 1 count as 1) until ResetResolution.
    static void SetResolution(int width, int height);
    // Back to the device profile's screen size.
    static void ResetResolution();
    static bool HasResolutionOverride();

    // kNeverSleep, kSystemSetting or seconds of inactivity before the display dims. Stored for the
    // window layer; headless runs only keep it.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);

    // Start-up state: no size override, system sleep setting.
    static void Reset();
};

}  // namespace engine
