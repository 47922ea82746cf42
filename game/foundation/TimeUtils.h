#pragma once
// Clock readings and time texts.

#include <string>

namespace game {

class TimeUtils {
public:
    // Whole seconds of the local wall clock since 0001-01-01 00:00 (proleptic Gregorian calendar),
    // fraction dropped. Jumps with clock and time-zone changes; not for measuring durations.
    static double GetCurrentTimeInSeconds();
    // "HH:MM:SS" of a duration in seconds (>= 0), rounded to the nearest whole second; hours run
    // past 99 with more digits.
    static std::string SecondsToString_HHMMSS(float timeSeconds);
    // "MM:SS" of a duration in seconds (>= 0), rounded to the nearest whole second; minutes run
    // past 99 with more digits.
    static std::string SecondsToString_MMSS(float timeSeconds);
    // "M:SS" of a duration in seconds (>= 0), rounded to the nearest whole second: minutes without
    // a leading zero ("0:09", "1:00" for 59.6 s, "10:00").
    static std::string SecondsToString_MSS(float timeSeconds);
};

}  // namespace game
