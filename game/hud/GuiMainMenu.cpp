/*
 * Runs the city's screens and popups as a stack on top of the map. Start registers them by name,
 * the first LateUpdate initialises them, and later passes update the visible ones and turn Escape
 * into Back. ShowScreen and ShowPopup both check the name, note the stack depth, change the stack
 * and hand the old depth to AfterOpen, which suspends the map when the stack was empty before.
 * Back is the counterpart that resumes it.
 */
#include "game/hud/GuiMainMenu.h"

#include "game/gui/BasePopupScreen.h"
#include "game/gui/GuiBankScreen.h"
#include "game/gui/GuiEquipMenu.h"
#include "game/gui/GuiExitConfirm.h"
#include "game/gui/GuiOkDialog.h"
#include "game/gui/GuiShopBuyPopup.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/GuiShopMessageBox.h"
#include "game/gui/GuiShopNotFundsPopup.h"
#include "game/gui/GuiShopUpgradePopup.h"
#include "game/hud/GuiNewsScreen.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiMainMenu>("GuiMainMenu");

}  // namespace

GuiMainMenu* GuiMainMenu::Instance() {
    return s_Instance.Get();
}

void GuiMainMenu::Awake() {
    s_Instance = this;
}

void GuiMainMenu::OnDestroy() {
    // Clears the pointer only while it still names this object, so a menu that woke later and took
    // the place over is not lost.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

// Registration has to be complete before the first LateUpdate, because the screens are initialised
// there in one go and just once.
void GuiMainMenu::Start() {
    _RegisterScreen("OkDialog", &Owner().AddComponent<GuiOkDialog>());
    GuiNewsScreen& news = Owner().AddComponent<GuiNewsScreen>();
    m_GuiNewsScreen = &news;
    _RegisterScreen("NewsScreen", &news);
    _RegisterScreen("ExitConfirm", &Owner().AddComponent<GuiExitConfirm>());
    _RegisterScreen("Equip", &Owner().AddComponent<GuiEquipMenu>());
    RegisterShopScreens();
    RegisterBank();
}

void GuiMainMenu::LateUpdate() {
    // Initialising takes a pass of its own: no screen is updated and no key is read in it.
    if (!m_IsInitialized) {
        _InitScreens(this);
        m_IsInitialized = true;
        return;
    }
    _UpdateVisibleScreens();
    // With nothing open Escape is left alone; otherwise Back would run the resume callback for a
    // map that was not suspended. The visible screens are updated before this test and the one
    // below, so a pass that skips input still updates them.
    if (screenStackDepth() == 0) return;
    if (HACK_disableInputForOneTick) {
        HACK_disableInputForOneTick = false;
        return;
    }
    MenuCtrl.Update();
    if (MenuCtrl.PressedBack()) Back();
}

void GuiMainMenu::RegisterShopScreens() {
    GuiShopMenu* shop = GuiShopMenu::Instance();
    if (shop == nullptr) {
        // A GUI scene without the shop (the front end's) carries none of its popups either.
        PlatformLog::Info("GuiMainMenu::RegisterShopScreens(): the GUI scene holds no shop screen (GuiShopMenu); "
                          "\"Shop\" and its popups are not registered");
        return;
    }
    _RegisterScreen("Shop", shop);
    _RegisterScreen("ShopBuyPopup", &Owner().AddComponent<GuiShopBuyPopup>());
    _RegisterScreen("ShopUpgradePopup", &Owner().AddComponent<GuiShopUpgradePopup>());
    // Placed in the GUI scene beside the shop, with its tile template.
    if (GuiShopNotFundsPopup* notFunds = GuiShopNotFundsPopup::Instance())
        _RegisterScreen("NotFundsPopup", notFunds);
    else
        PlatformLog::Error("GuiMainMenu::RegisterShopScreens(): the GUI scene holds no missing-funds popup "
                           "(GuiShopNotFundsPopup); \"NotFundsPopup\" is not registered and a short purchase opens nothing");
    _RegisterScreen("ShopMessageBox", &Owner().AddComponent<GuiShopMessageBox>());
}

void GuiMainMenu::RegisterBank() {
    // The bank placed in the GUI scene carries the pages' ids; a GUI scene without it (the front
    // end's) has no bank layout either.
    GuiBankScreen* bank = GuiBankScreen::Instance();
    if (bank == nullptr) {
        PlatformLog::Info("GuiMainMenu::RegisterBank(): the GUI scene holds no bank (GuiBankScreen); \"Bank\" is "
                          "not registered");
        return;
    }
    _RegisterScreen("Bank", bank);
}

bool GuiMainMenu::Known(const std::string& name) const {
    if (FindScreen(name) != nullptr) return true;
    PlatformLog::Error("Screen with name [ " + name + " ] doesn't exist !!!");
    return false;
}

// Acts only on the step from an empty stack to a filled one. From 1 to 2 the map is already
// suspended, and from 0 to 0 the screen did not open, so suspending would leave the map stuck with
// nothing to close.
void GuiMainMenu::AfterOpen(int depthBefore) {
    if (depthBefore != 0 || screenStackDepth() == 0) return;
    if (m_OnCityMapSuspend) m_OnCityMapSuspend();
    HACK_disableInputForOneTick = true;
}

void GuiMainMenu::ShowScreen(const std::string& inScreenName, bool inClearStack) {
    if (activeScreenName() == inScreenName) return;
    if (!Known(inScreenName)) return;
    // Read before the stack is cleared: replacing two stacked screens passes 2, not 0, so the map
    // is not suspended a second time.
    const int depth = screenStackDepth();
    if (inClearStack)
        _ClearStack();
    else
        _HideTopScreen();
    _ShowScreen(inScreenName);
    AfterOpen(depth);
}

void GuiMainMenu::ShowPopup(const std::string& inPopupName, const std::string& inCaption,
                            const std::string& inText, PopupHandler inHandler) {
    if (activeScreenName() == inPopupName) return;
    if (!Known(inPopupName)) return;
    const int depth = screenStackDepth();
    // The screen under a popup is disabled, where ShowScreen hides it.
    _DisableTopScreen();
    _ShowScreen(inPopupName);
    // The caption, text and handler are set only once the popup is really on top. A registered
    // screen that is not a BasePopupScreen still opens, but these three are dropped.
    if (activeScreenName() == inPopupName)
        if (auto* popup = dynamic_cast<BasePopupScreen*>(activeScreen())) {
            popup->SetCaption(inCaption);
            popup->SetText(inText);
            popup->SetHandler(std::move(inHandler));
        }
    AfterOpen(depth);
}

// From depth 2 one screen goes and the map stays suspended; from depth 1 the stack is emptied
// first and then the map resumes.
void GuiMainMenu::Back() {
    if (screenStackDepth() > 1) {
        _Back();
        return;
    }
    _ClearStack();
    if (m_OnCityMapResume) m_OnCityMapResume();
}

// No command is handled at this level; whatever arrives is logged and changes nothing.
void GuiMainMenu::DoCommand(const std::string& inCommand) {
    PlatformLog::Error("Unknown command " + inCommand);
}

void GuiMainMenu::Exit() {
    PlatformLog::Info("Quiting application");
    Application::Quit();
}

bool GuiMainMenu::IsScreenActive(const std::string& screenName) const {
    return activeScreenName() == screenName;
}

bool GuiMainMenu::AnyUnreadNews() const {
    const GuiNewsScreen* news = m_GuiNewsScreen.Get();
    return news != nullptr && news->AnyUnreadNews();
}

GuiNewsScreen* GuiMainMenu::NewsScreen() const {
    return m_GuiNewsScreen.Get();
}

}  // namespace game
