#pragma once
// The base of the city's own-GUI dialogs. A dialog that is shown puts itself on the loaded city's
// screen tracker (CityManager::ScreenTracker) with the operation that closes it; hiding takes it
// off again. The controller uses the tracker to decide where the back key goes and whether the
// daily reward may open.

#include <functional>

namespace game {

// The kinds of city screen (4 is not used).
enum class CityScreen : int {
    ArenaResult = 0,
    ArenaStart = 1,
    DailyReward = 2,
    NoticeDailyRewardBeOnline = 3,
    MissionResult = 5,
    MissionStart = 6,
    ObjectiveCompleted = 7,
    Promoted = 8,
    SiteInfo = 9,
    SpecialReward = 10,
    StoryChapter = 11,
    StoryEvent = 12,
    CasinoMain = 13,
    CasinoSpecialReward = 14,
    Other = 15,
};

class CityBaseScreen {
public:
    using CloseDelegate = std::function<void()>;

    // The kind is not kept: the dialogs and the pseudo-screen of menus differ only by their
    // close operation.
    explicit CityBaseScreen(CityScreen) {}
    virtual ~CityBaseScreen() = default;
    CityBaseScreen(const CityBaseScreen&) = delete;
    CityBaseScreen& operator=(const CityBaseScreen&) = delete;

    // Clears the close operation and leaves the tracker (one entry of it).
    virtual void Hide();
    // The back key: the close operation when there is one; nothing otherwise.
    virtual void ProcessBackButton();
    // Keeps the close operation (may be empty) and joins the loaded city's tracker.
    virtual void Show(CloseDelegate closeDelegate);

protected:
    CloseDelegate m_CloseDelegate;
};

}  // namespace game
