#include "game/foundation/TimeUtils.h"

#include <cmath>
#include <ctime>

namespace game {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr long long kDaysFromYearOneToEpoch = 719162;

std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    return value <= 9 ? "0" + text : text;
}

// The duration in whole seconds. Rounding the total first (instead of only the seconds part, as a
// split before rounding would) keeps 59.6 s from reading as "00:60".
// A negative or non-finite duration (a clock that was never started) reads as 0.
long long WholeSeconds(float timeSeconds) {
    if (!(timeSeconds > 0.f) || !std::isfinite(timeSeconds)) return 0;
    return std::llround(static_cast<double>(timeSeconds));
}

}  // namespace

double TimeUtils::GetCurrentTimeInSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long long localSeconds = static_cast<long long>(now) + local.tm_gmtoff;
    return static_cast<double>(localSeconds + kDaysFromYearOneToEpoch * 86400LL);
}

std::string TimeUtils::SecondsToString_HHMMSS(float timeSeconds) {
    const long long total = WholeSeconds(timeSeconds);
    const long long hours = total / 3600;
    const long long minutes = total % 3600 / 60;
    const long long seconds = total % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string TimeUtils::SecondsToString_MMSS(float timeSeconds) {
    const long long total = WholeSeconds(timeSeconds);
    return TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

std::string TimeUtils::SecondsToString_MSS(float timeSeconds) {
    const long long total = WholeSeconds(timeSeconds);
    return std::to_string(total / 60) + ":" + TwoDigits(total % 60);
}

}  // namespace game
