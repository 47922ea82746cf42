/*
 * Supplies the paged list base with rows from a Statistics object. BeforeRefill rebuilds them,
 * EntryCount reports their number, and FillLine copies one row into the labels that MakeLine
 * looked up once for that line.
 */
#include "game/online/StatisticsView.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_type = ComponentType<StatisticsView>("StatisticsView");

}  // namespace

void StatisticsView::GUIView_Show() {
    // Cleared before the base class's show, so that show can't start from the rows of an earlier
    // one.
    m_Statistics.Clear();
    PagedListView::GUIView_Show();
}

void StatisticsView::BeforeRefill() {
    m_Statistics.PrepareFor(m_Mode, m_FriendName);
}

void StatisticsView::MakeLine(GUIBase_Widget& lineWidget) {
    StatisticsLine line;
    line.m_Line = &lineWidget;
    line.m_Name = GuiBaseUtils::GetChildLabel(&lineWidget, "01_name");
    line.m_PlayerValue = GuiBaseUtils::GetChildLabel(&lineWidget, "02_player_value");
    // Lines are kept in the order they are made; FillLine's `line` is an index into that order.
    m_GuiLines.push_back(line);
}

void StatisticsView::FillLine(int line, int entry) {
    // Only `line` is checked. `entry` has to be within 0 and Count() - 1 of the rows built last.
    if (line < 0 || line >= static_cast<int>(m_GuiLines.size())) return;
    const StatisticsLine& l = m_GuiLines[static_cast<size_t>(line)];
    const Statistics::Item& item = m_Statistics.GetItem(entry);
    if (GUIBase_Label* name = l.m_Name.Get()) {
        // An id lets the label fetch the text; 0 marks an arena row, whose name is ready text.
        if (item.m_NameIndex != 0)
            name->SetNewText(item.m_NameIndex);
        else
            name->SetNewText(item.m_NameText);
    }
    if (GUIBase_Label* value = l.m_PlayerValue.Get()) {
        value->SetNewText(item.PlayerValueText());
        // Only the comparison modes flag a better side; the player's own table is never highlighted.
        if (auto* w = value->Owner().GetComponent<GUIBase_Widget>()) w->m_Color = DEFAULT_COLOR;
    }
}

}  // namespace game
