#pragma once
// The statistics table of the account menu: the rows of its own Statistics object, one line each
// (the row's name and the player's value). Every refill reads the player's record afresh; a show
// clears the rows, so a shown table never holds values older than its last page turn.

#include <string>
#include <vector>

#include "game/online/BaseListView.h"
#include "game/online/Statistics.h"

namespace game {

class GUIBase_Label;

class StatisticsView : public PagedListView {
public:
    static constexpr Color DEFAULT_COLOR{1.f, 1.f, 1.f, 1.f};
    static constexpr Color HIGHLIGHT_COLOR{170.f / 255.f, 200.f / 255.f, 30.f / 255.f, 1.f};

    struct StatisticsLine {
        Ref<GUIBase_Widget> m_Line;
        Ref<GUIBase_Label> m_Name;         // "01_name"
        Ref<GUIBase_Label> m_PlayerValue;  // "02_player_value"
    };

    void GUIView_Show() override;

    const Statistics& statistics() const { return m_Statistics; }
    const StatisticsLine& Line(int i) const { return m_GuiLines[static_cast<size_t>(i)]; }

    Statistics::E_Mode m_Mode = Statistics::E_Mode::Player;
    std::string m_FriendName;

protected:
    int EntryCount() const override { return m_Statistics.Count(); }
    void MakeLine(GUIBase_Widget& lineWidget) override;
    void FillLine(int line, int entry) override;
    void BeforeRefill() override;

private:
    Statistics m_Statistics;
    std::vector<StatisticsLine> m_GuiLines;
};

}  // namespace game
