#pragma once
// A menu host of the own GUI: a component that creates its screens on its own object, registers
// each under a name, initialises them all once (when the GUI tree exists), and keeps the stack of
// screens on view. A full screen hides the screen it covers; a popup only disables it (it stays on
// view without input); going back uncovers the screen below. Hosts implement IScreenOwner with the
// stack operations here.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/IScreenOwner.h"

namespace game {

class BaseMenuScreen;

class BaseMenu : public Component, public IScreenOwner {
public:
    bool IsThisScreenTop(const BaseMenuScreen* inScreen) const override;

    // The name of the screen last pushed or uncovered: empty when the host is made, none once the
    // stack was cleared.
    const std::optional<std::string>& activeScreenName() const { return m_ActiveScreenName; }
    // The top of the stack, or null.
    BaseMenuScreen* activeScreen() const;
    int screenStackDepth() const { return static_cast<int>(m_ActiveScreens.size()); }

protected:
    // ----- Stack operations for hosts -----
    // A second registration under the same name replaces the first.
    void _RegisterScreen(const std::string& inScreenName, BaseMenuScreen* inScreen);
    void _InitScreens(IScreenOwner* inOwner);
    // Pushes and shows the named screen; an unknown name logs and changes nothing.
    void _ShowScreen(const std::string& inScreenName);
    // Pops the top and uncovers the one below; nothing with fewer than two screens.
    void _Back();
    void _ClearStack();
    void _HideTopScreen();
    void _DisableTopScreen();
    // Updates the visible screens from the top down to the first hidden one.
    void _UpdateVisibleScreens();
    BaseMenuScreen* FindScreen(const std::string& inScreenName) const;

private:
    std::optional<std::string> m_ActiveScreenName = std::string();
    std::vector<Ref<BaseMenuScreen>> m_ActiveScreens;  // back = top
    // The room of the per-frame list of visible screens, kept so a steady frame allocates nothing.
    std::vector<Ref<BaseMenuScreen>> m_VisibleScratch;
    std::map<std::string, Ref<BaseMenuScreen>> m_Screens;
    std::map<int, std::string> m_ScreensToNames_TODO;  // by the screen's instance id
};

}  // namespace game
