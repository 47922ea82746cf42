/*
 * Keeps a limited number of refreshes and the cool-down between them, with the preferences store
 * as the lasting copy. Start either grants a full budget through Reset or loads the stored state,
 * so it must run before the other calls; it is also the one place where the budget is refilled.
 * RefreshTimes then spends from the stored count and writes the new state back at once, which lets
 * the budget survive a restart. Reset dates, the cool-down and its display all depend on Now, so
 * replacing the clock moves them together.
 */
#include "game/foundation/RefreshMgr.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace game {
namespace {

const char* const kIsResetKey = "isReset";
const char* const kResetTimesKey = "resetTimes";
const char* const kLeftTimesKey = "leftTimes";
const char* const kNextRefreshTimeKey = "nextRefreshTime";

Ref<RefreshMgr> s_instance;
std::function<RefreshMgr::TimePoint()> s_clock;

const auto s_type = engine::ComponentType<RefreshMgr>("RefreshMgr")
                        .Field("m_resetTimesDay", &RefreshMgr::m_resetTimesDay)
                        .Field("m_refreshTimeMinutes", &RefreshMgr::m_refreshTimeMinutes)
                        .Field("m_totalTimes", &RefreshMgr::m_totalTimes);

}  // namespace

RefreshMgr* RefreshMgr::Instance() { return s_instance.Get(); }

void RefreshMgr::SetClock(std::function<TimePoint()> clock) { s_clock = std::move(clock); }

RefreshMgr::TimePoint RefreshMgr::Now() {
    if (s_clock) return s_clock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone offset makes the calendar functions, which know no zone, yield local dates:
    // 10:00 UTC in a zone two hours ahead becomes a reading of 12:00.
    return TimePoint(std::chrono::seconds(static_cast<long long>(now) + local.tm_gmtoff));
}

std::string RefreshMgr::FormatTime(TimePoint time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date(day);
    // What remains after removing the whole days is the time since midnight, which hh_mm_ss splits
    // into its parts.
    const hh_mm_ss clock(time - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

bool RefreshMgr::ParseTime(const std::string& text, TimePoint& time) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char rest = 0;
    // The final %c exists to catch trailing text: a clean text fills exactly 6 fields, while one
    // with anything after the seconds fills 7 and is refused. An empty text fails here too.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &rest) != 6) return false;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // The form alone does not prove a real date: 2023-02-30 scans well but is turned away by ok().
    // The output is written after this check, so a failed parse leaves it untouched.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    time = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    return true;
}

void RefreshMgr::Start() {
    s_instance = this;
    const TimePoint now = Now();
    TimePoint storedReset{};
    const bool haveReset = ParseTime(Preferences::GetString(kResetTimesKey), storedReset);
    // A reset day that has come (an earlier calendar date than today) fills the budget; so does a
    // missing or unreadable one.
    if (Preferences::GetInt(kIsResetKey, 0) == 0 || !haveReset ||
        std::chrono::floor<std::chrono::days>(storedReset) < std::chrono::floor<std::chrono::days>(now)) {
        Reset(now);
        // Leaves before the stored cool-down is read, so a newly created component that gets a
        // fresh budget keeps the default refresh time of 1970 and may refresh at once.
        return;
    }
    m_nextResetTime = storedReset;
    m_leftTimes = GetLeftRefreshTimes();
    TimePoint storedRefresh{};
    if (ParseTime(Preferences::GetString(kNextRefreshTimeKey), storedRefresh)) m_nextRefreshTime = storedRefresh;
}

void RefreshMgr::Reset(TimePoint now) {
    m_leftTimes = m_totalTimes;
    m_nextResetTime = now + std::chrono::days(m_resetTimesDay);
    Preferences::SetString(kResetTimesKey, FormatTime(m_nextResetTime));
    Preferences::SetInt(kIsResetKey, 1);
    Preferences::SetInt(kLeftTimesKey, m_leftTimes);
}

int RefreshMgr::GetLeftRefreshTimes() const { return Preferences::GetInt(kLeftTimesKey, m_totalTimes); }

bool RefreshMgr::RefreshTimes() {
    // Reads the stored count, not m_leftTimes, so the preferences decide how many refreshes
    // remain.
    const int left = GetLeftRefreshTimes();
    if (left <= 0) return false;
    m_leftTimes = left - 1;
    Preferences::SetInt(kLeftTimesKey, m_leftTimes);
    m_nextRefreshTime = Now() + std::chrono::minutes(m_refreshTimeMinutes);
    Preferences::SetString(kNextRefreshTimeKey, FormatTime(m_nextRefreshTime));
    Preferences::SetString(kResetTimesKey, FormatTime(m_nextResetTime));
    return true;
}

bool RefreshMgr::IsRefreshOver() const { return Now() > m_nextRefreshTime; }

std::string RefreshMgr::GetRefreshTimeLeft() const {
    // Clamped so that a cool-down already over shows zero, not a negative time; 125 seconds left
    // gives "02:05".
    const long long left = std::max<long long>(0, (m_nextRefreshTime - Now()).count());
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", left / 60, left % 60);
    return text;
}

}  // namespace game
