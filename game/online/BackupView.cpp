/*
 * Fills the table that sets the device's progress against the cloud's. GUIView_Init collects the
 * labels of each list line; after that, a show or ForceUpdateView only raises a flag, and the next
 * GUIView_Update does the refill. Refill turns each row into whole numbers with RowValue, formats
 * them with FormatRow and passes both texts and their difference to the line. The screen must set
 * retrivingInfoFromCloud before the update, because the text for an absent cloud copy depends on
 * it.
 */
#include "game/online/BackupView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Game.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/online/GameCloudManager.h"
#include "game/online/Statistics.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<BackupView>("BackupView");

// Well below the largest long long (about 9.2e18), so the cast in RowValue stays defined and the
// difference of two times cannot overflow.
constexpr float kMaxSeconds = 1e15f;  // the longest play time compared (some thirty million years)

std::string DatabaseText(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string(TextDatabase::UnknownText);
}

// The colour belongs to the widget beside the label on the same owner, not to the label. If either
// is absent nothing is painted.
void Paint(const Ref<GUIBase_Label>& label, const Color& colour) {
    if (GUIBase_Label* l = label.Get())
        if (auto* w = l->Owner().GetComponent<GUIBase_Widget>()) w->m_Color = colour;
}

}  // namespace

void BackupView::SaveInfoLine::Show() const {
    if (GUIBase_Widget* w = m_Line.Get()) w->Show(true, true);
}

void BackupView::SaveInfoLine::Hide() const {
    if (GUIBase_Widget* w = m_Line.Get()) w->Show(false, true);
}

// Only the sign of the difference matters: with 120 on the device and 150 in the cloud it is -30,
// so the cloud value is highlighted and the local one goes back to the default. Both sides are
// painted on each call, which clears the highlight of an earlier fill.
void BackupView::SaveInfoLine::Fill(int nameId, const std::string& local, const std::string& cloud,
                                    long long difference) const {
    if (GUIBase_Label* name = m_Name.Get()) name->SetNewText(nameId);
    if (GUIBase_Label* l = m_LocalValue.Get()) l->SetNewText(local);
    if (GUIBase_Label* c = m_CloudValue.Get()) c->SetNewText(cloud);
    Paint(m_LocalValue, difference > 0 ? HIGHLIGHT_COLOR : DEFAULT_COLOR);
    Paint(m_CloudValue, difference < 0 ? HIGHLIGHT_COLOR : DEFAULT_COLOR);
}

// Lines are dropped first, so a second init does not append duplicates. One entry is pushed per
// list line, which keeps a line's index equal to its row number.
void BackupView::GUIView_Init(GUIBase_Layout* view, GUIBase_List& list) {
    m_View = view;
    m_GuiLines.clear();
    if (list.numOfLines() <= 0) {
        PlatformLog::Error("inParent.numOfLines = " + std::to_string(list.numOfLines()));
        return;
    }
    for (int i = 0; i < list.numOfLines(); ++i) {
        SaveInfoLine line;
        GUIBase_Widget* widget = list.GetWidgetOnLine(i);
        line.m_Line = widget;
        line.m_Name = GuiBaseUtils::GetChildLabel(widget, "01_name");
        line.m_LocalValue = GuiBaseUtils::GetChildLabel(widget, "02_local");
        line.m_CloudValue = GuiBaseUtils::GetChildLabel(widget, "03_cloud");
        m_GuiLines.push_back(line);
    }
}

void BackupView::GUIView_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_View.Get(), true);
    isUpdateNeccesary = true;
}

void BackupView::GUIView_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_View.Get(), false);
}

// The flag is lowered after the refill, so frames without a change cost only this test.
void BackupView::GUIView_Update() {
    if (!isUpdateNeccesary) return;
    Refill();
    isUpdateNeccesary = false;
}

// The fraction of a second is cut off: 3725.9 becomes 3725. The finiteness test comes first
// because a NaN would pass the comparison with 0 and reach the cast, which is undefined for it.
long long BackupView::RowValue(E_Row row, const PlayerPersistentInfoData& record) {
    const auto& p = record.Params;
    switch (row) {
        case E_Row::TotalTime:
            // Whole seconds; a damaged record's negative or non-finite time counts as none, and one
            // past any whole number counts as the longest time shown.
            if (!std::isfinite(p.GameTime) || p.GameTime <= 0.f) return 0;
            return p.GameTime >= kMaxSeconds ? static_cast<long long>(kMaxSeconds) : static_cast<long long>(p.GameTime);
        case E_Row::MissionsPlayed: return p.MissionCount;
        case E_Row::Experience: return p.Experience;
        case E_Row::Gold: return p.TotalGold;
        case E_Row::Money: return p.TotalMoney;
        case E_Row::Count: break;
    }
    return 0;
}

// Going back to float loses nothing for a value from RowValue, since that was itself cut from a
// float.
std::string BackupView::FormatRow(E_Row row, long long value) {
    if (row == E_Row::TotalTime) return Statistics::FormatTime(static_cast<float>(value));
    return std::to_string(value);
}

void BackupView::Refill() {
    // Static, so the reference below stays valid after the choice; without a running Game the
    // device column shows the values of a default record.
    static const PlayerPersistentInfoData kNoRecord{};
    const Game* game = Game::Instance();
    const PlayerPersistentInfoData& local =
        game != nullptr ? game->PlayerPersistentInfo().GetPlayerData_ForStatistics() : kNoRecord;
    const PlayerPersistantInfo* cloudRecord = GameCloudManager::cloudPPI();
    // A list of three lines shows the first three rows; in a list of seven, the last two lines are
    // left untouched.
    const int rows = std::min(kRowCount, lineCount());
    for (int i = 0; i < rows; ++i) {
        const auto row = static_cast<E_Row>(i);
        const SaveInfoLine& line = m_GuiLines[static_cast<size_t>(i)];
        line.Show();
        const long long mine = RowValue(row, local);
        if (cloudRecord != nullptr) {
            const long long theirs = RowValue(row, cloudRecord->GetPlayerData_ForStatistics());
            line.Fill(kRowTextIds[static_cast<size_t>(i)], FormatRow(row, mine), FormatRow(row, theirs), mine - theirs);
        } else {
            // The difference is passed as 0 rather than compared with nothing, so neither column
            // is highlighted.
            line.Fill(kRowTextIds[static_cast<size_t>(i)], FormatRow(row, mine),
                      DatabaseText(retrivingInfoFromCloud ? TEXT_ID_RETRIEVING : TEXT_ID_NO_CLOUD_DATA), 0);
        }
    }
}

}  // namespace game
