#pragma once
// The HUD's indicators of the player's state: health as up to eight segments (a grow pulse when a
// segment fills, a shake of all of them when health drops), the critical overlay (a flash on every
// hit, a blink while two segments or fewer are left), the mission's money counting up to its new
// value, the mission-type icon with the objective counter or countdown, the health of up to two
// protected objects (shields, with an optional blink), the carry-object icon and the blinking
// repair icon. The player sees the engine-UI view Indicators (Hud::Indicators); the own-GUI widgets
// of "HUD_Layout" stay hidden but follow, except the money group "Money" and the carry-object icon
// "CarryObject", which show on that layer.
//
// A segment is Player::HealthSegment hit points; a maximum above eight of them is shared out over
// eight segments (each a maximum / 8), and the segments are rebuilt whenever the maximum changes.
// The blinks are timers on the real frame time the hub passes (they stand still while paused).

#include <array>
#include <memory>
#include <string>

#include "game/city/E_MissionType.h"
#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class GUIBase_Label;
class GUIBase_Widget;
class Game;
class Indicators;

class HudIndicators : public HudComponent {
public:
    // Seconds of the critical blink and of the hit flash.
    static constexpr float CritHealthBlendIn = 0.75f;
    static constexpr float CritHealthShowHold = 0.1f;
    static constexpr float CritHealthBlendOut = 0.75f;
    static constexpr float CritHealthHideHold = 0.1f;
    static constexpr float HitHealthBlendIn = 0.3f;
    static constexpr float HitHealthShowHold = 0.25f;
    static constexpr float HitHealthBlendOut = 0.5f;
    static constexpr float HitHealthHideHold = 0.1f;
    static constexpr int MaxHealthSegments = 8;
    static constexpr int ObjectHPSlots = 2;

    class HealthAnimator {
    public:
        static constexpr float decreaseTimeLimit = 0.4f;  // seconds of the shake
        static constexpr float increaseTimeLimit = 0.4f;  // seconds of the grow pulse
        static constexpr float kIdle = 1000.f;

        float decreaseTimer = kIdle;
        float increaseTimer = kIdle;
        Vector3 origPosition1;  // the view's background, local
        Vector3 origPosition2;  // the view's filling, local
        Vector3 guiPosition1;   // the own-GUI background, local
        Vector3 guiPosition2;   // the own-GUI filling, local
        Ref<GUIBase_Widget> sprite1;
        Ref<GUIBase_Widget> sprite2;
        Ref<engine::Image> bg;
        Ref<engine::Image> full;
        int index = 0;
        bool built = false;

        void Update(float dt);
        // Every item back to its stored place and scale 1.
        void Restore();

    private:
        void SetScale(float s);
        void SetOffset(Vector3 offset);
    };

    class MoneyInfo {
    public:
        int CurrentMoney = 0;
        int FinalMoney = 0;
        Ref<GUIBase_Label> m_Number;
        Ref<GUIBase_Widget> m_Parent;
        float m_Progress = 0.f;  // 0..1

        // The mission's money changed to `roundMoney`: the count starts over from the value shown.
        void MoneyChanges(int roundMoney);
        // One frame of the count (real seconds), written to the label and the view.
        void Update(float dt, Indicators* view);
        void Enable(bool on, Indicators* view);
    };

    class ObjectHP {
    public:
        Ref<GUIBase_Label> m_Text;
        Ref<GUIBase_Widget> m_Parent;
        bool highlight = false;
        Ref<SceneObject> obj;
        bool used = false;
        bool repairing = false;
        bool visible = false;
        Ref<SceneObject> Shield;
        Ref<engine::Image> ShieldImg;
        Ref<engine::Text> ShieldText;
        float blinkTimer = 0.f;  // seconds into the highlight blink
    };

    HudIndicators();
    ~HudIndicators() override;

    void Init() override;
    void LateUpdate(float deltaTime) override;
    void OnDestroy() override;
    void Reset() override;
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // ----- Called through the hub -----
    // Takes effect at the next ShowCounter(true).
    void SetMissionType(E_MissionType type) { m_MissionType = type; }
    void SetCounter(int counter);
    void SetCounterTime(float seconds);
    void ShowCounter(bool show);
    void ShowCarryObjectIcon(bool show);
    // Binds the object to the first free shield slot (a second registration of one object is
    // ignored); with both slots taken a warning is logged.
    void RegisterObjectHP(SceneObject* object);
    // Frees the object's slot; a repair under way there ends with it.
    void UnregisterObjectHP(SceneObject* object);
    // HP is the object's health as a fraction (1 = full); highlight starts or stops the blink.
    void SetObjectHP(SceneObject* object, float HP, bool highlight);
    void ShowRepairIndicator(SceneObject* object, bool show);

