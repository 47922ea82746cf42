/*
 * Chooses among three global shader keywords from what the device profile reports.
 * AutoSetupShaderQuality turns the answer of IsTegra3 into a quality, and SetShaderQuality applies
 * it through the two keyword wrappers.
 */
#include "game/foundation/GraphicsDetailsUtl.h"

#include <cctype>
#include <string>

namespace game {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values other than EOF, which a signed char gives for bytes
    // above 127, hence the unsigned cast.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool GraphicsDetailsUtl::IsTegra3() {
    const DeviceProfile& device = DeviceProfile::Current();
    if (device.processorCount < 4) return false;
    if (Upper(device.graphicsDeviceVendor).find("NVIDIA") == std::string::npos) return false;
    return Upper(device.graphicsDeviceName).find("TEGRA 3") != std::string::npos;
}

void GraphicsDetailsUtl::AutoSetupShaderQuality() {
    const bool tegra3 = IsTegra3();
    PlatformLog::Info(std::string("IsTegra3 : ") + (tegra3 ? "True" : "False"));
    SetShaderQuality(tegra3 ? Quality::High : Quality::Low);
}

void GraphicsDetailsUtl::SetShaderQuality(Quality quality) {
    // All keywords go off first, so a change from High to Low cannot leave both enabled.
    for (std::string_view keyword : kKeywords) DisableShaderKeyword(keyword);
    const auto index = static_cast<int32_t>(quality);
    // The enum can carry any int32_t, so -1 or 3 must be stopped before it indexes the array.
    if (index >= 0 && index < static_cast<int32_t>(std::size(kKeywords))) EnableShaderKeyword(kKeywords[index]);
}

void GraphicsDetailsUtl::EnableShaderKeyword(std::string_view keyword) {
    PlatformLog::Info("EnableShaderKeyword: " + std::string(keyword));
    Shader::EnableKeyword(keyword);
}

void GraphicsDetailsUtl::DisableShaderKeyword(std::string_view keyword) { Shader::DisableKeyword(keyword); }

}  // namespace game
