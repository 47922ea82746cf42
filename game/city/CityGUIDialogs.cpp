/*
 * Gives the city one place to open and close its dialogs, which live in two GUI systems. The Show
 * functions look up a dialog on the city canvas through EUIManager, fill it and show it; those
 * that return bool report whether it really became visible, so the caller knows if there is
 * anything to wait for. The Hide functions act on the nine nested dialogs instead, which Init
 * binds by name to layouts under one pivot of the city's own GUI. A nested dialog whose layout was
 * not found stays usable as a tracker entry and skips its layout steps.
 */
#include "game/city/CityGUIDialogs.h"

#include "game/city/CityGUIResources.h"
#include "game/city/CityManager.h"
#include "game/city/CityScreenTracker.h"
#include "game/city/DailyRewardDialog.h"
#include "game/city/MissionResultDialog.h"
#include "game/city/MissionStartDialog.h"
#include "game/city/ObjectiveCompletedDialog.h"
#include "game/city/PromotionDialog.h"
#include "game/city/SpecialRewardDialog.h"
#include "game/city/StoryChapter.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/UIScreen.h"

namespace game {
namespace {

// Accepts null so that a widget lookup can be passed straight in; a missing widget or component
// ends as a null field in the dialog.
template <class T>
T* WidgetPart(GUIBase_Widget* widget) {
    return widget != nullptr ? widget->GetComponent<T>() : nullptr;
}

// The label on the widget or beneath it.
GUIBase_Label* LabelOf(GUIBase_Widget* widget) {
    if (widget == nullptr) return nullptr;
    if (GUIBase_Label* label = widget->GetComponent<GUIBase_Label>()) return label;
    return widget->GetComponentInChildren<GUIBase_Label>(true);
}

// An empty reference is skipped without a log entry.
void ShowScreen(const Ref<UIScreen>& screen) {
    if (UIScreen* live = screen.Get()) live->Show();
}

}  // namespace

// ----- Nested dialogs -----

CityGUIDialogs::LayoutDialog::LayoutDialog(CityScreen kind, std::string layoutName, bool resetOnHide)
    : CityBaseScreen(kind), m_LayoutName(std::move(layoutName)), m_ResetOnHide(resetOnHide) {}

// Null until Setup has found the layout, so callers test it.
GUIBase_Layout* CityGUIDialogs::LayoutDialog::layout() const {
    return m_Dialog.Get();
}

GUIBase_Widget* CityGUIDialogs::LayoutDialog::Widget(GUIBase_Layout& layout, const std::string& name) const {
    return layout.GetWidget(name, true);
}

void CityGUIDialogs::LayoutDialog::Setup(GUIBase_Pivot* pivot) {
    // Init passes the result of GetPivot unchecked, so a missing pivot ends here for every nested
    // dialog and leaves m_Dialog empty.
    if (pivot == nullptr) return;
    GUIBase_Layout* layout = pivot->GetLayout(m_LayoutName);
    if (layout == nullptr) {
        // A missing layout costs this one dialog its layout steps; Init goes on to set up the
        // others.
        Log::Error(E_LogGroup::Quill, "CityGUIDialogs::Init(): the pivot '" + std::string(kPivotName) +
                                          "' has no layout '" + m_LayoutName + "'; its dialog skips its own-GUI steps");
        return;
    }
    m_Dialog = layout;
    TakeWidgets(*layout);
    // Read once, at setup, and handed to the reset, show and hide routines as the place the layout
    // belongs. Calling Setup later, with the layout away from its place, would record the wrong
    // position.
    m_OrigPos = layout->GetTransform().LocalPosition();
}

void CityGUIDialogs::LayoutDialog::Hide() {
    // Comes before the layout test, so a dialog without a layout still drops its close operation
    // and its tracker entry.
    CityBaseScreen::Hide();
    GUIBase_Layout* layout = m_Dialog.Get();
    if (layout == nullptr) return;
    if (m_ResetOnHide) {
        // The order matters: stopping after the two starts below would also stop the reset and the
        // hiding. Dialogs built with the flag off, such as the promotion, leave routines already
        // running on the layout alone.
        layout->StopAllRoutines();
        layout->StartRoutine(CityGUIResources::Reset(m_Dialog, m_OrigPos));
    }
    layout->StartRoutine(CityGUIResources::HideDialog(m_Dialog, m_OrigPos));
}

// The string must match the layout's name under the pivot; the last argument asks Hide to stop
// running routines and reset the layout first.
CityGUIDialogs::StoryChapterDlg::StoryChapterDlg() : LayoutDialog(CityScreen::StoryChapter, "StoryChapter", true) {}

void CityGUIDialogs::StoryChapterDlg::TakeWidgets(GUIBase_Layout& layout) {
    // Widgets are found by their names in the layout, so renaming one there without changing the
    // string here leaves the field null.
    m_Caption = WidgetPart<GUIBase_Label>(Widget(layout, "Caption"));
    m_Description = WidgetPart<GUIBase_TextArea>(Widget(layout, "Description"));
    m_Page = WidgetPart<GUIBase_Label>(Widget(layout, "PageText"));
    m_PrevButton = WidgetPart<GUIBase_Button>(Widget(layout, "ButtonPrev"));
    m_NextButton = WidgetPart<GUIBase_Button>(Widget(layout, "ButtonNext"));
}

CityGUIDialogs::StoryEventDlg::StoryEventDlg() : LayoutDialog(CityScreen::StoryEvent, "StoryEvent", true) {}

void CityGUIDialogs::StoryEventDlg::TakeWidgets(GUIBase_Layout& layout) {
    m_Description = WidgetPart<GUIBase_TextArea>(Widget(layout, "Description"));
}

CityGUIDialogs::DailyRewardDlg::DailyRewardDlg() : LayoutDialog(CityScreen::DailyReward, "DailyReward", true) {}

CityGUIDialogs::SiteInfoDlg::SiteInfoDlg() : LayoutDialog(CityScreen::SiteInfo, "SiteInfo", true) {}

void CityGUIDialogs::SiteInfoDlg::TakeWidgets(GUIBase_Layout& layout) {
    m_Description = WidgetPart<GUIBase_TextArea>(Widget(layout, "Description"));
}

CityGUIDialogs::MissionStartDlg::MissionStartDlg() : LayoutDialog(CityScreen::MissionStart, "MissionStart", true) {}

void CityGUIDialogs::MissionStartDlg::TakeWidgets(GUIBase_Layout& layout) {
    m_Caption = WidgetPart<GUIBase_Label>(Widget(layout, "Caption"));
    m_Description = WidgetPart<GUIBase_TextArea>(Widget(layout, "Description"));
    m_Objective = WidgetPart<GUIBase_Label>(Widget(layout, "Objective"));
}

CityGUIDialogs::MissionResultDlg::MissionResultDlg()
    : LayoutDialog(CityScreen::MissionResult, "MissionResult", true) {}

void CityGUIDialogs::MissionResultDlg::TakeWidgets(GUIBase_Layout& layout) {
    // LabelOf lets the label sit on the named widget or on one beneath it; when neither has one,
    // the number is built on null.
    MissionBonusMoney = AnimatedNumber(LabelOf(Widget(layout, "MissionBonusMoney")));
    HeadShotsMoney = AnimatedNumber(LabelOf(Widget(layout, "HeadShotsMoney")));
    RemovedLimbsMoney = AnimatedNumber(LabelOf(Widget(layout, "RemovedLimbsMoney")));
    DesintegrationsMoney = AnimatedNumber(LabelOf(Widget(layout, "DesintegrationsMoney")));
    MoneyFoundMoney = AnimatedNumber(LabelOf(Widget(layout, "MoneyFoundMoney")));
    MissionEarnedValue = AnimatedNumber(LabelOf(Widget(layout, "MissionEarnedValue")));
    ProfitTotalMoney = AnimatedNumber(LabelOf(Widget(layout, "ProfitTotalMoney")));
}

// Repeats the base sequence instead of calling it, because the sound has to be stopped in between,
// and does not look at m_ResetOnHide. A change to LayoutDialog::Hide has to be made here as well.
void CityGUIDialogs::MissionResultDlg::Hide() {
    CityBaseScreen::Hide();
    GUIBase_Layout* layout = m_Dialog.Get();
    if (layout == nullptr) return;
    layout->StopAllRoutines();
    layout->StartRoutine(CityGUIResources::Reset(m_Dialog, m_OrigPos));
    // The counting sound belongs to the city, not to the layout, so stopping the layout's routines
    // does not name it; it is ended explicitly. The city may already be gone.
    if (CityManager* city = CityManager::Instance()) city->StopSound(CityManager::Sounds::GUI_NumberLoop);
    layout->StartRoutine(CityGUIResources::HideDialog(m_Dialog, m_OrigPos));
}

CityGUIDialogs::PromotionDlg::PromotionDlg() : LayoutDialog(CityScreen::Promoted, "Promoted", false) {}

CityGUIDialogs::ObjectiveCompletedDlg::ObjectiveCompletedDlg()
    : LayoutDialog(CityScreen::ObjectiveCompleted, "ObjectiveCompleted", false) {}

void CityGUIDialogs::ObjectiveCompletedDlg::Show(CloseDelegate closeDelegate) {
    // Joins the tracker whether or not there is a layout, so the back key reaches the close
    // operation even when nothing can be animated.
    CityBaseScreen::Show(std::move(closeDelegate));
    if (GUIBase_Layout* layout = m_Dialog.Get())
        layout->StartRoutine(CityGUIResources::ShowDialog(m_Dialog, m_OrigPos));
}

CityGUIDialogs::SpecialRewardDlg::SpecialRewardDlg()
    : LayoutDialog(CityScreen::SpecialReward, "SpecialReward", false) {}

// ----- The set -----

CityGUIDialogs::CityGUIDialogs()
    : m_DailyReward(std::make_unique<DailyRewardDlg>()),
      m_MissionResult(std::make_unique<MissionResultDlg>()),
      m_MissionStart(std::make_unique<MissionStartDlg>()),
      m_ObjectiveCompleted(std::make_unique<ObjectiveCompletedDlg>()),
      m_Promotion(std::make_unique<PromotionDlg>()),
      m_SiteInfo(std::make_unique<SiteInfoDlg>()),
      m_SpecialReward(std::make_unique<SpecialRewardDlg>()),
      m_StoryChapter(std::make_unique<StoryChapterDlg>()),
      m_StoryEvent(std::make_unique<StoryEventDlg>()) {
    // Must stay in the body, after the member list: Init calls Setup on the nine dialogs without
    // testing the pointers.
    Init();
}

// Calls the tracker directly, not Hide, so no routine is started on a layout during teardown. It
// covers the nine dialogs whether shown or not; a new nested dialog needs an entry here as well as
// in the constructor and in Init.
CityGUIDialogs::~CityGUIDialogs() {
    // The nested screens leave the tracker before they go, so it keeps no dangling entry.
    if (CityManager* city = CityManager::Instance())
        if (city->ScreenTracker() != nullptr)
            for (CityBaseScreen* screen :
                 std::initializer_list<CityBaseScreen*>{m_DailyReward.get(), m_MissionResult.get(), m_MissionStart.get(),
                                                        m_ObjectiveCompleted.get(), m_Promotion.get(), m_SiteInfo.get(),
                                                        m_SpecialReward.get(), m_StoryChapter.get(), m_StoryEvent.get()})
                city->ScreenTracker()->ScreenDeactivated(screen);
}

void CityGUIDialogs::Init() {
    QVGuiManager* gui = QVGuiManager::Instance();
    if (gui == nullptr) {
        Log::Warning(E_LogGroup::Quill, std::string("CityGUIDialogs::Init(): no GUI manager in the city; the pivot '") +
                                          kPivotName + "' and its dialogs' own-GUI steps are left out");
        // The nested dialogs then stay without layouts. The Show functions are unaffected, since
        // they go through EUIManager.
        return;
    }
    GUIBase_Pivot* pivot = gui->GetPivot(kPivotName);
    m_Pivot = pivot;
    m_StoryChapter->Setup(pivot);
    m_StoryEvent->Setup(pivot);
    m_DailyReward->Setup(pivot);
    m_SiteInfo->Setup(pivot);
    m_MissionStart->Setup(pivot);
    m_MissionResult->Setup(pivot);
    m_Promotion->Setup(pivot);
    m_ObjectiveCompleted->Setup(pivot);
    m_SpecialReward->Setup(pivot);
}

GUIBase_Pivot* CityGUIDialogs::pivot() const {
    return m_Pivot.Get();
}

// The five callbacks are unnamed and unused: nothing here calls them or passes them on, so the
// dialog's own code decides what its buttons do.
void CityGUIDialogs::ShowMissionStart(const Callback&, const Callback&, const Callback&, const Callback&,
                                      const Callback&, CityMissionInfo& missionInfo) {
    EUIManager* root = EUIManager::Instance();
    // The cast yields null both for an empty slot and for a screen of another type, so the single
    // test below covers these and a missing root.
    auto* dialog = root != nullptr ? dynamic_cast<MissionStartDialog*>(root->MissionStartDialog.Get()) : nullptr;
    if (dialog == nullptr) {
        Log::Warning(E_LogGroup::Quill,
                     "CityGUIDialogs::ShowMissionStart(): the city canvas has no mission start dialog; no briefing opens");
        return;
    }
    // Filled before it is shown, the reverse of ShowMissionResult.
    dialog->SetInfo(&missionInfo);
    dialog->Show();
}

bool CityGUIDialogs::ShowMissionResult(const Callback&, CityMissionInfo& missionInfo) {
    // Shown before it is filled, so that its star routine can run.
    EUIManager* root = EUIManager::Instance();
    auto* dialog = root != nullptr ? dynamic_cast<MissionResultDialog*>(root->MissionResultDialog.Get()) : nullptr;
    if (dialog == nullptr) {
        Log::Warning(E_LogGroup::Quill,
                     "CityGUIDialogs::ShowMissionResult(): the city canvas has no mission result dialog; no debriefing opens");
        // False means that no debriefing is open, here as well as when Show leaves the dialog
        // invisible; the callback is not called in either case.
        return false;
    }
    dialog->Show();
    // An invisible dialog is not filled, and the caller hears that nothing opened.
    if (!dialog->isVisible()) return false;
    dialog->SetInfo(missionInfo);
    return true;
}

namespace {

// The root's dialog of type T, or null (logged, naming what the chain does instead).
template <class T>
T* CanvasDialog(Ref<UIScreen> EUIManager::*field, const char* caller, const char* name) {
    // `field` is a pointer to a member of EUIManager, so one helper serves the different dialog
    // slots; `caller` and `name` go into the log text alone. A missing promotion notice reads
    // "CityGUIDialogs::ShowPromotion(): the city canvas has no promotion notice; the story goes on
    // without it".
    EUIManager* root = EUIManager::Instance();
    T* dialog = root != nullptr ? dynamic_cast<T*>((root->*field).Get()) : nullptr;
    if (dialog == nullptr)
        Log::Warning(E_LogGroup::Quill, std::string("CityGUIDialogs::") + caller + "(): the city canvas has no " +
                                            name + "; the story goes on without it");
    return dialog;
}

}  // namespace

// Unlike the other Show functions here, this one passes the close callback on to its dialog. On
// false the callback was not handed over if the dialog is missing, so the caller has to carry on
// by itself.
bool CityGUIDialogs::ShowStoryChapter(const Callback& close, const StoryFlowData::Story& story, bool debriefing) {
    auto* dialog = CanvasDialog<StoryChapter>(&EUIManager::StoryChapter, "ShowStoryChapter", "story chapter dialog");
    if (dialog == nullptr) return false;
    dialog->SetInfo(story, debriefing);
    dialog->Show(close);
    return dialog->isVisible();
}

bool CityGUIDialogs::ShowObjectiveCompleted(const Callback&) {
    auto* dialog = CanvasDialog<ObjectiveCompletedDialog>(&EUIManager::ObjectiveCompletedDialog,
                                                          "ShowObjectiveCompleted", "objective notice");
    if (dialog == nullptr) return false;
    dialog->Show();
    // Asked after Show instead of assumed, because a screen can exist and still not appear.
    return dialog->isVisible();
}

bool CityGUIDialogs::ShowPromotion(const Callback&, bool newGoodsInShop) {
    auto* dialog = CanvasDialog<PromotionDialog>(&EUIManager::PromotionDialog, "ShowPromotion", "promotion notice");
    if (dialog == nullptr) return false;
    // The text is set first so that the notice never appears with the previous promotion's
    // content.
    dialog->SetInfo(newGoodsInShop);
    dialog->Show();
    return dialog->isVisible();
}

bool CityGUIDialogs::ShowSpecialReward(const Callback&, const SpecialRewardInfo& info) {
    auto* dialog =
        CanvasDialog<SpecialRewardDialog>(&EUIManager::SpecialRewardDialog, "ShowSpecialReward", "special reward notice");
    if (dialog == nullptr) return false;
    dialog->SetInfo(info);
    dialog->Show();
    return dialog->isVisible();
}

// Neither reports nor logs a missing dialog, and ignores both arguments; CanShowDailyReward is the
// way to find out beforehand.
void CityGUIDialogs::ShowDailyReward(const Callback&, bool) {
    if (EUIManager* root = EUIManager::Instance()) ShowScreen(root->DailyRewardDialog);
}

bool CityGUIDialogs::CanShowDailyReward() const {
    const EUIManager* root = EUIManager::Instance();
    // Stricter than ShowDailyReward, which shows whatever screen is in the slot: here the screen
    // must also be a DailyRewardDialog.
    return root != nullptr && dynamic_cast<DailyRewardDialog*>(root->DailyRewardDialog.Get()) != nullptr;
}

// Like the Hide functions after it, this works on the nested dialog and does not touch the canvas
// screen that the matching Show function opens.
void CityGUIDialogs::HideDailyReward() {
    m_DailyReward->Hide();
}
// Goes to the override, which also ends the number sound.
void CityGUIDialogs::HideMissionResult() {
    m_MissionResult->Hide();
}
void CityGUIDialogs::HideMissionStart() {
    m_MissionStart->Hide();
}
// This dialog, the promotion and the special reward were built without the reset, so hiding them
// starts just the hide routine.
void CityGUIDialogs::HideObjectiveCompleted() {
    m_ObjectiveCompleted->Hide();
}
void CityGUIDialogs::HidePromotion() {
    m_Promotion->Hide();
}
void CityGUIDialogs::HideSiteInfo() {
    m_SiteInfo->Hide();
}
void CityGUIDialogs::HideSpecialReward() {
    m_SpecialReward->Hide();
}
void CityGUIDialogs::HideStoryChapter() {
    m_StoryChapter->Hide();
}
void CityGUIDialogs::HideStoryEvent() {
    m_StoryEvent->Hide();
}

void CityGUIDialogs::MissionStartDisableControls(bool disable) {
    // The flag is inverted, as the layout takes "enabled" and the caller gives "disable". Without
    // a layout the call does nothing, and the canvas briefing is not affected.
    if (GUIBase_Layout* layout = m_MissionStart->layout()) layout->EnableControls(!disable);
}

}  // namespace game
