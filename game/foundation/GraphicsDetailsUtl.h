#pragma once
// The shader detail level of the game's shaders, chosen by three global shader keywords of which at
// most one is enabled, and the test for the strongest supported graphics chip (NVIDIA Tegra 3).

#include <cstdint>
#include <string_view>

#include "game/foundation/Engine.h"

namespace game {

class GraphicsDetailsUtl {
public:
    enum class Quality : int32_t { Low = 0, Medium = 1, High = 2 };

    // The keyword of each Quality, indexed by its value.
    static constexpr std::string_view kKeywords[] = {
        "KALDOR_SHADER_DETAIL_LOW",
        "KALDOR_SHADER_DETAIL_MEDIUM",
        "KALDOR_SHADER_DETAIL_HIGH",
    };

    // From the current device profile: at least 4 processors, the graphics vendor upper-cased
    // contains "NVIDIA" and the graphics device name upper-cased contains "TEGRA 3" (a substring:
    // "Tegra 30" passes, "Tegra3" does not). Later conditions are not looked at once one fails.
    static bool IsTegra3();

    // Logs "IsTegra3 : True" or "... False" (platform log, information), then sets the shader
    // quality High on a Tegra 3 device and Low on any other.
    static void AutoSetupShaderQuality();

    // Disables the three keywords, then enables the one of `quality`; a value outside Low..High
    // leaves all three disabled.
    static void SetShaderQuality(Quality quality);

    // Logs "EnableShaderKeyword: <keyword>" (platform log, information), then enables the global
    // keyword.
    static void EnableShaderKeyword(std::string_view keyword);
    // Disables the global keyword without logging.
    static void DisableShaderKeyword(std::string_view keyword);
};

}  // namespace game
