#include "game/gui/BaseMenu.h"

#include "game/gui/BaseMenuScreen.h"

namespace game {

bool BaseMenu::IsThisScreenTop(const BaseMenuScreen* inScreen) const {
    return !m_ActiveScreens.empty() && m_ActiveScreens.back().Get() == inScreen;
}

BaseMenuScreen* BaseMenu::activeScreen() const {
    return m_ActiveScreens.empty() ? nullptr : m_ActiveScreens.back().Get();
}

BaseMenuScreen* BaseMenu::FindScreen(const std::string& inScreenName) const {
    const auto found = m_Screens.find(inScreenName);
    return found != m_Screens.end() ? found->second.Get() : nullptr;
}

void BaseMenu::_RegisterScreen(const std::string& inScreenName, BaseMenuScreen* inScreen) {
    if (const BaseMenuScreen* previous = FindScreen(inScreenName)) m_ScreensToNames_TODO.erase(previous->InstanceId());
    m_Screens[inScreenName] = inScreen;
    if (inScreen != nullptr) m_ScreensToNames_TODO[inScreen->InstanceId()] = inScreenName;
}

void BaseMenu::_InitScreens(IScreenOwner* inOwner) {
    for (const auto& [name, screen] : m_Screens)
        if (BaseMenuScreen* s = screen.Get()) s->Screen_Init(inOwner);
}

void BaseMenu::_ShowScreen(const std::string& inScreenName) {
    BaseMenuScreen* screen = FindScreen(inScreenName);
    if (screen == nullptr) {
        PlatformLog::Error("Screen with name [ " + inScreenName + " ] doesn't exist !!!");
        return;
    }
    m_ActiveScreenName = inScreenName;
    m_ActiveScreens.emplace_back(screen);
    // A screen whose initialisation failed is pushed all the same and stays hidden.
    screen->Screen_Show();
}

void BaseMenu::_Back() {
    if (m_ActiveScreens.size() < 2) return;
    BaseMenuScreen* top = m_ActiveScreens.back().Get();
    m_ActiveScreens.pop_back();
    if (top != nullptr) top->Screen_Hide();
    BaseMenuScreen* uncovered = m_ActiveScreens.back().Get();
    if (uncovered == nullptr) return;
    if (uncovered->isEnabled()) {
        uncovered->Screen_Show();  // it was hidden by a full screen
    } else {
        uncovered->Screen_Enable();  // it was under a popup and never stopped being visible
    }
    const auto name = m_ScreensToNames_TODO.find(uncovered->InstanceId());
    m_ActiveScreenName = name != m_ScreensToNames_TODO.end() ? std::optional<std::string>(name->second) : std::nullopt;
}

void BaseMenu::_ClearStack() {
    while (!m_ActiveScreens.empty()) {
        BaseMenuScreen* top = m_ActiveScreens.back().Get();
        m_ActiveScreens.pop_back();
        if (top != nullptr) top->Screen_Hide();
    }
    m_ActiveScreenName = std::nullopt;
}

void BaseMenu::_HideTopScreen() {
    if (BaseMenuScreen* top = activeScreen()) top->Screen_Hide();
}

void BaseMenu::_DisableTopScreen() {
    if (BaseMenuScreen* top = activeScreen()) top->Screen_Disable();
}

void BaseMenu::_UpdateVisibleScreens() {
    if (m_ActiveScreens.empty()) return;
    // Taken from the kept room (a nested pass during an update starts an empty list of its own).
    std::vector<Ref<BaseMenuScreen>> visible = std::move(m_VisibleScratch);
    visible.clear();
    for (auto it = m_ActiveScreens.rbegin(); it != m_ActiveScreens.rend(); ++it) {
        BaseMenuScreen* screen = it->Get();
        if (screen == nullptr) continue;
        if (!screen->isVisible()) break;
        visible.push_back(*it);
    }
    // Top first; an update may change the stack, so the list is taken before.
    for (const Ref<BaseMenuScreen>& ref : visible)
        if (BaseMenuScreen* screen = ref.Get()) screen->Screen_Update();
    m_VisibleScratch = std::move(visible);
}

}  // namespace game
