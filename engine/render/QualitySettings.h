#pragma once
// The renderer's named quality level. The names and the start-up level come from the project
// settings ("qualityLevels", "defaultQualityLevel"); the game picks one by index or name.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class QualitySettings {
public:
    // Listed from lowest to highest (ProjectSettings::Current().QualityLevels()).
    static const std::vector<std::string>& Names();
    // Index into Names(); the project's default level until one is set. Kept inside the list when
    // the project settings change under it.
    static int GetQualityLevel();
    static const std::string& QualityLevelName();
    // An index outside Names() logs an error and changes nothing. `applyExpensiveChanges` is kept for
    // the renderer (anti-aliasing and similar changes that need new buffers).
    static bool SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // False (error logged) for unknown names.
    static bool SetQualityLevel(std::string_view name, bool applyExpensiveChanges = true);
    static bool LastChangeWasExpensive();
    // Bumped on every change, so a renderer notices without a callback.
    static unsigned Version();

    // Back to the project's default level.
    static void Reset();
};

}  // namespace engine
