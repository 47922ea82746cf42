/*
 * Runs the screen that copies progress between the device and the cloud. OnGUI_Init resolves the
 * widgets and must come first; OnGUI_Show starts a fetch, and OnGUI_Update polls that fetch and
 * any backup. The two action pointers are the shared state: one stays non-null until its action is
 * seen to be done, and the button states and the text of the table's cloud column follow from
 * them. Both requests pass through the confirm popup, whose callback starts the work.
 */
#include "game/online/BackupScreen.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVScreenInitException.h"
#include "game/gui/TextDatabase.h"
#include "game/online/BackupView.h"
#include "game/online/CloudActions.h"
#include "game/online/GameCloudManager.h"

namespace game {
namespace {

// The string must equal the name given to Invoke in OnGUI_Update, which reaches the method by that
// name.
const auto s_type = ComponentType<BackupScreen>("BackupScreen").Method("RefreshView", &BackupScreen::RefreshView);

constexpr const char* kConfirmPopup = "Confirm";

std::string DatabaseText(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string(TextDatabase::UnknownText);
}

}  // namespace

BackupView* BackupScreen::View() const {
    return m_BackupView.Get();
}

void BackupScreen::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_ScreenLayout.Get();
    // The click handlers hold a Ref and test it on each click, so a click that finds no screen
    // does nothing.
    const Ref<BackupScreen> self = this;
    GUIBase_Button* restore = PrepareButton(layout, "Download_Button", nullptr, [self](GUIBase_Widget*) {
        if (BackupScreen* s = self.Get()) s->OnRestoreRequest();
    });
    GUIBase_Button* backup = PrepareButton(layout, "Upload_Button", nullptr, [self](GUIBase_Widget*) {
        if (BackupScreen* s = self.Get()) s->OnBackupRequest();
    });
    restore->autoColorLabels = true;
    backup->autoColorLabels = true;
    GUIBase_List* list = GetWidget(layout, "Table")->Owner().GetComponent<GUIBase_List>();
    if (list == nullptr) throw QVScreenInitException("BackupScreen::OnGUI_Init(): \"Table\" carries no GUIBase_List");
    m_RestoreButton = restore;
    m_BackupButton = backup;
    // A repeated init reuses the view added the first time instead of adding a second component;
    // GUIView_Init then rebuilds its lines.
    BackupView* view = m_BackupView.Get();
    if (view == nullptr) {
        view = &Owner().AddComponent<BackupView>();
        m_BackupView = view;
    }
    view->GUIView_Init(layout, *list);
    SetInitialized(true);
}

void BackupScreen::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_ScreenPivot.Get(), true);
    if (BackupView* view = m_BackupView.Get()) view->GUIView_Show();
    // Stored before UpdateButtons runs, so a started fetch disables the buttons at once. A null
    // action simply leaves the screen idle.
    m_RetrieveDataAction = GameCloudManager::RetrieveProgressFromCloud(false);
    UpdateButtons();
}

// The action pointers are kept: a backup still running when the screen is hidden counts as busy on
// the next show, until OnGUI_Update sees it done.
void BackupScreen::OnGUI_Hide() {
    if (BackupView* view = m_BackupView.Get()) view->GUIView_Hide();
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_ScreenPivot.Get(), false);
}

void BackupScreen::OnGUI_Disable() {
    if (GUIBase_Pivot* pivot = m_ScreenPivot.Get()) pivot->EnableControls(false);
}

void BackupScreen::OnGUI_Enable() {
    if (GUIBase_Pivot* pivot = m_ScreenPivot.Get()) pivot->EnableControls(true);
    UpdateButtons();  // the pivot's controls came back on: the busy state decides again
}

// isDone covers failure as well as success, so the table is refreshed either way. Resetting the
// pointer makes each end count once; otherwise every later frame would schedule another refresh.
void BackupScreen::OnGUI_Update() {
    if (m_RetrieveDataAction != nullptr && m_RetrieveDataAction->isDone()) {
        Invoke("RefreshView", kRefreshDelay);
        m_RetrieveDataAction.reset();
    }
    if (m_BackupDataAction != nullptr && m_BackupDataAction->isDone()) {
        Invoke("RefreshView", kRefreshDelay);
        m_BackupDataAction.reset();
    }
    UpdateButtons();
    if (BackupView* view = m_BackupView.Get()) {
        // Set before GUIView_Update, so that a refill in this same frame picks the right text for
        // an absent cloud copy.
        view->retrivingInfoFromCloud = m_RetrieveDataAction != nullptr;
        view->GUIView_Update();
    }
}

// A backup needs only an idle screen, while a restore also needs the manager's consent. This is
// asked again each frame, since the answer can change when a fetch ends.
void BackupScreen::UpdateButtons() {
    if (GUIBase_Button* restore = m_RestoreButton.Get())
        restore->SetDisabled(busy() || !GameCloudManager::CanRestoreProgressFromCloud());
    if (GUIBase_Button* backup = m_BackupButton.Get()) backup->SetDisabled(busy());
}

void BackupScreen::RefreshView() {
    if (BackupView* view = m_BackupView.Get()) view->ForceUpdateView();
}

void BackupScreen::OnRestoreRequest() {
    IScreenOwner* owner = OwnerMenu();
    if (owner == nullptr) return;
    owner->ShowPopup(kConfirmPopup, DatabaseText(TEXT_ID_RESTORE_CAPTION), DatabaseText(TEXT_ID_RESTORE_TEXT),
                     [](BasePopupScreen*, E_PopupResultCode result) {
                         // The manager's call is static and its action is not stored here, so a
                         // restore does not make the screen busy.
                         if (result == E_PopupResultCode::Ok) GameCloudManager::RestoreProgressFromCloud();
                     });
}

void BackupScreen::OnBackupRequest() {
    IScreenOwner* owner = OwnerMenu();
    if (owner == nullptr) return;
    const Ref<BackupScreen> self = this;
    owner->ShowPopup(kConfirmPopup, DatabaseText(TEXT_ID_BACKUP_CAPTION), DatabaseText(TEXT_ID_BACKUP_TEXT),
                     [self](BasePopupScreen*, E_PopupResultCode result) {
                         if (result != E_PopupResultCode::Ok) return;
                         // The answer comes later than the click, so the screen and its busy state
                         // are looked up afresh.
                         BackupScreen* screen = self.Get();
                         // A second backup while one runs is not started (the button is disabled then).
                         if (screen == nullptr || screen->busy()) return;
                         screen->m_BackupDataAction = GameCloudManager::BackupProgressToCloud();
                     });
}

}  // namespace game
