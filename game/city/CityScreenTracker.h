#pragma once
// The city's open own-GUI dialogs in the order they were shown (one screen may stand more than
// once). The city controller makes one per visit; the dialogs join and leave it themselves
// (CityBaseScreen). The screens are owned elsewhere and leave the list before they go.

#include <vector>

namespace game {

class CityBaseScreen;

class CityScreenTracker {
public:
    void ScreenActivated(CityBaseScreen* screen);
    // Removes the first entry of the screen; nothing when it is not there.
    void ScreenDeactivated(CityBaseScreen* screen);
    bool AnyScreenActive() const { return !m_ActiveScreens.empty(); }
    // The back key goes to the screen shown last.
    void ProcessBackButton();

private:
    std::vector<CityBaseScreen*> m_ActiveScreens;
};

}  // namespace game
