/*
 * Passes the casino's state on to two sets of screens: the engine-UI screen, looked up afresh
 * through EUIManager on each call, and the own-GUI layouts, which Init finds once. A missing
 * screen or layout is skipped at each step, so one UI can run without the other. The busy and
 * out-of-chips flags are kept here and combined in ApplyBusyState, which runs on each busy change
 * and when chips run out. Init also records the layout positions that the Hide methods restore.
 */
#include "game/city/CasinoGui.h"

#include "game/city/Casino.h"
#include "game/city/CasinoRewardDialog.h"
#include "game/city/EUICasino.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

constexpr const char* kPivot = "Casino";
constexpr const char* kMainLayout = "CasinoScreen";
constexpr const char* kRewardLayout = "SpecialReward";
constexpr const char* kOutOfChipsLabels[] = {"OutOfChips1", "OutOfChips2"};
// Must stay equal to Casino::kChipPackGold, the price of the purchase itself; otherwise the buy
// button's state and the price drift apart.
constexpr int kChipPackGold = 5;  // gold a purchase costs

// Accepts null, which is what m_Dialog.Get() gives when Init found no layout. Hiding comes before
// the move, so the jump back to the recorded position is not seen.
void HideLayout(GUIBase_Layout* layout, const Vector3& origPos) {
    if (layout == nullptr) return;
    layout->ShowImmediate(false, false);
    layout->GetTransform().SetLocalPosition(origPos);
}

}  // namespace

// Resolved through the casino each time instead of being stored, so no pointer outlives the casino
// that owns the state.
CasinoGui* CasinoGui::Instance() {
    Casino* casino = Casino::Instance();
    return casino != nullptr ? casino->casinoGui() : nullptr;
}

EUICasino* CasinoGui::Screen() {
    EUIManager* root = EUIManager::Instance();
    return root != nullptr ? root->casino.Get() : nullptr;
}

void CasinoGui::Init() {
    // Without an own GUI (a city built without its GUI manager) there is nothing to look up.
    const QVGuiManager* gui = QVGuiManager::Instance();
    if (gui == nullptr) return;
    m_Pivot = gui->GetPivot(kPivot);
    GUIBase_Pivot* pivot = m_Pivot.Get();
    if (pivot == nullptr) return;
    m_MainHud.m_Dialog = pivot->GetLayout(kMainLayout);
    m_SpecialReward.m_Dialog = pivot->GetLayout(kRewardLayout);
    if (GUIBase_Layout* main = m_MainHud.m_Dialog.Get()) {
        // Recorded before anything here moves the layout; a later reading could make a shifted
        // position the one Hide returns to.
        m_MainHud.m_OrigPos = main->GetTransform().LocalPosition();
        for (const char* label : kOutOfChipsLabels) main->GetWidget(label);  // reported when missing
    } else {
        Log::Error(E_LogGroup::Quill, std::string("CasinoGui::Init(): the pivot '") + kPivot + "' has no layout '" +
                                          kMainLayout + "'; the out-of-chips labels stay hidden");
    }
    if (GUIBase_Layout* reward = m_SpecialReward.m_Dialog.Get()) {
        m_SpecialReward.m_OrigPos = reward->GetTransform().LocalPosition();
    } else {
        Log::Error(E_LogGroup::Quill, std::string("CasinoGui::Init(): the pivot '") + kPivot + "' has no layout '" +
                                          kRewardLayout + "'; the prize shows on the engine UI alone");
    }
}

void CasinoGui::ShowMainHud(int jackpotName, int jackpotAmount, const std::string& jackpotImage) {
    if (EUICasino* screen = Screen()) screen->Show(jackpotName, jackpotAmount, jackpotImage);
}

void CasinoGui::HideMainHud() {
    m_MainHud.Hide();
}

void CasinoGui::ShowSpecialReward(int name, int amount, const std::string& image) {
    if (EUICasino* screen = Screen())
        if (CasinoRewardDialog* dialog = screen->RewardDialog.Get()) dialog->Show(name, amount, image);
}

void CasinoGui::HideSpecialReward() {
    m_SpecialReward.Hide();
}

// ----- The casino screen's state --------------------------------------------------------------

void CasinoGui::MainHud::Hide() {
    CityBaseScreen::Hide();
    if (EUICasino* screen = CasinoGui::Screen()) screen->HideBuyChips();
    HideLayout(m_Dialog.Get(), m_OrigPos);
}

// Needs both flags up to date before it runs. It only ever shows the buy panel; taking it away is
// left to OutOfChips(false) and Hide.
void CasinoGui::MainHud::ApplyBusyState() {
    EUICasino* screen = CasinoGui::Screen();
    if (screen == nullptr) return;
    screen->SetSpinBtnDisabled(m_OutOfChips || m_Busy);
    if (!m_Busy && m_BuyChipsShouldBeVisible) screen->ShowBuyChips();
}

void CasinoGui::MainHud::SetBusy(bool busy) {
    m_Busy = busy;
    ApplyBusyState();
}

// If the last chip goes into a spin, OutOfChips(true) disables the spin button at once but only
// marks the panel as wanted while m_Busy is set. The later SetBusy(false) then brings the panel
// up.
void CasinoGui::MainHud::OutOfChips(bool out) {
    m_OutOfChips = out;
    if (GUIBase_Layout* layout = m_Dialog.Get())
        for (const char* name : kOutOfChipsLabels)
            if (GUIBase_Widget* label = layout->GetWidget(name, false)) label->ShowImmediate(out, true);
    // Set before ApplyBusyState, which reads it: when the machine is already idle, that call is
    // what shows the panel.
    m_BuyChipsShouldBeVisible = out;
    if (out) {
        ApplyBusyState();
    } else if (EUICasino* screen = CasinoGui::Screen()) {
        screen->HideBuyChips();
    }
    if (EUICasino* screen = CasinoGui::Screen()) screen->ShowOutOfChips(out);
}

// Without a game the gold counts as 0, so the button is disabled. With 4 gold it is disabled, with
// 5 enabled.
void CasinoGui::MainHud::RefreshChipsBuyState() {
    const Game* game = Game::Instance();
    const int gold = game != nullptr ? game->PlayerPersistentInfo().gold() : 0;
    if (EUICasino* screen = CasinoGui::Screen()) screen->SetBuyBtnDisabled(gold < kChipPackGold);
}

// Reaches the own-GUI layout only; the engine-UI buttons have their own setters.
void CasinoGui::MainHud::DisableControls(bool disable) {
    if (GUIBase_Layout* layout = m_Dialog.Get()) layout->EnableControls(!disable);
}

void CasinoGui::SpecialRewardDlg::Hide() {
    CityBaseScreen::Hide();
    HideLayout(m_Dialog.Get(), m_OrigPos);
}

}  // namespace game