    // ----- What it shows (for the hub's queries and the tests) -----
    // The percentage a shield shows for a health fraction: HP rounded to 1/10000, then up to a whole
    // percent (0.3 -> 30, 0.001 -> 1, 0 -> 0).
    static int ShieldPercent(float HP);
    // The counter's time text, M:SS of the time rounded to whole seconds.
    static std::string CounterTimeText(float seconds);
    // The alpha of an envelope at timer t; a once envelope past its end sets t to -1.
    static float ComputeAlpha(float& t, float peak, float in, float hold, float out, float off, bool once);

    E_MissionType MissionType() const { return m_MissionType; }
    const std::string& CounterText() const { return m_CounterText; }
    bool CounterShown() const { return m_CounterShow; }
    bool CarryObjectIconShown() const { return m_CarryObjectShow; }
    bool RepairIndicatorShown() const { return m_RepairIndicatorShow; }
    bool HealthInitialized() const { return m_HealthInitialized; }
    int HealthSegmentsBuilt() const { return m_SegmentsBuilt; }
    int ActualHealthSegments() const { return m_ActualHealthSegments; }
    float HealthCriticalAlpha() const { return m_HealthCriticalAlpha; }
    bool HealthCriticalShown() const { return m_HealthCriticalShown; }
    float HealthHitTimer() const { return m_HealthHitTimer; }
    const HealthAnimator& Animator(int index) const { return m_HealthAnimators[static_cast<size_t>(index)]; }
    // The filling value a segment was given last (0..1).
    float SegmentValue(int index) const { return m_SegmentValues[static_cast<size_t>(index)]; }
    const MoneyInfo& Money() const { return m_Money; }
    const ObjectHP& Slot(int index) const { return m_ObjectHPs[static_cast<size_t>(index)]; }
    // The slot that holds the object, or null.
    const ObjectHP* FindObjectHP(const SceneObject* object) const;
    Indicators* View() const;

private:
    struct HealthReading {
        bool valid = false;
        float health = 0.f;
        float maxHealth = 0.f;
        float segment = 0.f;  // hit points per segment
        int count = 0;        // segments built for this maximum, 0..8
        float f = 0.f;        // health in segments
        int n = 0;            // segments filled (ceil f)
    };
    HealthReading ReadHealth() const;
    void InitHealth(const HealthReading& reading);
    void UpdateHealth(bool forced);
    void SetSegmentValue(int index, float value);
    void StartGrow(int index);
    void UpdateCriticalHealth(float dt);
    void SetCriticalAlpha(float alpha);
    void UpdateBlinks(float dt);
    void UpdateRepairIndicator();
    void ApplyObjectAlpha(ObjectHP& slot, float alpha);
    void ApplyRepairAlpha(float alpha);
    ObjectHP* FindSlot(const SceneObject* object);

    int m_ActualHealthSegments = 0;
    float m_ActualHealthSegmentsFloat = 0.f;
    Ref<GUIBase_Widget> m_CarryObjectParent;
    Ref<GUIBase_Widget> m_CarryObjects;
    bool m_CarryObjectShow = false;
    Ref<GUIBase_Label> m_Counter;
    Ref<GUIBase_Widget> m_CounterParent;
    bool m_CounterShow = false;
    std::array<Ref<GUIBase_Widget>, MaxHealthSegments> m_Health;
    std::array<HealthAnimator, MaxHealthSegments> m_HealthAnimators;
    std::array<float, MaxHealthSegments> m_SegmentValues{};
    Ref<GUIBase_Widget> m_HealthCritical;
    float m_HealthCriticalMaxAlpha = 0.f;
    float m_HealthCriticalTimer = 0.f;
    float m_HealthCriticalAlpha = 0.f;
    bool m_HealthCriticalShown = false;
    std::array<Ref<GUIBase_Widget>, MaxHealthSegments> m_HealthFull;
    float m_HealthHitTimer = -1.f;
    bool m_HealthInitialized = false;
    int m_SegmentsBuilt = 0;
    float m_BuiltMaxHealth = 0.f;
    Ref<GUIBase_Widget> m_HealthParent;
    Ref<GUIBase_Widget> m_HealthText;
    Ref<GUIBase_Widget> m_KillAllZombies;
    Ref<GUIBase_Widget> m_TimeDefense;
    Ref<GUIBase_Widget> m_ProtectObjects;
    E_MissionType m_MissionType = E_MissionType::Last;
    Ref<GUIBase_Widget> m_RepairIndicator;
    bool m_RepairIndicatorShow = false;
    float m_RepairBlinkTimer = 0.f;
    MoneyInfo m_Money;
    std::array<ObjectHP, ObjectHPSlots> m_ObjectHPs;
    Ref<engine::Image> Repair;
    std::string m_CounterText = "0";

    Ref<Game> m_MoneySource;  // whose record's money event it listens to
    EventToken m_MoneyToken{};
    bool m_MoneySubscribed = false;
};

}  // namespace game
