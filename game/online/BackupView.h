#pragma once
// The backup screen's table: five rows comparing the player's progress on the device with the copy
// in the cloud (play time, missions played, experience, gold and money earned). The larger value of
// a row is highlighted; equal values, or a row without a cloud copy, are both left white. Without a
// cloud copy the cloud column says that one is being fetched, or that there is none.

#include <array>
#include <string>
#include <vector>

#include "game/online/BaseListView.h"

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_List;
class GUIBase_Widget;
class PlayerPersistentInfoData;

class BackupView : public BaseListView {
public:
    static constexpr Color DEFAULT_COLOR{1.f, 1.f, 1.f, 1.f};
    static constexpr Color HIGHLIGHT_COLOR{170.f / 255.f, 200.f / 255.f, 30.f / 255.f, 1.f};

    static constexpr int TEXT_ID_RETRIEVING = 2040612;  // the cloud column while a retrieval runs
    static constexpr int TEXT_ID_NO_CLOUD_DATA = 2040613;

    // The rows, by line.
    enum class E_Row : int { TotalTime = 0, MissionsPlayed, Experience, Gold, Money, Count };
    static constexpr int kRowCount = static_cast<int>(E_Row::Count);
    static constexpr std::array<int, kRowCount> kRowTextIds{2040321, 2040315, 2040311, 2040318, 2040312};

    struct SaveInfoLine {
        Ref<GUIBase_Widget> m_Line;
        Ref<GUIBase_Label> m_Name;        // "01_name"
        Ref<GUIBase_Label> m_LocalValue;  // "02_local"
        Ref<GUIBase_Label> m_CloudValue;  // "03_cloud"

        void Show() const;
        void Hide() const;
        // Names the row, shows both texts and highlights the larger side (difference local - cloud).
        void Fill(int nameId, const std::string& local, const std::string& cloud, long long difference) const;
    };

    // The layout shown and hidden with the view and the table's lines (a table without lines logs
    // and builds none).
    void GUIView_Init(GUIBase_Layout* view, GUIBase_List& list);

    void GUIView_Show() override;
    void GUIView_Hide() override;
    void GUIView_Update() override;

    // The table is refilled at the next update.
    void ForceUpdateView() { isUpdateNeccesary = true; }
    void OnFriendListChanged() { isUpdateNeccesary = true; }

    int lineCount() const { return static_cast<int>(m_GuiLines.size()); }
    const SaveInfoLine& Line(int i) const { return m_GuiLines[static_cast<size_t>(i)]; }
    bool updatePending() const { return isUpdateNeccesary; }

    // A row's value of a record as a whole number (the play time in whole seconds).
    static long long RowValue(E_Row row, const PlayerPersistentInfoData& record);
    // The row's value as shown: the play time as hours:minutes, the rest in decimal digits.
    static std::string FormatRow(E_Row row, long long value);

    bool retrivingInfoFromCloud = false;  // set by the screen each frame

private:
    void Refill();

    std::vector<SaveInfoLine> m_GuiLines;
    Ref<GUIBase_Layout> m_View;
    bool isUpdateNeccesary = false;
};

}  // namespace game
