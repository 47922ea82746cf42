/*
 * Appends each shown screen to a list whose last entry gets the back key.
 */
#include "game/city/CityScreenTracker.h"

#include <algorithm>

#include "game/city/CityBaseScreen.h"

namespace game {

void CityScreenTracker::ScreenActivated(CityBaseScreen* screen) {
    m_ActiveScreens.push_back(screen);
}

void CityScreenTracker::ScreenDeactivated(CityBaseScreen* screen) {
    const auto found = std::find(m_ActiveScreens.begin(), m_ActiveScreens.end(), screen);
    // With A, B, A listed, removing A leaves B, A, so A still gets the back key.
    if (found != m_ActiveScreens.end()) m_ActiveScreens.erase(found);
}

void CityScreenTracker::ProcessBackButton() {
    if (m_ActiveScreens.empty() || m_ActiveScreens.back() == nullptr) return;
    m_ActiveScreens.back()->ProcessBackButton();
}

}  // namespace game
