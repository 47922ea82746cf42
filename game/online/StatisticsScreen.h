#pragma once
// The account menu's statistics screen ("Statistics"): the player's statistics in a paged table
// (pivot "Statistics_Screen", layout "Statistics_Layout": "Prev_Button", "Next_Button", "Header"
// and "Table" with its GUIBase_List of statistics lines).

#include "game/gui/BaseMenuScreen.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class StatisticsView;

class StatisticsScreen : public BaseMenuScreen {
public:
    static constexpr const char* kPivot = "Statistics_Screen";
    static constexpr const char* kLayout = "Statistics_Layout";

    void OnGUI_Destroy() override {}
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;

    StatisticsView* View() const;

private:
    Ref<GUIBase_Pivot> m_ScreenPivot;
    Ref<GUIBase_Layout> m_ScreenLayout;
    Ref<StatisticsView> m_StatisticsView;
};

}  // namespace game
