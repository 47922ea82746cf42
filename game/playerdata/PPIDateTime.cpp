/*
 * Converts between calendar text, date parts and one number, the seconds since 01/01/0001
 * 00:00:00. Parse reads the parts with a cursor shared by its helpers and leaves the range checks
 * to FromParts; ToString splits the number up again in the layout Parse accepts. Today takes the
 * engine's clock, which counts from 1970, and shifts it to local time and to the year-one origin.
 */
#include "game/playerdata/PPIDateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace game {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr int64_t kMaxSeconds = 3155378975999;  // 12/31/9999 23:59:59
constexpr int64_t kDaysFromYearOneToEpoch = 719162;  // 01/01/0001 to 01/01/1970

// Lies before 1970, so its own day count is negative; subtracting it gives days from year one,
// 719162 for 01/01/1970.
const sys_days& FirstDay() {
    static const sys_days first{year_month_day{year{1}, month{1}, day{1}}};
    return first;
}

// Reads `minDigits`..`maxDigits` decimal digits at `text[at]`.
bool ReadNumber(std::string_view text, size_t& at, int minDigits, int maxDigits, int& value) {
    // On failure the cursor and value keep what was read so far, so the caller has to give up. The
    // digit limit also keeps value from overflowing.
    int digits = 0;
    value = 0;
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits >= minDigits;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

void AppendDigits(std::string& out, int value, int digits) {
    // Pads but never cuts: 7 with 2 digits gives "07". The size test below avoids an unsigned wrap
    // when the text is already longer.
    std::string text = std::to_string(value);
    out.append(static_cast<size_t>(digits) > text.size() ? digits - text.size() : 0, '0');
    out += text;
}

}  // namespace

PPIDateTime PPIDateTime::AddDays(int64_t days) const {
    // Moving back past the first day stops at 0, which is 01/01/0001 00:00:00.
    const int64_t moved = m_Seconds + days * kSecondsPerDay;
    return PPIDateTime(moved < 0 ? 0 : (moved > kMaxSeconds ? kMaxSeconds : moved));
}

std::optional<PPIDateTime> PPIDateTime::FromParts(int year_, int month_, int day_, int hour, int minute,
                                                  int second) {
    if (year_ < 1 || year_ > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    const year_month_day date{year{year_}, month{static_cast<unsigned>(month_)},
                              day{static_cast<unsigned>(day_)}};
    // ok() knows month lengths and leap years: 02/29/2024 passes, 02/29/2023 does not.
    if (month_ < 1 || month_ > 12 || day_ < 1 || !date.ok()) return std::nullopt;
    const int64_t days = (sys_days{date} - FirstDay()).count();
    return PPIDateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

PPIDateTime PPIDateTime::Today() {
    // The engine's wall clock (fixed in tests, so the calendar day can move) with the local offset
    // of that instant.
    const int64_t utc = engine::Time::WallClockSeconds();
    const std::time_t at = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&at, &local);
    // tm_gmtoff is seconds east of UTC, daylight saving included. At 23:30 UTC with an offset of
    // 3600 the local time is 00:30, so the result is the next day.
    const int64_t now = utc + static_cast<int64_t>(local.tm_gmtoff) + kDaysFromYearOneToEpoch * kSecondsPerDay;
    const int64_t clamped = now < 0 ? 0 : (now > kMaxSeconds ? kMaxSeconds : now);
    return PPIDateTime(clamped).Date();
}

std::optional<PPIDateTime> PPIDateTime::Parse(std::string_view text) {
    size_t at = 0;
    int month_ = 0, day_ = 0, year_ = 0, hour = 0, minute = 0, second = 0;
    // The && chain runs left to right, each step starting where the last one stopped. "3/7/2024
    // 9:05:00" is read; "3/7/24 9:05:00" and "3/7/2024 9:5:00" are not, and the final test refuses
    // trailing text.
    const bool read =
        ReadNumber(text, at, 1, 2, month_) && Expect(text, at, '/') && ReadNumber(text, at, 1, 2, day_) &&
        Expect(text, at, '/') && ReadNumber(text, at, 4, 4, year_) && Expect(text, at, ' ') &&
        ReadNumber(text, at, 1, 2, hour) && Expect(text, at, ':') && ReadNumber(text, at, 2, 2, minute) &&
        Expect(text, at, ':') && ReadNumber(text, at, 2, 2, second) && at == text.size();
    if (!read) return std::nullopt;
    return FromParts(year_, month_, day_, hour, minute, second);
}

std::string PPIDateTime::ToString() const {
    const int64_t days = m_Seconds / kSecondsPerDay;
    // Time within the day: 33900 gives 33900 / 3600 = 9 hours, 565 % 60 = 25 minutes and 0
    // seconds, written "09:25:00".
    const int64_t secondsOfDay = m_Seconds % kSecondsPerDay;
    const year_month_day date{FirstDay() + std::chrono::days{days}};
    std::string out;
    out.reserve(19);
    AppendDigits(out, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    out.push_back('/');
    AppendDigits(out, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    out.push_back('/');
    AppendDigits(out, static_cast<int>(date.year()), 4);
    out.push_back(' ');
    AppendDigits(out, static_cast<int>(secondsOfDay / 3600), 2);
    out.push_back(':');
    AppendDigits(out, static_cast<int>(secondsOfDay / 60 % 60), 2);
    out.push_back(':');
    AppendDigits(out, static_cast<int>(secondsOfDay % 60), 2);
    return out;
}

}  // namespace game
