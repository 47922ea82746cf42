/*
 * Runs a screen with two tables and two popups, each set up in OnGUI_Init from a pivot and layouts
 * looked up by name. The screen switches tables by hiding one view, showing the other and
 * recording it in m_ActiveView, which later updates, hides and shows go by. The popups answer
 * through Close: one sends a friend request first, the other stores the chosen name first. Button
 * handlers hold a Ref to their screen and do nothing once it is gone.
 */
#include "game/online/FriendsScreen.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/IScreenOwner.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVScreenInitException.h"
#include "game/online/AccountText.h"
#include "game/online/CloudMailbox.h"
#include "game/online/FriendList.h"
#include "game/online/FriendListView.h"
#include "game/online/GameCloudManager.h"

namespace game {
namespace {

const auto s_screen = ComponentType<FriendsScreen>("FriendsScreen");
const auto s_newFriend = ComponentType<NewFriendDialog>("NewFriendDialog");
const auto s_selectFriend = ComponentType<SelectFriendDialog>("SelectFriendDialog");

// The layout's "Table" and the GUIBase_List it carries.
GUIBase_List& TableList(const BaseMenuScreen&, GUIBase_Widget* table, const char* where) {
    GUIBase_List* list = table->Owner().GetComponent<GUIBase_List>();
    // Throwing here ends OnGUI_Init before SetInitialized(true), so a screen without its table
    // does not count as initialised.
    if (list == nullptr) throw QVScreenInitException(std::string(where) + ": \"Table\" carries no GUIBase_List");
    return *list;
}

void SetWhiteAndEnabled(GUIBase_Button* button) {
    if (button == nullptr) return;
    button->SetDisabled(false);
    if (GUIBase_Widget* w = button->Widget()) w->m_Color = Color::White();
}

}  // namespace

// ----- FriendsScreen -----------------------------------------------------------------------------

FriendListView* FriendsScreen::friendsView() const {
    return m_FriendsView.Get();
}
PendingFriendListView* FriendsScreen::pendingView() const {
    return m_PendingFriendsView.Get();
}
BaseListView* FriendsScreen::activeView() const {
    return m_ActiveView.Get();
}

void FriendsScreen::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_ScreenLayout.Get();
    const Ref<FriendsScreen> self = this;
    m_ActiveButton = PrepareButton(layout, "Active_Button", nullptr, [self](GUIBase_Widget*) {
        if (FriendsScreen* screen = self.Get()) screen->ShowFriendsTable();
    });
    m_PendingButton = PrepareButton(layout, "Pending_Button", nullptr, [self](GUIBase_Widget*) {
        if (FriendsScreen* screen = self.Get()) screen->ShowPendingTable();
    });
    // One pair of paging buttons serves both tables. They get no handler here; they are handed to
    // each view below.
    GUIBase_Button* prev = PrepareButton(layout, "Prev_Button", nullptr, nullptr);
    GUIBase_Button* next = PrepareButton(layout, "Next_Button", nullptr, nullptr);
    prev->autoColorLabels = true;
    next->autoColorLabels = true;

    GUIBase_Layout* active = GetLayout(kPivot, kActiveLayout);
    GUIBase_List& activeList = TableList(*this, GetWidget(active, "Table"), "FriendsScreen::OnGUI_Init()");
    GUIBase_Layout* pending = GetLayout(kPivot, kPendingLayout);
    GUIBase_List& pendingList = TableList(*this, GetWidget(pending, "Table"), "FriendsScreen::OnGUI_Init()");
    PrepareButton(layout, "AddFriend_Button", nullptr, [self](GUIBase_Widget*) {
        if (FriendsScreen* screen = self.Get()) screen->OnAddFriend();
    });

    // The views are made once; a second initialisation (the scene's GUI found again) reuses them.
    FriendListView* friends = m_FriendsView.Get();
    if (friends == nullptr) m_FriendsView = friends = &Owner().AddComponent<FriendListView>();
    // Runs on each initialisation, for a reused view too, because the layout, buttons and list
    // have just been looked up afresh.
    friends->SetView(active, prev, next);
    friends->InitGuiLines(activeList);
    PendingFriendListView* pendingView = m_PendingFriendsView.Get();
    if (pendingView == nullptr) m_PendingFriendsView = pendingView = &Owner().AddComponent<PendingFriendListView>();
    pendingView->GUIView_Init(pending, pendingList, prev, next);
    SetInitialized(true);
}

void FriendsScreen::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_ScreenPivot.Get(), true);
    // No active view means the first show, which opens the friends table; afterwards the table
    // left open last time returns. Going through the Show methods also makes the view listen
    // again, since OnGUI_Hide stopped that.
    if (m_ActiveView.Get() == nullptr || m_ActiveView.Get() == m_FriendsView.Get())
        ShowFriendsTable();
    else
        ShowPendingTable();
    if (FriendList* list = GameCloudManager::friendList()) list->RetriveFriendListFromCloud(false);
    if (CloudMailbox* mailbox = GameCloudManager::mailbox()) mailbox->FetchMessages(false);
}

