#pragma once
// The account menu's backup screen ("Backup"): the progress on the device beside the copy in the
// cloud (pivot "Backup_Screen", layout "Backup_Layout": "Download_Button" restores the cloud copy,
// "Upload_Button" backs the device's progress up, "Table" the GUIBase_List of the comparison's
// lines). Showing it fetches the cloud copy (at most once a minute); both buttons ask first in the
// menu's "Confirm" popup. While a fetch or a backup runs both buttons are disabled; the table is
// refreshed 0.2 s after either ends. A restore reloads the city, which closes the menu.

#include <memory>

#include "game/gui/BaseMenuScreen.h"

namespace game {

class BaseCloudAction;
class BackupView;
class GUIBase_Layout;
class GUIBase_Pivot;

class BackupScreen : public BaseMenuScreen {
public:
    static constexpr const char* kPivot = "Backup_Screen";
    static constexpr const char* kLayout = "Backup_Layout";
    static constexpr int TEXT_ID_RESTORE_CAPTION = 2040601;
    static constexpr int TEXT_ID_BACKUP_CAPTION = 2040602;
    static constexpr int TEXT_ID_RESTORE_TEXT = 2040603;
    static constexpr int TEXT_ID_BACKUP_TEXT = 2040604;
    static constexpr float kRefreshDelay = 0.2f;  // seconds from an action's end to the table's refresh

    void OnGUI_Destroy() override {}
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;

    // The table is refilled at its next update (called by name, delayed).
    void RefreshView();

    BackupView* View() const;
    GUIBase_Button* RestoreButton() const { return m_RestoreButton.Get(); }
    GUIBase_Button* BackupButton() const { return m_BackupButton.Get(); }
    bool busy() const { return m_RetrieveDataAction != nullptr || m_BackupDataAction != nullptr; }
    bool retrieving() const { return m_RetrieveDataAction != nullptr; }

private:
    void OnRestoreRequest();
    void OnBackupRequest();
    void UpdateButtons();

    Ref<GUIBase_Pivot> m_ScreenPivot;
    Ref<GUIBase_Layout> m_ScreenLayout;
    Ref<GUIBase_Button> m_RestoreButton;
    Ref<GUIBase_Button> m_BackupButton;
    Ref<BackupView> m_BackupView;
    std::shared_ptr<BaseCloudAction> m_RetrieveDataAction;
    std::shared_ptr<BaseCloudAction> m_BackupDataAction;
};

}  // namespace game
