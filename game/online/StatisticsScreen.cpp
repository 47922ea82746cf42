/*
 * Connects the menu's screen callbacks to a StatisticsView, which does the table's work.
 * OnGUI_Init finds the widgets, makes sure the view exists and hands it the buttons and the list;
 * show, update and hide are then passed on to it. The pivot is shown before the view and hidden
 * after it, so the view works while its pivot is up.
 */
#include "game/online/StatisticsScreen.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVScreenInitException.h"
#include "game/online/StatisticsView.h"

namespace game {
namespace {

const auto s_type = ComponentType<StatisticsScreen>("StatisticsScreen");

}  // namespace

StatisticsView* StatisticsScreen::View() const {
    return m_StatisticsView.Get();
}

void StatisticsScreen::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_ScreenLayout.Get();
    // Both paging buttons are prepared without handlers here and passed to the view through
    // SetView.
    GUIBase_Button* prev = PrepareButton(layout, "Prev_Button", nullptr, nullptr);
    GUIBase_Button* next = PrepareButton(layout, "Next_Button", nullptr, nullptr);
    prev->autoColorLabels = true;
    next->autoColorLabels = true;
    GUIBase_List* list = GetWidget(layout, "Table")->Owner().GetComponent<GUIBase_List>();
    // Thrown before SetInitialized(true), so a layout without the list never counts as an
    // initialised screen.
    if (list == nullptr) throw QVScreenInitException("StatisticsScreen::OnGUI_Init(): \"Table\" carries no GUIBase_List");
    GetWidget(layout, "Header");
    StatisticsView* view = m_StatisticsView.Get();
    // A view kept from an earlier init is used again; adding another would leave two on the same
    // object.
    if (view == nullptr) {
        view = &Owner().AddComponent<StatisticsView>();
        m_StatisticsView = view;
    }
    view->SetView(layout, prev, next);
    view->InitGuiLines(*list);
    SetInitialized(true);
}

void StatisticsScreen::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_ScreenPivot.Get(), true);
    if (StatisticsView* view = m_StatisticsView.Get()) view->GUIView_Show();
}

void StatisticsScreen::OnGUI_Update() {
    if (StatisticsView* view = m_StatisticsView.Get()) view->GUIView_Update();
}

void StatisticsScreen::OnGUI_Hide() {
    if (StatisticsView* view = m_StatisticsView.Get()) view->GUIView_Hide();
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_ScreenPivot.Get(), false);
}

void StatisticsScreen::OnGUI_Disable() {
    // Switches off the controls only; the pivot stays shown and the view is not told.
    if (GUIBase_Pivot* pivot = m_ScreenPivot.Get()) pivot->EnableControls(false);
}

void StatisticsScreen::OnGUI_Enable() {
    if (GUIBase_Pivot* pivot = m_ScreenPivot.Get()) pivot->EnableControls(true);
}

}  // namespace game
