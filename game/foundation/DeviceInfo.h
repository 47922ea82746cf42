#pragma once
// The device performance grade: one number from which the game scales its graphics and its costly
// effects. It is detected once per run (an NVIDIA Tegra 3 device is graded UltraHigh, every other
// device Low) or chosen by the player in the options, and applying it sets the frame rate, the
// screen sleep, fog, the shader detail keywords and the renderer's named quality level.

#include <cstdint>

#include "game/foundation/Engine.h"

namespace game {

class DeviceInfo {
public:
    // Low < Medium < High < UltraHigh in strength; Auto asks for detection and is the grade only
    // until the first Initialize.
    enum class Performance : int32_t { Low = 0, Medium = 1, High = 2, UltraHigh = 3, Auto = 4 };

    // Auto: Check(). Any other value is stored as the grade and applied.
    static void Initialize(Performance suggestion);
    // As above with a grade held as a number (the options' graphics detail); 4 is Auto, and a number
    // outside 0..4 is stored as it is and applied like Low.
    static void Initialize(int suggestion) { Initialize(static_cast<Performance>(suggestion)); }
    // The first call of the run grades the device (GetDetectedPerformanceLevel) and applies the
    // grade; later calls do nothing, so a grade chosen since stays.
    static void Check();
    // UltraHigh on a Tegra 3 device, else Low; changes nothing.
    static Performance GetDetectedPerformanceLevel();
    // Applies the current grade again (each mission start).
    static void UpdatePerformanceSettings();
    // Applies the settings of `perfLevel` without storing it: 30 frames per second, a screen that
    // never sleeps, then by grade
    //   High, UltraHigh:              fog on,  shader quality High,   quality level "QVHigh"
    //   Medium:                       fog off, shader quality Medium, quality level "QVMedium"
    //   Low and any other value:      fog off, shader quality Low,    quality level "QVLow"
    // The quality level is switched (with its costly changes at once) only when the project
    // defines that exact name; otherwise it stays as it was, silently.
    static void SetPerformanceLevel(Performance perfLevel);

    static Performance PerformanceGrade() { return m_Performance; }

    // Back to the state at the start of a run: grade Auto, detection not yet run. For a new run in
    // the same process (tests).
    static void Reset();

private:
    static inline Performance m_Performance = Performance::Auto;
    // True until the first detection has run.
    static inline bool m_Initialized = true;
};

}  // namespace game
