/*
 * Drives a small menu and records what happens in it as strings. The host registers its screens in
 * Start, initialises them in its first LateUpdate, and from then on polls input, handles back and
 * updates the visible screens. Button, strip and popup callbacks of the main screen go through
 * Note into the host's actions, so the order of that list is the order of events. A popup's result
 * returns through the handler given to ShowPopup.
 */
#include "TestMenu.h"

#include "game/gui/BasePopupScreen.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Number.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GuiExitConfirm.h"
#include "game/gui/GuiOkDialog.h"
#include "game/gui/QVGuiManager.h"

namespace test {

namespace {

const auto s_host = engine::ComponentType<TestMenuHost>("TestMenuHost");
const auto s_main = engine::ComponentType<TestMainScreen>("TestMainScreen");

const char* ResultName(game::E_PopupResultCode result) {
    switch (result) {
        case game::E_PopupResultCode::Ok:
            return "Ok";
        case game::E_PopupResultCode::Cancel:
            return "Cancel";
        case game::E_PopupResultCode::Success:
            return "Success";
        case game::E_PopupResultCode::Failed:
            return "Failed";
    }
    // Reached for a value outside the four cases, so the noted action then ends in "?".
    return "?";
}

}  // namespace

// ----- Host -----

void TestMenuHost::Start() {
    // The screens are added to the host's own object; Note depends on this, as it finds the host
    // with GetComponent.
    _RegisterScreen("Main", &Owner().AddComponent<TestMainScreen>());
    _RegisterScreen("ExitConfirm", &Owner().AddComponent<game::GuiExitConfirm>());
    _RegisterScreen("OkDialog", &Owner().AddComponent<game::GuiOkDialog>());
}

void TestMenuHost::LateUpdate() {
    if (!m_Initialised) {
        // After the first frame: the GUI tree exists, so the screens find their widgets.
        m_Initialised = true;
        _InitScreens(this);
        ShowScreen("Main", false);
        // The first pass ends here, so input is polled from the second pass on.
        return;
    }
    MenuCtrl.Update();
    // Back runs before the update, so the screens are updated with the stack as back left it.
    if (MenuCtrl.PressedBack()) Back();
    _UpdateVisibleScreens();
}

void TestMenuHost::Back() {
    // Written before _Back, so "back" precedes any entry that closing a screen adds.
    actions.push_back("back");
    _Back();
}

void TestMenuHost::ShowScreen(const std::string& inScreenName, bool inClearStack) {
    // Asking for the screen already on top changes nothing, even with inClearStack set.
    if (activeScreenName() == inScreenName) return;
    if (inClearStack) {
        _ClearStack();
    } else {
        _HideTopScreen();
    }
    _ShowScreen(inScreenName);
}

void TestMenuHost::ShowPopup(const std::string& inPopupName, const std::string& inCaption, const std::string& inText,
                             game::PopupHandler inHandler) {
    if (activeScreenName() == inPopupName) return;
    // The screen below is disabled, not hidden as in ShowScreen.
    _DisableTopScreen();
    _ShowScreen(inPopupName);
    // If the popup did not come to the top, the caption, text and handler must not go to another
    // popup that is active.
    if (activeScreenName() != inPopupName) return;
    if (auto* popup = dynamic_cast<game::BasePopupScreen*>(activeScreen())) {
        popup->SetCaption(inCaption);
        popup->SetText(inText);
        popup->SetHandler(std::move(inHandler));
    }
}

// ----- Main screen -----

void TestMainScreen::Note(const std::string& action) {
    if (auto* host = GetComponent<TestMenuHost>()) host->actions.push_back(action);
}

void TestMainScreen::OnGUI_Init() {
    m_Pivot = GetPivot("MainMenu");
    m_Layout = GetLayout("MainMenu", "MainMenu_Layout");
    PrepareButton(m_Layout.Get(), "Info_Button", nullptr, [this](game::GUIBase_Widget*) {
        Note("info");
        OwnerMenu()->ShowPopup("OkDialog", "Information", "Five items on the strip",
                               [this](game::BasePopupScreen*, game::E_PopupResultCode r) {
                                   // Runs after the button callback has noted "info", so the list
                                   // reads "info", then for example "OkDialog:Ok". It captures the
                                   // screen, which must outlive the handler.
                                   Note(std::string("OkDialog:") + ResultName(r));
                               });
    });
    PrepareButton(m_Layout.Get(), "Exit_Button", nullptr, [this](game::GUIBase_Widget*) {
        Note("exit");
        OwnerMenu()->ShowPopup("ExitConfirm", "Quit", "Quit the test menu?",
                               [this](game::BasePopupScreen*, game::E_PopupResultCode r) {
                                   Note(std::string("ExitConfirm:") + ResultName(r));
                               });
    });
    PrepareButton(m_Layout.Get(), "Play_Button", nullptr, [this](game::GUIBase_Widget*) { Note("play"); });
    m_Gold = GetWidget(m_Layout.Get(), "Gold_Number")->GetComponent<game::GUIBase_Number>();

    game::GUIBase_Layout* stripLayout = GetLayout("Strip_Background", "Strip_Layout");
    GetPivot("Strip_Pivot");
    m_Strip.InitGui(stripLayout, game::QVGuiManager::Instance()->GetPivot("Strip_Pivot"));
    game::GUIBase_Layout* tiles = GetLayout("Strip_Pivot", "Tiles_Layout");
    for (int i = 0; i < kTiles; ++i) {
        const std::string name = "Tile" + std::to_string(i);
        // Pairs the value "item0" with the widget Tile0, and so on up to "item4".
        m_Strip.AddItem("item" + std::to_string(i), GetWidget(tiles, name), nullptr);
    }
    // Set after the items are added, so filling the strip notes nothing. A change to no selection
    // is not noted either.
    m_Strip.m_OnSelectionChange = [this] {
        if (m_Strip.HasSelection()) Note("selected:" + m_Strip.GetSelectedItem());
    };
    SetInitialized(true);
}

void TestMainScreen::OnGUI_Show() {
    game::QVGuiManager::Instance()->ShowPivot(m_Pivot.Get(), true);
    if (game::GUIBase_Number* gold = m_Gold.Get()) gold->SetNumber(kGold, kGoldMax);
    m_Strip.Show();
}

void TestMainScreen::OnGUI_Hide() {
    game::QVGuiManager::Instance()->ShowPivot(m_Pivot.Get(), false);
    // The strip was set up on Strip_Pivot, not on the MainMenu pivot, so it needs a call of its
    // own.
    m_Strip.Hide();
}

void TestMainScreen::OnGUI_Enable() {
    if (game::GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(true);
}

void TestMainScreen::OnGUI_Disable() {
    if (game::GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(false);
}

void TestMainScreen::OnGUI_Update() {
    // The strip takes no touches while a popup covers the screen.
    if (isEnabled()) m_Strip.Update();
}

}  // namespace test
