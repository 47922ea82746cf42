#pragma once
// The build's version and date and the device's system information, written to the platform log
// once per run by the first BuildInfo component created (placed on a root object named
// "BuildInfo"). The device's unique identifier is never written: it identifies the player's
// device and does not belong in a log that may be shared.

#include <cstdint>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class BuildInfo : public Component {
public:
    struct VersionInfo {
        int32_t Major = 0;
        int32_t Minor = 0;
        int32_t Build = 0;
        int32_t Revision = 0;
        int32_t Code = 0;
    };
    // A UTC moment.
    struct DateInfo {
        int32_t Year = 0;
        int32_t Month = 0;   // 1..12
        int32_t Day = 0;     // 1..31
        int32_t Hour = 0;    // 0..23
        int32_t Minute = 0;  // 0..59
        int32_t Second = 0;  // 0..59
    };

    // Prints once per run (see infoPrinted).
    void Awake() override;

    // The component on the active root object "BuildInfo"; null when there is none.
    static BuildInfo* Instance();

    const VersionInfo& Version() const { return versionInfo; }
    const DateInfo& Date() const { return dateInfo; }

    // Two platform-log entries (information): a line of 70 '-' and FormatBuildInfo(); then
    // FormatSystemInfo() and the line of 70 '-'.
    void Print() const;
    // Four lines: "BuildInfo :", the version "Major.Minor.Build.Revision", the code and the date as
    // "YYYY-MM-DD hh:mm:ss UTC". A date that is not a valid moment is logged as an error and shown
    // as its numbers.
    std::string FormatBuildInfo() const;
    // "SystemInfo :" and one line per fact of the current device (labels padded so the colons line
    // up; numbers in decimal, flags True or False); facts the device profile does not give read
    // "Unknown". No line for the unique device identifier.
    static std::string FormatSystemInfo();

    // Set from the component's data.
    VersionInfo versionInfo;
    DateInfo dateInfo;

    // Whether a BuildInfo has printed during this run; tests clear it for a new run.
    static inline bool infoPrinted = false;
};

}  // namespace game
