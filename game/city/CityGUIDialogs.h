#pragma once
// The city controller's single entry to its dialogs. A show operation opens the dialog the player
// sees, on the city's engine-UI canvas (EUIManager's screens); a hide operation closes the matching
// dialog of the own GUI: one of nine hidden layouts of the pivot "CityScreens" in the city's GUI,
// each bound to a CityBaseScreen. Those layouts are never shown: hiding one takes it off the city
// screen tracker and replays its reset and hide animation, and the briefing's layout has its
// controls switched off when a mission is accepted.
//
// The controller makes one set at its late initialisation and keeps it for the visit. A missing
// pivot, layout or widget is reported by the GUI's look-ups (by name) when the set is made; the
// dialogs without their layout skip their own-GUI steps, the engine-UI dialogs work regardless.

#include <functional>
#include <memory>
#include <string>

#include "game/city/CityBaseScreen.h"
#include "game/city/StoryFlowData.h"
#include "game/foundation/Engine.h"
#include "game/gui/AnimatedNumber.h"
#include "game/gui/GUIBase_Label.h"  // AnimatedNumber reads its label

namespace game {

class CityMissionInfo;
class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_TextArea;
class GUIBase_Widget;

class CityGUIDialogs {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kPivotName = "CityScreens";

    // What the special reward notice shows: its amount text, its name and its picture.
    struct SpecialRewardInfo {
        std::string amount;
        std::string name;
        Ref<GUIBase_Widget> picture;  // the shop widget of the item or fund pack; may be null
        // The sprite the picture names: the widget's image name, or the settings' own where the
        // widget names none (the shipped shop widgets carry only their atlas cell).
        std::string imageName;
    };

    // One nested dialog: a city screen bound to a layout of the pivot. Its hide leaves the screen
    // tracker, then (where `resetOnHide`) stops the layout's routines and starts the reset, and
    // starts the hide animation, all on the layout.
    class LayoutDialog : public CityBaseScreen {
    public:
        LayoutDialog(CityScreen kind, std::string layoutName, bool resetOnHide);
        // Takes the layout of that name from the pivot (null pivot: nothing), its widgets, and the
        // layout's local position.
        void Setup(GUIBase_Pivot* pivot);
        void Hide() override;

        GUIBase_Layout* layout() const;
        const std::string& layoutName() const { return m_LayoutName; }
        const Vector3& origPos() const { return m_OrigPos; }

    protected:
        // The widgets of the layout (reported by name when missing).
        virtual void TakeWidgets(GUIBase_Layout&) {}
        GUIBase_Widget* Widget(GUIBase_Layout& layout, const std::string& name) const;

        Ref<GUIBase_Layout> m_Dialog;
        Vector3 m_OrigPos = Vector3::Zero();

    private:
        std::string m_LayoutName;
        bool m_ResetOnHide;
    };

    class StoryChapterDlg : public LayoutDialog {
    public:
        StoryChapterDlg();
        Ref<GUIBase_Label> m_Caption;
        Ref<GUIBase_TextArea> m_Description;
        Ref<GUIBase_Label> m_Page;
        Ref<GUIBase_Button> m_PrevButton;
        Ref<GUIBase_Button> m_NextButton;
        int m_ActualPage = 0;
        bool m_Debriefing = false;
        int m_Story = 0;  // the chapter shown

    protected:
        void TakeWidgets(GUIBase_Layout& layout) override;
    };

    class StoryEventDlg : public LayoutDialog {
    public:
        StoryEventDlg();
        Ref<GUIBase_TextArea> m_Description;

    protected:
        void TakeWidgets(GUIBase_Layout& layout) override;
    };

    class DailyRewardDlg : public LayoutDialog {
    public:
        DailyRewardDlg();
    };

    class SiteInfoDlg : public LayoutDialog {
    public:
        SiteInfoDlg();
        Ref<GUIBase_TextArea> m_Description;

    protected:
        void TakeWidgets(GUIBase_Layout& layout) override;
    };

    class MissionStartDlg : public LayoutDialog {
    public:
        MissionStartDlg();
        Ref<GUIBase_Label> m_Caption;
        Ref<GUIBase_TextArea> m_Description;
        Ref<GUIBase_Label> m_Objective;

    protected:
        void TakeWidgets(GUIBase_Layout& layout) override;
    };

    class MissionResultDlg : public LayoutDialog {
    public:
        MissionResultDlg();
        // Also stops the city's number-counting sound.
        void Hide() override;
        AnimatedNumber MissionBonusMoney{nullptr};
        AnimatedNumber HeadShotsMoney{nullptr};
        AnimatedNumber RemovedLimbsMoney{nullptr};
        AnimatedNumber DesintegrationsMoney{nullptr};
        AnimatedNumber MoneyFoundMoney{nullptr};
        AnimatedNumber MissionEarnedValue{nullptr};
        AnimatedNumber ProfitTotalMoney{nullptr};

