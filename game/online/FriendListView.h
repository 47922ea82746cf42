#pragma once
// The friends tables of the account menu. FriendListView shows the friend list's friends (name,
// rank, missions, last time online); PendingFriendListView shows the friendships still pending
// (name, whether it is a request received or one this user sent) with accept and reject buttons on
// received requests. Each refills its lines when its friend-list event says the entries changed.
//
// A view listens to that event only while it is shown, and never twice: a show that follows a show
// keeps the one handler, a hide or the view's end removes it, so the friend list (which outlives
// the city's GUI) never calls a view that is gone.

#include <functional>
#include <string>
#include <vector>

#include "game/online/BaseListView.h"

namespace game {

class FriendList;
class GUIBase_Button;
class GUIBase_Label;

// The shared part: the friend list's event the view listens to while shown.
class FriendTableView : public PagedListView {
public:
    void GUIView_Show() override;
    void GUIView_Hide() override;
    void OnDestroy() override;

    bool listening() const { return static_cast<bool>(m_ChangeToken); }

protected:
    static FriendList* Friends();
    virtual Event<>& ChangeEvent(FriendList& list) const = 0;

private:
    void StopListening();

    Ref<FriendList> m_ListenedList;
    engine::EventToken m_ChangeToken;
};

class FriendListView : public FriendTableView {
public:
    using OnFriendSelect = std::function<void(const std::string& friendName)>;

    struct FriendLine {
        Ref<GUIBase_Widget> m_Line;
        Ref<GUIBase_Label> m_Name;        // "01_name"
        Ref<GUIBase_Label> m_Level;       // "02_level"
        Ref<GUIBase_Label> m_Missions;    // "03_missions"
        Ref<GUIBase_Label> m_LastOnline;  // "04_last_online"
        std::string m_FriendName;
    };

    const FriendLine& Line(int i) const { return m_GuiLines[static_cast<size_t>(i)]; }

    // Called with the friend's name when a line is pressed; none: a press does nothing.
    OnFriendSelect m_OnFriendSelectDelegate;

protected:
    Event<>& ChangeEvent(FriendList& list) const override;
    int EntryCount() const override;
    void MakeLine(GUIBase_Widget& lineWidget) override;
    void FillLine(int line, int entry) override;

private:
    void OnLinePressed(int line);

    std::vector<FriendLine> m_GuiLines;
};

class PendingFriendListView : public FriendTableView {
public:
    struct FriendLine {
        Ref<GUIBase_Widget> m_Line;
        Ref<GUIBase_Label> m_Name;     // "01_name"
        Ref<GUIBase_Label> m_Status;   // "02_status"
        Ref<GUIBase_Button> m_Accept;  // "03_accept"
        Ref<GUIBase_Button> m_Reject;  // "04_reject"
        std::string m_FriendName;
    };

    // Stores the layout and the paging buttons, then makes the lines.
    void GUIView_Init(GUIBase_Layout* layout, GUIBase_List& list, GUIBase_Button* prev, GUIBase_Button* next);

    const FriendLine& Line(int i) const { return m_GuiLines[static_cast<size_t>(i)]; }

protected:
    Event<>& ChangeEvent(FriendList& list) const override;
    int EntryCount() const override;
    void MakeLine(GUIBase_Widget& lineWidget) override;
    void FillLine(int line, int entry) override;

private:
    void OnAccept(int line);
    void OnReject(int line);

    std::vector<FriendLine> m_GuiLines;
};

}  // namespace game
