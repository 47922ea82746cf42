#pragma once
// A screen or dialog of the city built on the engine's UI layer (shop, loadout, mission briefing
// and result, story chapters, rewards, the exit question), stacked by the city's ScreenManager.
// Showing one over the map locks the map's input and hides the bottom bar; the status bar's back
// button closes whichever screen is in front, and back on the bare map it asks whether to quit.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class ScreenManager;

class UIScreen : public Component {
public:
    ~UIScreen() override = 0;

    // The first time: takes the screen manager of EUIManager::Instance() and registers this screen
    // under a new unique name (a GUID's text form); then asks the manager to show it. Without a
    // city screen root it logs and shows nothing.
    virtual void Show();
    // Now in front: the map's input off, the status bar's back button closing this screen, the
    // object active, the city's fires stopped.
    virtual void Active();
    // Off the stack: the object inactive.
    virtual void Deactive();
    // Closes the screen in front, whichever it is.
    virtual void Close();
    // Covered by another screen (still on the stack): the object inactive.
    virtual void Hide();

    bool isEnabled() const { return m_isEnabled; }  // on the stack
    bool isVisible() const { return m_isVisible; }  // in front

    // ----- State -----
    Ref<ScreenManager> screenManager;  // found on the first Show
    std::string screenName;            // the name it is registered under; empty before

private:
    bool m_isEnabled = false;
    bool m_isVisible = false;
};

}  // namespace game
