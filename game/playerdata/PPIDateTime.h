#pragma once
// A date and time of the player's record (local time, whole seconds, proleptic Gregorian
// calendar, years 1..9999). Its text form is the one of the saved record: "MM/dd/yyyy HH:mm:ss",
// two-digit month, day, 24-hour hour, minute and second, four-digit year; the minimum date reads
// "01/01/0001 00:00:00".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PPIDateTime {
public:
    // The minimum date, 01/01/0001 00:00:00.
    PPIDateTime() = default;

    // Nothing for a date or time out of range (month 1..12, a day of that month, hour 0..23,
    // minute and second 0..59, year 1..9999).
    static std::optional<PPIDateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);
    static PPIDateTime MinValue() { return PPIDateTime(); }
    // Today's date at midnight, local time.
    static PPIDateTime Today();

    // Reads the text form; month, day and hour may also have one digit. Nothing for any other text.
    static std::optional<PPIDateTime> Parse(std::string_view text);
    std::string ToString() const;

    // The same day at midnight.
    PPIDateTime Date() const { return PPIDateTime(m_Seconds - m_Seconds % kSecondsPerDay); }
    // Whole days from `earlier` to this, truncated toward zero (negative when `earlier` is later).
    int64_t DaysSince(const PPIDateTime& earlier) const {
        return (m_Seconds - earlier.m_Seconds) / kSecondsPerDay;
    }
    // Kept within the years 1..9999.
    PPIDateTime AddDays(int64_t days) const;

    int64_t SecondsSinceMin() const { return m_Seconds; }
    friend bool operator==(const PPIDateTime&, const PPIDateTime&) = default;

private:
    static constexpr int64_t kSecondsPerDay = 86400;
    explicit PPIDateTime(int64_t seconds) : m_Seconds(seconds) {}

    int64_t m_Seconds = 0;  // since 01/01/0001 00:00:00
};

}  // namespace game
