/*
 * Fills the lines of two tables, friends and pending friendships, from the shared friend list.
 * While a table is shown, the common base keeps one handler on that table's change event; the
 * handler only asks for an update, and the lines are rewritten through EntryCount and FillLine.
 * MakeLine builds a slot for each line widget, and its press handlers carry the slot's index. A
 * press takes the name the slot was last filled with and passes it to the select delegate, or to
 * the friend list as an accept or reject.
 */
#include "game/online/FriendListView.h"

#include <charconv>

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/online/FriendList.h"
#include "game/online/GameCloudManager.h"

namespace game {
namespace {

const auto s_friends = ComponentType<FriendListView>("FriendListView");
const auto s_pending = ComponentType<PendingFriendListView>("PendingFriendListView");

constexpr int TEXT_ID_LAST_ONLINE_UNKNOWN = 2040221;  // LOI_UNKNOWN
constexpr int TEXT_ID_REQUEST = 2040218;              // FS_REQUEST: a request received
constexpr int TEXT_ID_PENDING = 2040219;              // FS_PENDING: a request sent

// Takes the first match in the order GetComponentsInChildren gives. No match costs a warning and a
// null, which MakeLine keeps in a Ref and tests, so a line lacking a button still works.
template <class T>
T* ChildNamed(const SceneObject& root, const char* name) {
    for (T* component : root.GetComponentsInChildren<T>(true))
        if (component->Name() == name) return component;
    PlatformLog::Warning(std::string("Can't find widget '") + name);
    return nullptr;
}

// A number in decimal, "?" below 0; the buffer is the caller's, so a refill allocates nothing.
const char* NumberOrUnknown(int value, char (&buffer)[16]) {
    if (value < 0) return "?";
    // The largest int, 2147483647, needs 10 of the 15 characters offered, so the conversion cannot
    // run out of room and ec needs no test. The sixteenth place is held back for the terminator:
    // 42 writes two digits and the zero goes to buffer + 2.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    *end = '\0';
    return buffer;
}

void SetLabel(const Ref<GUIBase_Label>& label, const std::string& text) {
    if (GUIBase_Label* l = label.Get()) l->SetNewText(text);
}

void ShowButton(const Ref<GUIBase_Button>& button, bool show) {
    if (GUIBase_Button* b = button.Get())
        if (GUIBase_Widget* w = b->Widget()) w->Show(show, true);
}

}  // namespace

// ----- FriendTableView ---------------------------------------------------------------------------

FriendList* FriendTableView::Friends() {
    return GameCloudManager::friendList();
}

void FriendTableView::GUIView_Show() {
    PagedListView::GUIView_Show();
    FriendList* list = Friends();
    // A second show with the same list stops here; adding again would overwrite the first
    // handler's token, and that handler could no longer be removed. For a different list object
    // the old handler goes first.
    if (list == m_ListenedList.Get() && m_ChangeToken) return;  // already listening
    StopListening();
    if (list == nullptr) return;
    const Ref<FriendTableView> self = this;
    m_ChangeToken = ChangeEvent(*list).Add([self] {
        if (FriendTableView* view = self.Get()) view->SetUpdateNeeded();
    });
    m_ListenedList = list;
}

void FriendTableView::GUIView_Hide() {
    PagedListView::GUIView_Hide();
    StopListening();
}

void FriendTableView::OnDestroy() {
    StopListening();
}

// Removes the handler only if the list can still be reached, but clears token and list either way,
// so a hide followed by a destroy finds nothing left to remove.
void FriendTableView::StopListening() {
    if (FriendList* list = m_ListenedList.Get(); list != nullptr && m_ChangeToken) ChangeEvent(*list).Remove(m_ChangeToken);
    m_ChangeToken = {};
    m_ListenedList = nullptr;
}

// ----- FriendListView ----------------------------------------------------------------------------

Event<>& FriendListView::ChangeEvent(FriendList& list) const {
    // The base calls this for both adding and removing, so it must give the same event for the
    // same list each time, or a token would go to an event that did not issue it.
    return list.FriendListChanged;
}

int FriendListView::EntryCount() const {
    const FriendList* list = Friends();
    return list != nullptr ? static_cast<int>(list->friends().size()) : 0;
}

// The size of m_GuiLines before the push_back is the new slot's index: 0 for the first widget,
// then 1. The press handler captures that index and not a friend, because paging puts other
// entries in the same slot: after FillLine(2, 12), a press on slot 2 gives the name of entry 12.
void FriendListView::MakeLine(GUIBase_Widget& lineWidget) {
    FriendLine line;
    line.m_Line = &lineWidget;
    line.m_Name = GuiBaseUtils::GetChildLabel(&lineWidget, "01_name");
    line.m_Level = GuiBaseUtils::GetChildLabel(&lineWidget, "02_level");
    line.m_Missions = GuiBaseUtils::GetChildLabel(&lineWidget, "03_missions");
    line.m_LastOnline = GuiBaseUtils::GetChildLabel(&lineWidget, "04_last_online");
    // A line that is a button selects its friend on a press (not on the release).
    if (auto* button = lineWidget.Owner().GetComponent<GUIBase_Button>()) {
        const Ref<FriendListView> self = this;
        const int index = static_cast<int>(m_GuiLines.size());
        button->RegisterTouchDelegate2([self, index](GUIBase_Widget*) {
            if (FriendListView* view = self.Get()) view->OnLinePressed(index);
        });
    }
    m_GuiLines.push_back(std::move(line));
}

// The slot number is range-checked here; entry indexes the friend list directly, so the caller
// must keep it from 0 to EntryCount() - 1.
void FriendListView::FillLine(int line, int entry) {
    const FriendList* list = Friends();
    if (list == nullptr || line < 0 || line >= static_cast<int>(m_GuiLines.size())) return;
    FriendLine& l = m_GuiLines[static_cast<size_t>(line)];
    const FriendList::FriendInfo& info = list->friends()[static_cast<size_t>(entry)];
    // The slot keeps its own copy of the name, so a press acts on the friend the line displays
    // even if the list has changed since the last fill.
    l.m_FriendName.assign(info.m_Name);
    SetLabel(l.m_Name, info.m_Name);
    char buffer[16];
    // Short texts: the strings made here stay in their own storage and allocate nothing.
    if (GUIBase_Label* level = l.m_Level.Get()) level->SetNewText(NumberOrUnknown(info.Level(), buffer));
    if (GUIBase_Label* missions = l.m_Missions.Get()) missions->SetNewText(NumberOrUnknown(info.Missions(), buffer));
    if (GUIBase_Label* online = l.m_LastOnline.Get()) online->SetNewText(TEXT_ID_LAST_ONLINE_UNKNOWN);
}

void FriendListView::OnLinePressed(int line) {
    if (!m_OnFriendSelectDelegate || line < 0 || line >= static_cast<int>(m_GuiLines.size())) return;
    // A copy: the handler may close the view's popup, refill the lines or remove the view.
    const std::string name = m_GuiLines[static_cast<size_t>(line)].m_FriendName;
    OnFriendSelect handler = m_OnFriendSelectDelegate;
    handler(name);
}

// ----- PendingFriendListView ---------------------------------------------------------------------

void PendingFriendListView::GUIView_Init(GUIBase_Layout* layout, GUIBase_List& list, GUIBase_Button* prev,
                                         GUIBase_Button* next) {
    SetView(layout, prev, next);
    InitGuiLines(list);
}

Event<>& PendingFriendListView::ChangeEvent(FriendList& list) const {
    return list.PendingFriendListChanged;
}

int PendingFriendListView::EntryCount() const {
    const FriendList* list = Friends();
    return list != nullptr ? static_cast<int>(list->pendingFriends().size()) : 0;
}

void PendingFriendListView::MakeLine(GUIBase_Widget& lineWidget) {
    FriendLine line;
    line.m_Line = &lineWidget;
    line.m_Name = GuiBaseUtils::GetChildLabel(&lineWidget, "01_name");
    line.m_Status = GuiBaseUtils::GetChildLabel(&lineWidget, "02_status");
    line.m_Accept = ChildNamed<GUIBase_Button>(lineWidget.Owner(), "03_accept");
    line.m_Reject = ChildNamed<GUIBase_Button>(lineWidget.Owner(), "04_reject");
    const Ref<PendingFriendListView> self = this;
    const int index = static_cast<int>(m_GuiLines.size());
    // Both act on the press, as the line's selection does.
    if (GUIBase_Button* accept = line.m_Accept.Get())
        accept->RegisterTouchDelegate2([self, index](GUIBase_Widget*) {
            if (PendingFriendListView* view = self.Get()) view->OnAccept(index);
        });
    if (GUIBase_Button* reject = line.m_Reject.Get())
        reject->RegisterTouchDelegate2([self, index](GUIBase_Widget*) {
            if (PendingFriendListView* view = self.Get()) view->OnReject(index);
        });
    m_GuiLines.push_back(std::move(line));
}

void PendingFriendListView::FillLine(int line, int entry) {
    const FriendList* list = Friends();
    if (list == nullptr || line < 0 || line >= static_cast<int>(m_GuiLines.size())) return;
    FriendLine& l = m_GuiLines[static_cast<size_t>(line)];
    const FriendList::PendingFriendInfo& info = list->pendingFriends()[static_cast<size_t>(entry)];
    l.m_FriendName.assign(info.m_Name);
    SetLabel(l.m_Name, info.m_Name);
    // One flag decides the status text and both buttons. Slots are reused, so the buttons must be
    // set on each fill, hidden as well as shown; a slot going from a received request to a sent
    // one would otherwise keep its accept button.
    const bool request = info.isItRequest();
    if (GUIBase_Label* status = l.m_Status.Get()) status->SetNewText(request ? TEXT_ID_REQUEST : TEXT_ID_PENDING);
    ShowButton(l.m_Accept, request);
    ShowButton(l.m_Reject, request);
}

void PendingFriendListView::OnAccept(int line) {
    if (line < 0 || line >= static_cast<int>(m_GuiLines.size())) return;
    // Hands over a separate string rather than the slot's own m_FriendName, so a refill of the
    // line cannot change the name while the call is using it.
    if (FriendList* list = Friends()) list->AcceptFriendRequest(std::string(m_GuiLines[static_cast<size_t>(line)].m_FriendName));
}

void PendingFriendListView::OnReject(int line) {
    if (line < 0 || line >= static_cast<int>(m_GuiLines.size())) return;
    if (FriendList* list = Friends()) list->RejectFriendRequest(std::string(m_GuiLines[static_cast<size_t>(line)].m_FriendName));
}

}  // namespace game