void FriendsScreen::ShowFriendsTable() {
    // The other table is hidden before this one is shown, so the two views do not both listen or
    // both work the shared paging buttons.
    if (PendingFriendListView* pending = m_PendingFriendsView.Get()) pending->GUIView_Hide();
    if (FriendListView* friends = m_FriendsView.Get()) friends->GUIView_Show();
    m_ActiveView = m_FriendsView.Get();
    // Reads m_ActiveView, so the assignment has to come first.
    MarkTab();
}

void FriendsScreen::MarkTab() {
    // One comparison drives both tabs, so they are always set to opposite states: with the pending
    // table active it is false, Active_Button comes up and Pending_Button goes down.
    const bool friends = m_ActiveView.Get() == m_FriendsView.Get();
    if (GUIBase_Button* tab = m_ActiveButton.Get()) tab->ForceDownStatus(friends);
    if (GUIBase_Button* tab = m_PendingButton.Get()) tab->ForceDownStatus(!friends);
}

void FriendsScreen::ShowPendingTable() {
    if (FriendListView* friends = m_FriendsView.Get()) friends->GUIView_Hide();
    if (PendingFriendListView* pending = m_PendingFriendsView.Get()) pending->GUIView_Show();
    m_ActiveView = m_PendingFriendsView.Get();
    MarkTab();
    // Asks for the list on every switch to this table, including the one after a request was sent,
    // whereas ShowFriendsTable shows what is already there.
    if (FriendList* list = GameCloudManager::friendList()) list->RetriveFriendListFromCloud(false);
}

void FriendsScreen::OnGUI_Update() {
    if (BaseListView* view = m_ActiveView.Get()) view->GUIView_Update();
}

void FriendsScreen::OnGUI_Hide() {
    // The table shown stays the one to show again, but stops listening while the screen is away.
    if (BaseListView* view = m_ActiveView.Get()) view->GUIView_Hide();
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_ScreenPivot.Get(), false);
}

void FriendsScreen::OnGUI_Disable() {
    // Only the pivot's controls are switched. The table is not hidden, so change events still
    // reach it while the screen is disabled.
    if (GUIBase_Pivot* pivot = m_ScreenPivot.Get()) pivot->EnableControls(false);
}

void FriendsScreen::OnGUI_Enable() {
    if (GUIBase_Pivot* pivot = m_ScreenPivot.Get()) pivot->EnableControls(true);
}

void FriendsScreen::OnAddFriend() {
    IScreenOwner* owner = OwnerMenu();
    if (owner == nullptr) return;
    const Ref<FriendsScreen> self = this;
    // The popup answers Ok from OnOk only when a name was typed, so closing it empty leaves the
    // current table in place.
    owner->ShowPopup("NewFriend", "", "", [self](BasePopupScreen*, E_PopupResultCode result) {
        if (FriendsScreen* screen = self.Get(); screen != nullptr && result == E_PopupResultCode::Ok)
            screen->ShowPendingTable();
    });
}

// ----- NewFriendDialog ---------------------------------------------------------------------------

void NewFriendDialog::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    m_OKButton = PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr, nullptr);
    m_NameButton = PrepareButton(m_ScreenLayout.Get(), "Username_Button", nullptr, nullptr);
    SetInitialized(true);
}

void NewFriendDialog::OnGUI_Show() {
    BasePopupScreen::OnGUI_Show();
    // Each show starts from an empty name and rewrites the button to match; OnOk would treat a
    // leftover name as typed.
    m_FriendName.clear();
    if (GUIBase_Button* name = m_NameButton.Get()) name->SetNewText(m_FriendName);
    const Ref<NewFriendDialog> self = this;
    // Acts on a release over the button only, as every button of the menu screens.
    const auto releaseInside = [](GUIBase_Widget* w) {
        // A widget that is null or carries no button counts as released inside, so the action goes
        // ahead; only a button can veto it.
        const auto* b = w != nullptr ? w->Owner().GetComponent<GUIBase_Button>() : nullptr;
        return b == nullptr || b->IsReleaseInside();
    };
    if (GUIBase_Button* ok = m_OKButton.Get())
        ok->RegisterReleaseDelegate2([self, releaseInside](GUIBase_Widget* w) {
            if (NewFriendDialog* popup = self.Get(); popup != nullptr && releaseInside(w)) popup->OnOk();
        });
    if (GUIBase_Button* name = m_NameButton.Get())
        name->RegisterReleaseDelegate2([self, releaseInside](GUIBase_Widget* w) {
            if (NewFriendDialog* popup = self.Get(); popup != nullptr && releaseInside(w)) popup->OnNameButton(w);
        });
    SetWhiteAndEnabled(m_OKButton.Get());
}

