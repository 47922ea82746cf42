/*
 * Connects a city screen to its ScreenManager. Show() finds the manager, registers the screen
 * under its name and asks for it to be shown, while Active, Hide and Deactive switch the object
 * and the two state flags to match its place on the stack.
 */
#include "game/gui/UIScreen.h"

#include "engine/ui/Guid.h"
#include "game/city/CityManager.h"
#include "game/city/StatusBar.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ScreenManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<UIScreen>("UIScreen")
                        .Field("screenName", &UIScreen::screenName)
                        .Method("Show", &UIScreen::Show)
                        .Method("Close", &UIScreen::Close);

}  // namespace

// Pure virtual in the header, yet it needs this definition because the destructor of a derived
// class calls it.
UIScreen::~UIScreen() = default;

void UIScreen::Show() {
    if (screenManager.IsNull()) {
        EUIManager* root = EUIManager::Instance();
        ScreenManager* manager = root != nullptr ? root->GetScreenManager() : nullptr;
        if (manager == nullptr) {
            Log::Error(E_LogGroup::Quill, "UIScreen::Show(): no city screen root with a ScreenManager; '" +
                                              Owner().Name() + "' is not shown");
            return;
        }
        screenManager = manager;
    }
    // Registers only when the manager does not already hold this screen under its name, so showing
    // it again does not register it twice.
    if (screenName.empty() || screenManager->GetScreen(screenName) != this) {
        if (screenName.empty()) screenName = engine::Guid::NewGuid().ToString();
        screenManager->RegisterScreen(screenName, *this);
    }
    screenManager->ShowScreen(screenName);
}

void UIScreen::Active() {
    if (CityManager* city = CityManager::Instance()) city->DisableInputAndIndicators();
    StatusBar* bar = StatusBar::Instance();
    if (bar != nullptr) bar->Disable();
    Owner().SetActive(true);
    m_isEnabled = true;
    m_isVisible = true;
    if (bar != nullptr) {
        // The callback keeps a Ref instead of this, because the press may come after the screen is
        // gone; Get() is tested at that moment.
        Ref<UIScreen> self = this;
        bar->ShowBackButton(true, [self] {
            if (UIScreen* screen = self.Get()) screen->Close();
        });
    }
    if (EUIManager* root = EUIManager::Instance()) root->ShowFires(false);
}

void UIScreen::Deactive() {
    Owner().SetActive(false);
    m_isEnabled = false;
    m_isVisible = false;
}

void UIScreen::Close() {
    if (ScreenManager* manager = screenManager.Get()) manager->CloseScreen();
}

// m_isEnabled stays true, which tells a covered screen from one taken off the stack.
void UIScreen::Hide() {
    Owner().SetActive(false);
    m_isVisible = false;
}

}  // namespace game
