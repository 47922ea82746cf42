/*
 * Keeps named screens in a registry and the open ones in a stack whose last element is in front.
 * ShowScreen resolves a name, hides or clears what is open and pushes the screen; CloseScreen pops
 * it and either activates the one beneath or goes back to the map. The map's input and bars change
 * only when the stack goes from empty to filled and when CloseScreen empties it. The active name
 * must follow the stack, because ShowScreen compares against it first.
 */
#include "game/gui/ScreenManager.h"

#include <algorithm>

#include "game/city/CityManager.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/UIScreen.h"
#include "game/hud/GuiMainMenu.h"

namespace game {
namespace {

const auto s_type = ComponentType<ScreenManager>("ScreenManager")
                        .Method("ShowScreen", &ScreenManager::ShowScreen)
                        .Method("CloseScreen", &ScreenManager::CloseScreen)
                        .Method("ClearStack", &ScreenManager::ClearStack)
                        .Method("HideTopScreen", &ScreenManager::HideTopScreen);

void ShowExitDialog() {
    if (EUIManager* root = EUIManager::Instance())
        if (ExitDialog* dialog = root->ExitDialog.Get()) dialog->Show();
}

}  // namespace

// The two lists are updated independently. Registering one screen as "A" and then as "B" leaves
// both names leading to it, while NameOf answers only "B".
void ScreenManager::RegisterScreen(const std::string& name, UIScreen& screen) {
    const auto byName = std::find_if(m_Screens.begin(), m_Screens.end(), [&](const auto& e) { return e.first == name; });
    if (byName != m_Screens.end()) byName->second = &screen;
    else m_Screens.emplace_back(name, &screen);
    const auto byScreen = std::find_if(m_ScreensToNames.begin(), m_ScreensToNames.end(),
                                       [&](const auto& e) { return e.first.Get() == &screen; });
    if (byScreen != m_ScreensToNames.end()) byScreen->second = name;
    else m_ScreensToNames.emplace_back(&screen, name);
}

UIScreen* ScreenManager::GetScreen(const std::string& name) const {
    for (const auto& [registered, screen] : m_Screens)
        if (registered == name) return screen.Get();
    return nullptr;
}

std::string ScreenManager::NameOf(const UIScreen& screen) const {
    for (const auto& [registered, name] : m_ScreensToNames)
        if (registered.Get() == &screen) return name;
    return {};
}

UIScreen* ScreenManager::activeScreen() const {
    return m_ActiveScreens.empty() ? nullptr : m_ActiveScreens.back().Get();
}

void ScreenManager::ShowScreen(const std::string& name) {
    if (!m_activeScreenName.empty() && m_activeScreenName == name) return;
    // Taken before ClearStack can empty the stack. With two screens open, showing one of them
    // again leaves a depth of 2 here, so the map, which is covered already, is not disabled a
    // second time.
    const size_t depthBefore = m_ActiveScreens.size();
    UIScreen* screen = GetScreen(name);
    if (screen == nullptr) {
        Log::Error(E_LogGroup::Quill, "Screen with name [ " + name + " ] doesn't exist !!!");
        return;
    }
    if (screen->isEnabled()) {
        ClearStack();  // it is on the stack already: it is shown alone
    } else if (UIScreen* top = activeScreen()) {
        top->Hide();
    }
    // Set after the clearing, which empties it, so that showing this screen again does nothing.
    m_activeScreenName = name;
    m_ActiveScreens.emplace_back(screen);
    screen->Active();
    if (depthBefore == 0) {
        // The first screen over the map.
        if (MainBottom* bottom = MainBottom::Instance()) bottom->Show(false);
        if (CityManager* city = CityManager::Instance()) city->DisableInputAndIndicators();
        if (GuiMainMenu* menu = GuiMainMenu::Instance()) menu->HACK_disableInputForOneTick = false;
    }
}

void ScreenManager::CloseScreen() {
    if (m_ActiveScreens.empty()) return;
    // Copied before pop_back, which destroys the element in the vector.
    const Ref<UIScreen> closed = m_ActiveScreens.back();
    m_ActiveScreens.pop_back();
    if (UIScreen* screen = closed.Get()) screen->Deactive();
    // A screen destroyed while on the stack is skipped.
    while (!m_ActiveScreens.empty() && m_ActiveScreens.back().IsNull()) m_ActiveScreens.pop_back();
    if (UIScreen* top = activeScreen()) {
        // Active binds the back button to the new front screen's Close.
        top->Active();
        // Without this the name would still be that of the closed screen, and ShowScreen would
        // ignore a request to open it again.
        m_activeScreenName = NameOf(*top);
        return;
    }
    ReturnToMap();
}

// Pops from front to back and never calls ReturnToMap, so the map's bars and input stay as they
// are. ShowScreen depends on that when it replaces the whole stack.
void ScreenManager::ClearStack() {
    while (!m_ActiveScreens.empty()) {
        const Ref<UIScreen> popped = m_ActiveScreens.back();
        m_ActiveScreens.pop_back();
        // Each entry is off the stack before its Deactive runs, and a destroyed screen is simply
        // dropped.
        if (UIScreen* screen = popped.Get()) screen->Deactive();
    }
    m_activeScreenName.clear();
}

void ScreenManager::HideTopScreen() {
    if (UIScreen* top = activeScreen()) top->Hide();
}

void ScreenManager::ReturnToMap() {
    if (MainBottom* bottom = MainBottom::Instance()) bottom->Show(true);
    // Replaces the back button's action, which until now belonged to the screen in front.
    if (StatusBar* bar = StatusBar::Instance()) bar->ShowBackButton(true, &ShowExitDialog);
    if (CityManager* city = CityManager::Instance()) city->EnableInputAndIndicators();
    if (StatusBar* bar = StatusBar::Instance()) bar->Enable();
    m_activeScreenName.clear();
    if (EUIManager* root = EUIManager::Instance()) {
        root->ShowCityObjective(true);
        root->ShowFires(true);
    }
}

}  // namespace game
