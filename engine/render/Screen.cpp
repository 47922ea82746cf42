/*
 * Keeps one process-wide screen state and answers size queries from the fixed size while an
 * override is on, otherwise from the current device profile, asked anew on each call.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/device/DeviceProfile.h"

namespace engine {

namespace {

struct ScreenState {
    bool overridden = false;
    int width = 0;
    int height = 0;
    int sleepTimeout = Screen::kSystemSetting;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return S().overridden ? S().width : std::max(1, DeviceProfile::Current().screenWidth); }

int Screen::Height() { return S().overridden ? S().height : std::max(1, DeviceProfile::Current().screenHeight); }

float Screen::Dpi() {
    const float dpi = DeviceProfile::Current().screenDpi;
    return dpi > 0.f ? dpi : 96.f;
}

void Screen::SetResolution(int width, int height) {
    S().overridden = true;
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}

// Clears just the flag. The old width and height stay stored, but Width and Height do not read
// them until SetResolution has written both again.
void Screen::ResetResolution() { S().overridden = false; }

bool Screen::HasResolutionOverride() { return S().overridden; }

int Screen::SleepTimeout() { return S().sleepTimeout; }

void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
