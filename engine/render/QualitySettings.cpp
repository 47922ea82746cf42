/*
 * Holds the chosen quality level as an index in one process-wide state and looks it up in the
 * project's list on each read, so a changed list takes effect at once. Setting by name finds the
 * index, then goes through setting by index, the one place that stores a chosen level.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/data/ProjectSettings.h"

namespace engine {

namespace {

struct QualityState {
    int level = -1;  // -1: the project's default
    bool expensive = true;
    unsigned version = 0;
};

QualityState& S() {
    static QualityState state;
    return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() { return ProjectSettings::Current().QualityLevels(); }

int QualitySettings::GetQualityLevel() {
    const int count = static_cast<int>(Names().size());
    // With no levels the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (count == 0) return 0;
    const int level = S().level >= 0 ? S().level : ProjectSettings::Current().DefaultQualityLevel();
    // A stored 4 with a list cut to 3 names reads as 2; the 4 stays stored and counts again if the
    // list grows back.
    return std::clamp(level, 0, count - 1);
}

const std::string& QualitySettings::QualityLevelName() {
    static const std::string none;
    const auto& names = Names();
    return names.empty() ? none : names[static_cast<size_t>(GetQualityLevel())];
}

bool QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    const int count = static_cast<int>(Names().size());
    if (index < 0 || index >= count) {
        PlatformLog::Error("QualitySettings::SetQualityLevel() ... level " + std::to_string(index) +
                           " does not exist; the project settings list " + std::to_string(count) +
                           " quality levels (\"qualityLevels\")");
        return false;
    }
    S().level = index;
    S().expensive = applyExpensiveChanges;
    // Counts up even when the same level is set again, since the expensive flag may differ.
    ++S().version;
    return true;
}

bool QualitySettings::SetQualityLevel(std::string_view name, bool applyExpensiveChanges) {
    const int index = ProjectSettings::Current().QualityLevelIndex(name);
    if (index < 0) {
        std::string known;
        for (const std::string& n : Names()) known += (known.empty() ? "" : ", ") + n;
        PlatformLog::Error("QualitySettings::SetQualityLevel() ... no quality level named '" + std::string(name) +
                           "' (the project settings list: " + known + ")");
        return false;
    }
    return SetQualityLevel(index, applyExpensiveChanges);
}

bool QualitySettings::LastChangeWasExpensive() { return S().expensive; }

unsigned QualitySettings::Version() { return S().version; }

void QualitySettings::Reset() {
    // Taken before the state is replaced: a count restarted at 0 could match the number a reader
    // holds and hide the reset.
    const unsigned version = S().version + 1;
    S() = QualityState{};
    S().version = version;
}

}  // namespace engine
