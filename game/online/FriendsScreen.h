#pragma once
// The account menu's friends screen ("Friends"; pivot "Friends_Screen", layout "Friends_Layout"
// with "Active_Button", "Pending_Button", "Prev_Button", "Next_Button" and "AddFriend_Button")
// with two tables of its own layouts, "ActiveFriends_Layout" (the friends) and
// "PendingFriends_Layout" (the pending friendships), one shown at a time with the shared paging
// buttons. "AddFriend_Button" opens the popup "NewFriend"; a request sent there shows the pending
// table. The screen remembers the table it showed last; a table shown listens to the friend list
// until the screen hides.
//
// The popups: "NewFriend" (NewFriendDialog, pivot "AddNewFriend_Dialog") asks for a friend's user
// name and sends the request; "SelectFriend" (SelectFriendDialog, pivot "SelectFriend_Dialog")
// answers Ok with the friend pressed, or "{[__BEST__]}" from "Best_Button".

#include <string>

#include "game/gui/BaseMenuScreen.h"
#include "game/gui/BasePopupScreen.h"

namespace game {

class BaseListView;
class FriendListView;
class GUIBase_Layout;
class GUIBase_Pivot;
class PendingFriendListView;

class FriendsScreen : public BaseMenuScreen {
public:
    static constexpr const char* kPivot = "Friends_Screen";
    static constexpr const char* kLayout = "Friends_Layout";
    static constexpr const char* kActiveLayout = "ActiveFriends_Layout";
    static constexpr const char* kPendingLayout = "PendingFriends_Layout";

    void OnGUI_Destroy() override {}
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;

    void ShowFriendsTable();
    void ShowPendingTable();
    void OnAddFriend();

    FriendListView* friendsView() const;
    PendingFriendListView* pendingView() const;
    BaseListView* activeView() const;

private:
    // The tab of the table shown is held down.
    void MarkTab();

    Ref<GUIBase_Pivot> m_ScreenPivot;
    Ref<GUIBase_Layout> m_ScreenLayout;
    Ref<GUIBase_Button> m_ActiveButton, m_PendingButton;
    Ref<FriendListView> m_FriendsView;
    Ref<PendingFriendListView> m_PendingFriendsView;
    Ref<BaseListView> m_ActiveView;
};

class NewFriendDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivot = "AddNewFriend_Dialog";
    static constexpr const char* kLayout = "AddNewFriend_Layout";

    void OnGUI_Destroy() override {}
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}
    void SetCaption(const std::string&) override {}
    void SetText(const std::string&) override {}

    void OnNameEntered(const std::string& text);
    void OnOk();
    const std::string& friendName() const { return m_FriendName; }
    GUIBase_Button* NameButton() const { return m_NameButton.Get(); }
    GUIBase_Button* OkButton() const { return m_OKButton.Get(); }

private:
    void OnNameButton(GUIBase_Widget* w);

    Ref<GUIBase_Button> m_OKButton, m_NameButton;
    std::string m_FriendName;
};

class SelectFriendDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivot = "SelectFriend_Dialog";
    static constexpr const char* kLayout = "SelectFriend_Layout";
    static constexpr const char* SHOW_BEST_RESULTS = "{[__BEST__]}";

    void OnGUI_Destroy() override {}
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;
    void SetCaption(const std::string&) override {}
    void SetText(const std::string&) override {}

    // The name the popup answered Ok with last.
    const std::string& selectedName() const { return m_SelectedName; }
    FriendListView* view() const;

private:
    void Select(const std::string& name);

    Ref<FriendListView> m_FriendsView;
    std::string m_SelectedName;
};

}  // namespace game