void NewFriendDialog::OnGUI_Hide() {
    m_FriendName.clear();
    BasePopupScreen::OnGUI_Hide();
}

void NewFriendDialog::OnNameButton(GUIBase_Widget* w) {
    // With the keyboard already open a second one is refused. The check after it accepts only the
    // name button itself, since the text typed is written back to that button.
    if (isInputActive()) {
        PlatformLog::Warning("Internal error. Interaction has to be disabled if Keyboard is active");
        return;
    }
    GUIBase_Button* button = w != nullptr ? w->Owner().GetComponent<GUIBase_Button>() : nullptr;
    if (button == nullptr || button != m_NameButton.Get()) {
        PlatformLog::Error("Internal error !!! ");
        return;
    }
    const Ref<NewFriendDialog> self = this;
    // The keyboard starts from the button's current text, so a name can be corrected instead of
    // retyped. The answer comes through a Ref, as the popup may be gone by then.
    ShowKeyboard(button, E_KeyBoardMode::Default,
                 [self](GUIBase_Button*, const std::string& text, bool) {
                     if (NewFriendDialog* popup = self.Get()) popup->OnNameEntered(text);
                 },
                 button->GetText(), "Enter username", 0);
}

void NewFriendDialog::OnNameEntered(const std::string& text) {
    // Keeps the form AccountText::Lower returns and puts the same form on the button, so the user
    // sees exactly the name OnOk will send.
    m_FriendName = AccountText::Lower(text);
    if (GUIBase_Button* name = m_NameButton.Get()) name->SetNewText(m_FriendName);
    SetWhiteAndEnabled(m_OKButton.Get());
}

void NewFriendDialog::OnOk() {
    if (m_FriendName.empty()) {
        // Nothing typed: the popup closes without a request or a result.
        if (IScreenOwner* owner = OwnerMenu()) owner->Back();
        return;
    }
    // The request goes out before Close, because hiding the popup clears m_FriendName. The Ok then
    // makes FriendsScreen open the pending table.
    if (FriendList* list = GameCloudManager::friendList()) list->AddNewFriend(m_FriendName);
    Close(E_PopupResultCode::Ok);
}

// ----- SelectFriendDialog ------------------------------------------------------------------------

FriendListView* SelectFriendDialog::view() const {
    return m_FriendsView.Get();
}

void SelectFriendDialog::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_ScreenLayout.Get();
    GUIBase_Button* prev = PrepareButton(layout, "Prev_Button", nullptr, nullptr);
    GUIBase_Button* next = PrepareButton(layout, "Next_Button", nullptr, nullptr);
    prev->autoColorLabels = true;
    next->autoColorLabels = true;
    const Ref<SelectFriendDialog> self = this;
    PrepareButton(layout, "Best_Button", nullptr, [self](GUIBase_Widget*) {
        // The marker takes the same route as a friend's name, so a reader of selectedName() has to
        // compare it with SHOW_BEST_RESULTS first.
        if (SelectFriendDialog* popup = self.Get()) popup->Select(SHOW_BEST_RESULTS);
    });
    GUIBase_List& list = TableList(*this, GetWidget(layout, "Table"), "SelectFriendDialog::OnGUI_Init()");
    FriendListView* view = m_FriendsView.Get();
    if (view == nullptr) m_FriendsView = view = &Owner().AddComponent<FriendListView>();
    view->SetView(layout, prev, next);
    view->InitGuiLines(list);
    // The delegate is a single function, so a repeated initialisation replaces it instead of
    // adding a second.
    view->m_OnFriendSelectDelegate = [self](const std::string& name) {
        if (SelectFriendDialog* popup = self.Get()) popup->Select(name);
    };
    SetInitialized(true);
}

void SelectFriendDialog::OnGUI_Show() {
    BasePopupScreen::OnGUI_Show();
    if (FriendListView* view = m_FriendsView.Get()) view->GUIView_Show();
}

void SelectFriendDialog::OnGUI_Update() {
    if (FriendListView* view = m_FriendsView.Get()) view->GUIView_Update();
}

void SelectFriendDialog::OnGUI_Hide() {
    // Hiding the view removes its friend-list handler; the next OnGUI_Show adds it again.
    if (FriendListView* view = m_FriendsView.Get()) view->GUIView_Hide();
    BasePopupScreen::OnGUI_Hide();
}

void SelectFriendDialog::Select(const std::string& name) {
    // Stored before Close, so the name is ready when the Ok is delivered. It is kept through later
    // shows and hides, so after any other way of closing, selectedName() still holds the earlier
    // choice and should be read only on Ok.
    m_SelectedName = name;
    Close(E_PopupResultCode::Ok);
}

}  // namespace game
