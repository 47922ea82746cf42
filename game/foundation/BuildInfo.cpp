/*
 * Formats the build's version and date and the device's facts as text blocks and writes them to
 * the platform log. Awake prints unless the shared infoPrinted flag is already set; Print joins
 * the two formatted blocks with a rule before and after. The build block comes from the
 * component's own data, whose date is checked on the way, while the system block needs only the
 * current device profile.
 */
#include "game/foundation/BuildInfo.h"

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace game {

namespace {

const auto s_versionInfo = RecordType<BuildInfo::VersionInfo>("BuildInfo.VersionInfo")
                               .Field("Major", &BuildInfo::VersionInfo::Major)
                               .Field("Minor", &BuildInfo::VersionInfo::Minor)
                               .Field("Build", &BuildInfo::VersionInfo::Build)
                               .Field("Revision", &BuildInfo::VersionInfo::Revision)
                               .Field("Code", &BuildInfo::VersionInfo::Code);
const auto s_dateInfo = RecordType<BuildInfo::DateInfo>("BuildInfo.DateInfo")
                            .Field("Year", &BuildInfo::DateInfo::Year)
                            .Field("Month", &BuildInfo::DateInfo::Month)
                            .Field("Day", &BuildInfo::DateInfo::Day)
                            .Field("Hour", &BuildInfo::DateInfo::Hour)
                            .Field("Minute", &BuildInfo::DateInfo::Minute)
                            .Field("Second", &BuildInfo::DateInfo::Second);
// Comes after the two record types its fields use; constants within one source file are
// initialised in the order they are written.
const auto s_type = ComponentType<BuildInfo>("BuildInfo")
                        .Field("versionInfo", &BuildInfo::versionInfo)
                        .Field("dateInfo", &BuildInfo::dateInfo);

constexpr std::string_view kLineSeparator = "\n";
// The parentheses matter: with braces the string would be the two characters 'F' (code 70) and
// '-'.
const std::string kRule(70, '-');

std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        // The test is on the text so far, not on the position, so empty lines at the start leave
        // no separator: "", "a" gives just "a".
        if (!out.empty()) out += kLineSeparator;
        out += line;
    }
    return out;
}

// The range checks and day.ok() complete each other. 29 February 2023 is within the ranges but
// fails ok(), while chrono's month and day keep only small numbers, so a Month of 257 could not be
// relied on to fail there. A DateInfo left at its defaults is not valid, since its month and day
// are 0.
bool IsValidMoment(const BuildInfo::DateInfo& date) {
    const std::chrono::year_month_day day{std::chrono::year{date.Year},
                                          std::chrono::month{static_cast<unsigned>(date.Month)},
                                          std::chrono::day{static_cast<unsigned>(date.Day)}};
    return date.Month >= 1 && date.Month <= 12 && date.Day >= 1 && date.Day <= 31 && day.ok() &&
           date.Hour >= 0 && date.Hour <= 23 && date.Minute >= 0 && date.Minute <= 59 && date.Second >= 0 &&
           date.Second <= 59;
}

std::string DateText(const BuildInfo::DateInfo& date) {
    // Room for the worst case: six numbers of up to 11 characters, 5 separators, " UTC" and the
    // terminator make 76.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", date.Year, date.Month, date.Day,
                  date.Hour, date.Minute, date.Second);
    return text;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void BuildInfo::Awake() {
    // The flag is static, so a second BuildInfo prints nothing, even if its data differs.
    if (infoPrinted) return;
    Print();
    infoPrinted = true;
}

BuildInfo* BuildInfo::Instance() {
    // Looked up afresh on each call, so no pointer to a removed object is kept here.
    SceneObject* object = SceneObject::Find("/BuildInfo");
    return object ? object->GetComponent<BuildInfo>() : nullptr;
}

void BuildInfo::Print() const {
    // FormatBuildInfo runs before Info is called, so its error about a bad date stands in the log
    // ahead of this entry.
    PlatformLog::Info(JoinLines({kRule, FormatBuildInfo()}));
    PlatformLog::Info(JoinLines({FormatSystemInfo(), kRule}));
}

std::string BuildInfo::FormatBuildInfo() const {
    const VersionInfo& v = versionInfo;
    const std::string version = std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." +
                                std::to_string(v.Build) + "." + std::to_string(v.Revision);
    // A bad date is reported but does not stop the text: the block is still returned with the
    // numbers as they are.
    if (!IsValidMoment(dateInfo)) {
        PlatformLog::Error("BuildInfo::FormatBuildInfo() ... dateInfo " + DateText(dateInfo) +
                           " is not a valid moment; set Year, Month (1-12), Day (1-31, within the month), "
                           "Hour (0-23), Minute and Second (0-59) on the BuildInfo component of '" +
                           Owner().FullName() + "'");
    }
    return JoinLines({"BuildInfo :", "   BuildInfo.Version : " + version,
                      "   BuildInfo.Code    : " + std::to_string(v.Code), "   BuildInfo.Date    : " + DateText(dateInfo)});
}

std::string BuildInfo::FormatSystemInfo() {
    const DeviceProfile& device = DeviceProfile::Current();
    const std::string unknown = "Unknown";
    // Render textures and full-screen image effects are drawn by every render backend of the engine.
    return JoinLines({
        "SystemInfo :",
        "   SystemInfo.operatingSystem        : " + device.operatingSystem,
        "   SystemInfo.processorType          : " + unknown,
        "   SystemInfo.processorCount         : " + std::to_string(device.processorCount),
        "   SystemInfo.systemMemorySize       : " + std::to_string(device.systemMemoryMB),
        "   SystemInfo.graphicsMemorySize     : " + std::to_string(device.graphicsMemoryMB),
        "   SystemInfo.graphicsDeviceName     : " + device.graphicsDeviceName,
        "   SystemInfo.graphicsDeviceVendor   : " + device.graphicsDeviceVendor,
        "   SystemInfo.graphicsDeviceID       : " + unknown,
        "   SystemInfo.graphicsDeviceVendorID : " + unknown,
        "   SystemInfo.graphicsDeviceVersion  : " + device.graphicsDeviceVersion,
        "   SystemInfo.graphicsShaderLevel    : " + unknown,
        "   SystemInfo.graphicsPixelFillrate  : " + unknown,
        "   SystemInfo.supportsShadows        : " + Flag(device.supportsShadows),
        "   SystemInfo.supportsRenderTextures : " + Flag(true),
        "   SystemInfo.supportsImageEffects   : " + Flag(true),
        "   SystemInfo.deviceName             : " + unknown,
        "   SystemInfo.deviceModel            : " + device.modelName,
    });
}

}  // namespace game
