#pragma once
// The stack of the city's engine-UI screens, on the object of the city's screen root (EUIManager).
// Showing a screen covers the one in front (which stays on the stack, hidden); closing uncovers it;
// closing the last one returns to the map, whose back button then asks whether to quit. Showing a
// screen that is already on the stack clears the stack and shows it alone.

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class UIScreen;

class ScreenManager : public Component {
public:
    // Registers `screen` under `name`; a name or a screen registered again is overwritten.
    void RegisterScreen(const std::string& name, UIScreen& screen);
    // The screen registered under `name`; null when none (or it is gone).
    UIScreen* GetScreen(const std::string& name) const;
    // The name `screen` is registered under; empty when none.
    std::string NameOf(const UIScreen& screen) const;

    // Brings the screen registered under `name` to the front (see the header comment). The screen
    // already in front: nothing. An unregistered name logs "Screen with name [ name ] doesn't
    // exist !!!" and leaves the stack as it is.
    void ShowScreen(const std::string& name);
    // Closes the screen in front; an empty stack: nothing.
    void CloseScreen();
    // Takes every screen off the stack (each Deactive).
    void ClearStack();
    // Hides the screen in front; it stays on the stack.
    void HideTopScreen();

    int screenStackDepth() const { return static_cast<int>(m_ActiveScreens.size()); }
    // The screen in front; null on the bare map.
    UIScreen* activeScreen() const;
    // The name of the screen last shown; empty on the bare map.
    const std::string& activeScreenName() const { return m_activeScreenName; }

private:
    // Back on the map: bottom bar, back button asking whether to quit, input, fires.
    void ReturnToMap();

    std::string m_activeScreenName;
    std::vector<std::pair<std::string, Ref<UIScreen>>> m_Screens;         // name -> screen
    std::vector<std::pair<Ref<UIScreen>, std::string>> m_ScreensToNames;  // screen -> name
    std::vector<Ref<UIScreen>> m_ActiveScreens;                          // back = in front
};

}  // namespace game
