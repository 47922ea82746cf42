#pragma once
// A budget of refreshes per period, kept in the preferences store: `totalTimes` refreshes every
// `resetTimesDay` days, each followed by a cool-down of `refreshTimeMinutes`. Times are readings of
// the local wall clock; stored as "YYYY-MM-DD hh:mm:ss" texts under "resetTimes" (when the budget
// next fills up) and "nextRefreshTime"; "isReset" (1 once a budget was granted) and "leftTimes"
// are ints.

#include <chrono>
#include <functional>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class RefreshMgr : public Component {
public:
    using TimePoint = std::chrono::sys_seconds;  // a local wall-clock reading, whole seconds

    // The component that started last; null before any started or once it is destroyed.
    static RefreshMgr* Instance();

    // Fills the budget when none was granted yet or the stored reset day has come; otherwise takes
    // the stored reset and refresh times.
    void Start() override;

    // Refreshes left in this period (the full budget when nothing is stored).
    int GetLeftRefreshTimes() const;
    // Spends one refresh and starts the cool-down; false, and nothing changes, when none is left.
    bool RefreshTimes();
    // Whether the cool-down after the last refresh has passed.
    bool IsRefreshOver() const;
    // The cool-down left as "MM:SS" (total minutes, so an hour and a half reads "90:00"); "00:00"
    // once it has passed.
    std::string GetRefreshTimeLeft() const;

    // Settings, set from the component's data.
    int m_resetTimesDay = 1;        // days per period, >= 1
    int m_refreshTimeMinutes = 0;   // cool-down after each refresh, minutes, >= 0
    int m_totalTimes = 0;           // refreshes per period, >= 0
    // State.
    int m_leftTimes = 0;
    TimePoint m_nextRefreshTime{};
    TimePoint m_nextResetTime{};

    // The clock, replaceable for tests; null restores the local wall clock.
    static void SetClock(std::function<TimePoint()> clock);
    static TimePoint Now();
    // "YYYY-MM-DD hh:mm:ss" and back; false for a text of another form or an impossible date.
    static std::string FormatTime(TimePoint time);
    static bool ParseTime(const std::string& text, TimePoint& time);

private:
    void Reset(TimePoint now);
};

}  // namespace game
