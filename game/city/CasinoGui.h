#pragma once
// The casino's screen state between the casino (Casino) and its screens: whether the machine is
// busy, whether the player is out of chips and whether the buy-chips panel is wanted. It drives the
// engine-UI casino screen (EUICasino, EUIManager::casino) and holds the own-GUI casino layouts of
// the pivot "Casino" ("CasinoScreen" with its out-of-chips labels "OutOfChips1" and "OutOfChips2",
// and "SpecialReward"). Made by Casino::Init and owned by the casino; the current one is the
// current casino's, so it follows the casino's life with the city scene.
//
// While the player has chips the buy panel is hidden; when they run out during a spin the panel
// shows once the machine is idle.

#include <string>

#include "game/city/CityBaseScreen.h"
#include "game/foundation/Engine.h"

namespace game {

class EUICasino;
class GUIBase_Layout;
class GUIBase_Pivot;

class CasinoGui {
public:
    // The casino screen's state and its own-GUI layout "CasinoScreen".
    class MainHud : public CityBaseScreen {
    public:
        MainHud() : CityBaseScreen(CityScreen::CasinoMain) {}
        void Hide() override;

        // `busy` kept, then the busy state applied.
        void SetBusy(bool busy);
        // The out-of-chips state: the own-GUI labels, the buy panel wanted (shown once idle) or
        // hidden, and the engine-UI note.
        void OutOfChips(bool out);
        // The buy button hidden while the player has fewer than 5 gold.
        void RefreshChipsBuyState();
        // The own-GUI layout's controls off (`disable`) or on.
        void DisableControls(bool disable);
        // The spin button disabled while out of chips or busy; when idle the wanted buy panel shows.
        void ApplyBusyState();

        bool m_Busy = false;
        bool m_OutOfChips = false;
        bool m_BuyChipsShouldBeVisible = false;
        Ref<GUIBase_Layout> m_Dialog;
        Vector3 m_OrigPos{};
    };

    // The own-GUI layout "SpecialReward".
    class SpecialRewardDlg : public CityBaseScreen {
    public:
        SpecialRewardDlg() : CityBaseScreen(CityScreen::CasinoSpecialReward) {}
        void Hide() override;

        Ref<GUIBase_Layout> m_Dialog;
        Vector3 m_OrigPos{};
    };

    // The current casino's screen state; null without a casino or before its Init.
    static CasinoGui* Instance();

    // Finds the pivot "Casino" and its two layouts (a missing one is reported by name; the
    // engine-UI screen works without them).
    void Init();

    // The engine-UI casino screen with the jackpot prize.
    void ShowMainHud(int jackpotName, int jackpotAmount, const std::string& jackpotImage);
    // The closing casino: the own-GUI casino layout hidden with its buy panel.
    void HideMainHud();
    // The prize dialog with the prize.
    void ShowSpecialReward(int name, int amount, const std::string& image);
    // The prize was taken: the own-GUI prize layout hidden.
    void HideSpecialReward();

    void OutOfChips(bool out) { m_MainHud.OutOfChips(out); }
    void RefreshChipsBuyState() { m_MainHud.RefreshChipsBuyState(); }
    void SetBusy(bool busy) { m_MainHud.SetBusy(busy); }
    void DisableHudControls(bool disable) { m_MainHud.DisableControls(disable); }

    // The engine-UI casino screen of the loaded city; null when it has none.
    static EUICasino* Screen();

    MainHud m_MainHud;
    SpecialRewardDlg m_SpecialReward;
    Ref<GUIBase_Pivot> m_Pivot;
};

}  // namespace game
