#pragma once
// The HUD controller of the radar (slot 1 of the hub): a disc centred on the player and turned with
// the player's view. Every enemy of the current game zone within range is a red blip whose
// brightness follows a sweeping pulse; the mission's tracked objects (carry source and target, a
// target, two protected objects) are marked and pinned to the rim when out of range; with the radar
// upgrade a warning shows when a zombie is close behind the player. The range is 10 m, 15 m with
// the upgrade.
//
// Positions are computed on the own GUI layer (sprites of "HUD_Layout", kept hidden) and given to
// the view the player sees (Hud::Instance()->Radar), which converts them. The pulse animates every
// frame; blips and marks are placed on the 100 ms tick.

#include <array>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudComponent.h"

namespace game {

class GUIBase_Widget;
class Radar;

class HudRadar : public HudComponent {
public:
    using E_RadarObjectType = GuiHUD::E_RadarObjectType;

    static constexpr float DelayBetweenPulses = 2.0f;  // seconds, the pulse's period
    static constexpr float PulseTime = 0.8f;           // seconds: the ring grows
    static constexpr float PulseFadeTime = 1.0f;       // seconds: the ring has faded out
    static constexpr float PulseRadarHighlightBlendInStart = 0.6f;  // seconds: blips start to brighten
    static constexpr float PulseRadarHighlightBlendInStop = 1.0f;   // seconds: blips at full brightness
    static constexpr float PulseRadarHighlightTime = 1.1f;          // seconds: blips start to dim
    static constexpr float PulseRadarHighlightFade = 1.5f;          // seconds: blips back at half
    static constexpr float RadarLowRange = 10.0f;      // metres, without the radar upgrade
    static constexpr float RadarMaxRange = 15.0f;      // metres, with it
    static constexpr float ZombieBehindRange = 3.3f;   // metres
    static constexpr float ZombieBehindMinAngle = 1.870796f;  // radians, about pi/2 + 0.3
    static constexpr float ZombieBehindMaxAngle = 4.412389f;  // radians, about 3 pi/2 - 0.3
    static constexpr int kBlipCount = 9;               // the display's limit
    static constexpr int kSlotCount = 5;
    static constexpr float kFaceRimInset = 44.f;       // layout units of the face outside the usable disc
    static constexpr float kPulseAlpha = 0.5f;
    static constexpr float kBlinkAlpha = 0.4f;
    static constexpr float kBlinkHalfPeriod = 0.3f;    // seconds

    static constexpr const char* s_CarryObjectSourceName = "CarryObjectSource";
    static constexpr const char* s_CarryObjectTargetName = "CarryObjectTarget";
    static constexpr const char* s_ProtectObjectName1 = "ProtectObject1";
    static constexpr const char* s_ProtectObjectName2 = "ProtectObject2";
    static constexpr const char* s_PulseName = "Pulse";
    static constexpr const char* s_RadarCenterName = "Center";
    static constexpr const char* s_RadarName = "Radar";
    static constexpr const char* s_RadarTargetName = "RadarTarget";
    static const std::array<const char*, kBlipCount> s_RadarEnemyNames;

    // One tracked-object slot; its index is also the index of the view's image.
    struct SpecialObject {
        Ref<GUIBase_Widget> sprite;
        E_RadarObjectType objType = E_RadarObjectType::Target;
        Ref<SceneObject> obj;  // none when free
        bool highlight = false;
        int index = 0;
        engine::RoutineHandle blink;
        bool used() const { return !obj.IsNull(); }
    };

    // The five slots exist from construction, so objectives may register before the HUD is
    // initialised; Init gives them their sprites.
    HudRadar();

    void Init() override;
    void LateUpdate(float deltaTime) override;
    void LateUpdate100ms() override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }
    void OnDestroy() override;

    // The first free slot of the type takes the object (a warning when none is free).
    void RegisterObject(SceneObject* obj, E_RadarObjectType objType);
    // Frees every slot of the type holding the object.
    void UnregisterObject(SceneObject* obj, E_RadarObjectType objType);
    // Starts or stops the blink of the first slot holding the object (a warning when none does).
    void HighlightObject(SceneObject* obj, bool highlight);
    bool IsRegistered(const SceneObject* obj, E_RadarObjectType objType) const;
    bool IsHighlighted(const SceneObject* obj) const;

    // Places the blips, the behind warning and the marks for the player and the enemies of the
    // mission's current game zone; `forced` touches every image whatever the visibility. Nothing
    // without a main camera or a player.
    void UpdateRadar(bool forced);
    // The same for a player at `playerPos` facing `playerForward` and enemies at `enemies`, in list
    // order; at most kBlipCount of those in range get a blip.
    void UpdateRadarAt(Vector3 playerPos, Vector3 playerForward, const std::vector<Vector3>& enemies, bool forced);
    // The range of a record with or without the radar upgrade (Init takes it from the player's).
    void SetRadarRange(float metres) { m_RadarRange = metres; }

    // The blips' brightness at `t` seconds into the pulse period.
    static float PulseModifier(float t);

    float RadarRange() const { return m_RadarRange; }
    float ScreenRadius() const { return RadarScreenRadius; }
    float CenterRadius() const { return RadarCenterRadius; }
    float PulseTimer() const { return m_PulseTimer; }
    int BlipsShown() const { return m_BlipsUsed; }
    bool EnemyBehindWanted() const { return m_EnemyBehindWanted; }
    const std::vector<SpecialObject>& SpecialObjects() const { return m_SpecialObjects; }

private:
    Radar* View() const;
    // C + (sin theta, -cos theta) * (r * RadarScreenRadius + RadarCenterRadius).
    Vector3 RadarPosition(Vector3 centre, float theta, float r) const;
    void StopBlink(SpecialObject& slot);

    Ref<GUIBase_Widget> EnemyBehind;  // none without the radar upgrade
    Ref<GUIBase_Widget> Pulse;
    float m_PulseTimer = 0.f;
    Ref<GUIBase_Widget> RadarFace;
    Ref<GUIBase_Widget> RadarCenter;
    float RadarCenterRadius = 0.f;  // pixels
    std::array<Ref<GUIBase_Widget>, kBlipCount> RadarEnemies;
    float m_RadarRange = RadarLowRange;
    float RadarScreenRadius = 0.f;  // pixels from the centre mark's rim to the face's usable rim
    std::vector<SpecialObject> m_SpecialObjects;
    std::vector<Vector3> m_EnemyPositions;  // reused each update
    int m_BlipsUsed = 0;
    bool m_EnemyBehindWanted = false;
};

}  // namespace game
