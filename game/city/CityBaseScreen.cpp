/*
 * Keeps a dialog's close operation and its entry in the loaded city's screen tracker in step:
 * showing stores and registers, hiding clears and removes, and the back key runs whatever is
 * stored.
 */
#include "game/city/CityBaseScreen.h"

#include "game/city/CityManager.h"
#include "game/city/CityScreenTracker.h"

namespace game {

void CityBaseScreen::Hide() {
    m_CloseDelegate = nullptr;
    if (CityManager* city = CityManager::Instance())
        if (CityScreenTracker* tracker = city->ScreenTracker()) tracker->ScreenDeactivated(this);
}

void CityBaseScreen::ProcessBackButton() {
    if (m_CloseDelegate) {
        // Copied first: the close operation usually hides this screen, which clears the member.
        const CloseDelegate close = m_CloseDelegate;
        close();
    }
}

void CityBaseScreen::Show(CloseDelegate closeDelegate) {
    m_CloseDelegate = std::move(closeDelegate);
    // Without a city or tracker the back key still works through the stored operation.
    if (CityManager* city = CityManager::Instance())
        if (CityScreenTracker* tracker = city->ScreenTracker()) tracker->ScreenActivated(this);
}

}  // namespace game
