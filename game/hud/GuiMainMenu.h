#pragma once
// The city map's own-GUI menu host (one per city GUI scene), reached through Instance(). It makes
// the city's own-GUI screens and popups on its object, registers them by name and runs them as a
// stack: Escape goes back one screen (except in the first after-frame pass after a screen opened
// on an empty stack, so the key press that opened it does not close it), opening the first screen
// suspends the city map and closing the last resumes it (through the callbacks the city installs).
//
// Registered now: "OkDialog", "NewsScreen", "ExitConfirm", the loadout "Equip", the shop "Shop"
// (the GuiShopMenu placed in the GUI scene) and its popups "ShopBuyPopup", "ShopUpgradePopup",
// "NotFundsPopup" (the GuiShopNotFundsPopup placed in the GUI scene) and "ShopMessageBox", and the
// bank "Bank" (the GuiBankScreen placed in the GUI scene). A GUI scene without the shop or the
// bank gets none of their names; opening a name not registered is refused with the stack left as
// it was.
//
// Level data: {"type": "GuiMainMenu"} on an object of the city's GUI scene.

#include <functional>
#include <string>

#include "game/gui/BaseMenu.h"
#include "game/gui/GuiBaseUtils.h"

namespace game {

class GuiNewsScreen;

class GuiMainMenu : public BaseMenu {
public:
    using MenuDelegate = std::function<void()>;

    // Set by the city controller to its map-suspend and map-resume operations.
    static inline MenuDelegate m_OnCityMapResume;
    static inline MenuDelegate m_OnCityMapSuspend;

    bool HACK_disableInputForOneTick = false;  // the next after-frame pass reads no input

    static GuiMainMenu* Instance();

    void Awake() override;
    // Makes and registers the screens.
    void Start() override;
    void OnDestroy() override;
    // The first pass initialises the screens; later ones update them and read Escape.
    void LateUpdate() override;

    // ----- IScreenOwner -----
    // A name not registered is refused before the stack changes (the city stays usable).
    void ShowScreen(const std::string& inScreenName, bool inClearStack) override;
    void ShowPopup(const std::string& inPopupName, const std::string& inCaption, const std::string& inText,
                   PopupHandler inHandler) override;
    void Back() override;
    void DoCommand(const std::string& inCommand) override;
    void Exit() override;

    bool IsScreenActive(const std::string& screenName) const;
    // With two or more screens stacked: pops the top one, uncovering the one below.
    void RemoveTopFromStackHack() { _Back(); }
    bool AnyUnreadNews() const;

    bool IsInitialized() const { return m_IsInitialized; }
    GuiNewsScreen* NewsScreen() const;

private:
    // Whether `name` is registered; logs the refusal when not.
    bool Known(const std::string& name) const;
    void AfterOpen(int depthBefore);
    // The shop screen placed in the GUI scene and the shop's popups added here; a scene without
    // a shop screen gets neither.
    void RegisterShopScreens();
    // The bank placed in the GUI scene; none without one.
    void RegisterBank();

    static inline Ref<GuiMainMenu> s_Instance;
    bool m_IsInitialized = false;
    Ref<GuiNewsScreen> m_GuiNewsScreen;
    MenuController MenuCtrl;
};

}  // namespace game