    protected:
        void TakeWidgets(GUIBase_Layout& layout) override;
    };

    class PromotionDlg : public LayoutDialog {
    public:
        PromotionDlg();
    };

    class ObjectiveCompletedDlg : public LayoutDialog {
    public:
        ObjectiveCompletedDlg();
        void Show(CloseDelegate closeDelegate) override;
    };

    class SpecialRewardDlg : public LayoutDialog {
    public:
        SpecialRewardDlg();
    };

    // Makes the nested dialogs, then Init().
    CityGUIDialogs();
    ~CityGUIDialogs();
    CityGUIDialogs(const CityGUIDialogs&) = delete;
    CityGUIDialogs& operator=(const CityGUIDialogs&) = delete;

    // Finds the pivot "CityScreens" through the GUI manager (none: reported by the manager) and sets
    // up the nested dialogs: story chapter, story event, daily reward, site info, mission start,
    // mission result, promotion, objective completed, special reward.
    void Init();

    // ----- Show operations (the callbacks are not kept: the dialogs call the controller) -----
    // Fills the briefing (EUIManager::MissionStartDialog) with the offer, then shows it.
    void ShowMissionStart(const Callback& accept, const Callback& close, const Callback& equip,
                          const Callback& buy, const Callback& ownedEquipped, CityMissionInfo& missionInfo);
    // Shows the debriefing (EUIManager::MissionResultDialog), then fills it, so that its star routine
    // can run. False when the canvas has no debriefing or it cannot be shown: the caller goes on
    // without it.
    bool ShowMissionResult(const Callback& close, CityMissionInfo& missionInfo);
    // The story notices on the city canvas (EUIManager's StoryChapter, ObjectiveCompletedDialog,
    // PromotionDialog, SpecialRewardDialog). Each is filled, then shown; its close calls the
    // controller's matching close operation (the chapter dialog runs `close`). False when the canvas
    // lacks the dialog or it cannot be shown: the caller goes on as its close would.
    bool ShowStoryChapter(const Callback& close, const StoryFlowData::Story& story, bool debriefing);
    bool ShowObjectiveCompleted(const Callback& close);
    bool ShowPromotion(const Callback& close, bool newGoodsInShop);
    bool ShowSpecialReward(const Callback& close, const SpecialRewardInfo& info);
    void ShowDailyReward(const Callback& close, bool arenaUnlocked);
    // The city canvas has the daily reward notice.
    bool CanShowDailyReward() const;

    // ----- Hide operations: the matching nested dialog's Hide -----
    void HideDailyReward();
    void HideMissionResult();
    void HideMissionStart();
    void HideObjectiveCompleted();
    void HidePromotion();
    void HideSiteInfo();
    void HideSpecialReward();
    void HideStoryChapter();
    void HideStoryEvent();

    // Switches the controls of the hidden "MissionStart" layout off (true) or on.
    void MissionStartDisableControls(bool disable);

    // Nothing to do: the controller calls them when the city ends, when a menu suspends the map and
    // when it resumes.
    void Destroy() {}
    void DestroyInternal() {}
    void DisableScreens() {}
    void EnableScreens() {}

    GUIBase_Pivot* pivot() const;
    StoryChapterDlg& storyChapter() { return *m_StoryChapter; }
    StoryEventDlg& storyEvent() { return *m_StoryEvent; }
    DailyRewardDlg& dailyReward() { return *m_DailyReward; }
    SiteInfoDlg& siteInfo() { return *m_SiteInfo; }
    MissionStartDlg& missionStart() { return *m_MissionStart; }
    MissionResultDlg& missionResult() { return *m_MissionResult; }
    PromotionDlg& promotion() { return *m_Promotion; }
    ObjectiveCompletedDlg& objectiveCompleted() { return *m_ObjectiveCompleted; }
    SpecialRewardDlg& specialReward() { return *m_SpecialReward; }

private:
    std::unique_ptr<DailyRewardDlg> m_DailyReward;
    std::unique_ptr<MissionResultDlg> m_MissionResult;
    std::unique_ptr<MissionStartDlg> m_MissionStart;
    std::unique_ptr<ObjectiveCompletedDlg> m_ObjectiveCompleted;
    Ref<GUIBase_Pivot> m_Pivot;
    std::unique_ptr<PromotionDlg> m_Promotion;
    std::unique_ptr<SiteInfoDlg> m_SiteInfo;
    std::unique_ptr<SpecialRewardDlg> m_SpecialReward;
    std::unique_ptr<StoryChapterDlg> m_StoryChapter;
    std::unique_ptr<StoryEventDlg> m_StoryEvent;
};

}  // namespace game
