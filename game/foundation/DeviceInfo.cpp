/*
 * Turns a performance grade into engine-wide settings. Initialize either stores a given grade or
 * goes through Check, which detects one; both paths end in SetPerformanceLevel, where the settings
 * are written. The grade and the flag for the one-time detection are static, so all callers share
 * them.
 */
#include "game/foundation/DeviceInfo.h"

#include <string>
#include <vector>

#include "game/foundation/GraphicsDetailsUtl.h"

namespace game {

namespace {

constexpr int kTargetFrameRate = 30;  // frames per second, every grade

using Performance = DeviceInfo::Performance;

const EnumType<Performance> s_performance("DeviceInfo.Performance", {{"Low", Performance::Low},
                                                                      {"Medium", Performance::Medium},
                                                                      {"High", Performance::High},
                                                                      {"UltraHigh", Performance::UltraHigh},
                                                                      {"Auto", Performance::Auto}});

}  // namespace

void DeviceInfo::Initialize(Performance suggestion) {
    if (suggestion == Performance::Auto) {
        // Once detection has run, Check returns at once, so asking for Auto again changes neither
        // the grade nor the settings.
        Check();
        return;
    }
    // Storing a grade does not count as detection: the first Check after it still grades the
    // device and replaces this value.
    m_Performance = suggestion;
    SetPerformanceLevel(m_Performance);
}

void DeviceInfo::Check() {
    if (!m_Initialized) return;
    m_Performance = GetDetectedPerformanceLevel();
    m_Initialized = false;
    SetPerformanceLevel(m_Performance);
}

DeviceInfo::Performance DeviceInfo::GetDetectedPerformanceLevel() {
    return GraphicsDetailsUtl::IsTegra3() ? Performance::UltraHigh : Performance::Low;
}

void DeviceInfo::UpdatePerformanceSettings() { SetPerformanceLevel(m_Performance); }

void DeviceInfo::SetPerformanceLevel(Performance perfLevel) {
    Application::SetTargetFrameRate(kTargetFrameRate);
    Screen::SetSleepTimeout(Screen::kNeverSleep);

    // These start values are the weakest row; a grade without a case, such as 7 cast from a
    // number, keeps them.
    bool fog = false;
    GraphicsDetailsUtl::Quality shaderQuality = GraphicsDetailsUtl::Quality::Low;
    const char* levelName = "QVLow";
    switch (perfLevel) {
    case Performance::High:
    case Performance::UltraHigh:
        fog = true;
        shaderQuality = GraphicsDetailsUtl::Quality::High;
        levelName = "QVHigh";
        break;
    case Performance::Medium:
        shaderQuality = GraphicsDetailsUtl::Quality::Medium;
        levelName = "QVMedium";
        break;
    default:
        break;
    }
    RenderSettings::SetFog(fog);
    GraphicsDetailsUtl::SetShaderQuality(shaderQuality);

    // Looked up here rather than by QualitySettings' name lookup, which logs unknown names as
    // errors: a project without the level keeps its current one without complaint.
    const std::vector<std::string>& names = QualitySettings::Names();
    // The position of the name is the level number: with QVLow, QVMedium, QVHigh in that order,
    // High selects level 2.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == levelName) {
            QualitySettings::SetQualityLevel(static_cast<int>(i), true);
            break;
        }
    }
}

// Resets the stored state only; settings already applied to the engine stay until a grade is
// applied again.
void DeviceInfo::Reset() {
    m_Performance = Performance::Auto;
    m_Initialized = true;
}

}  // namespace game
