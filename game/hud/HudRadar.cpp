/*
 * Turns world positions into radar positions and drives two sets of images with them, the own-GUI
 * sprites and the Radar view. LateUpdate advances m_PulseTimer and animates the ring; the 100 ms
 * tick goes through UpdateRadar, which collects the enemies, to UpdateRadarAt, which reads the
 * same timer for the blips' brightness. Init has to supply the radii, range and sprites before
 * positions mean anything, though objects can be registered earlier. The tracked-object slots are
 * shared by registration, highlighting and drawing, and a highlighted slot's blink runs as a
 * routine until it is stopped.
 */
#include "game/hud/HudRadar.h"

#include <algorithm>
#include <cmath>

#include "game/characters/Agent.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/hud/Hud.h"
#include "game/hud/Radar.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

constexpr const char* kRangeCaptionName = "Text";
constexpr const char* kRadarLowName = "RadarLow";
constexpr const char* kZombiesBehindName = "ZombiesBehind";
constexpr const char* kZombiesBehindBckName = "ZombiesBehindBck";

// The angle of a horizontal direction on the radar's turn: atan2(-z, x).
float Angle(Vector3 d) { return std::atan2(-d.z, d.x); }

float HorizontalLength(Vector3 d) { return std::sqrt(d.x * d.x + d.z * d.z); }

void SetFade(GUIBase_Widget* widget, float alpha) {
    if (widget == nullptr) return;
    widget->m_FadeAlpha = alpha;
    widget->SetModify();
}

// The slot's blink: 0.4 and 1 in turn every 0.3 s of real time, on both layers, until stopped.
Routine Blink(Ref<GUIBase_Widget> sprite, int index) {
    // The loop never ends by itself; StopBlink has to end it. Sprite and Hud are looked up again
    // at each step because either may disappear during the wait.
    for (;;) {
        for (float alpha : {HudRadar::kBlinkAlpha, 1.f}) {
            SetFade(sprite.Get(), alpha);
            if (Hud* hud = Hud::Instance(); hud != nullptr && hud->Radar) hud->Radar->FadeSpecialObject(index, alpha);
            co_await engine::WaitRealSeconds(HudRadar::kBlinkHalfPeriod);
        }
    }
}

const char* TypeName(GuiHUD::E_RadarObjectType type) {
    switch (type) {
        case GuiHUD::E_RadarObjectType::CarryObjectSource: return "CarryObjectSource";
        case GuiHUD::E_RadarObjectType::CarryObjectTarget: return "CarryObjectTarget";
        case GuiHUD::E_RadarObjectType::ProtectObject: return "ProtectObject";
        case GuiHUD::E_RadarObjectType::Target: return "Target";
    }
    return "?";
}

}  // namespace

const std::array<const char*, HudRadar::kBlipCount> HudRadar::s_RadarEnemyNames = {
    "Enemy1", "Enemy2", "Enemy3", "Enemy4", "Enemy5", "Enemy6", "Enemy7", "Enemy8", "Enemy9"};

namespace {

// The five slots in their order: the type and the own-GUI sprite of each.
constexpr GuiHUD::E_RadarObjectType kSlotTypes[HudRadar::kSlotCount] = {
    GuiHUD::E_RadarObjectType::CarryObjectSource, GuiHUD::E_RadarObjectType::CarryObjectTarget,
    GuiHUD::E_RadarObjectType::Target, GuiHUD::E_RadarObjectType::ProtectObject,
    GuiHUD::E_RadarObjectType::ProtectObject};
// The order has to match kSlotTypes, since one slot index picks the type, the sprite name and the
// view's image. ProtectObject stands twice, so two such objects can be tracked at once.
constexpr std::array<const char*, HudRadar::kSlotCount> kSlotNames = {
    HudRadar::s_CarryObjectSourceName, HudRadar::s_CarryObjectTargetName, HudRadar::s_RadarTargetName,
    HudRadar::s_ProtectObjectName1, HudRadar::s_ProtectObjectName2};

}  // namespace

HudRadar::HudRadar() {
    m_SpecialObjects.resize(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        m_SpecialObjects[static_cast<size_t>(i)].objType = kSlotTypes[i];
        m_SpecialObjects[static_cast<size_t>(i)].index = i;
    }
}

Radar* HudRadar::View() const {
    Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->Radar.Get() : nullptr;
}

void HudRadar::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    if (layout == nullptr) return;
    RadarFace = FindWidget(layout, s_RadarName);
    RadarCenter = FindWidget(layout, s_RadarCenterName);
    Pulse = FindWidget(layout, s_PulseName);
    if (GUIBase_Widget* pulse = Pulse.Get()) pulse->GetTransform().SetLocalScale(Vector3::Zero());
    m_PulseTimer = 0.f;
    for (size_t i = 0; i < RadarEnemies.size(); ++i) RadarEnemies[i] = FindWidget(layout, s_RadarEnemyNames[i]);

    if (GUIBase_Widget* face = RadarFace.Get()) {
        // LossyScale includes the parents' scale, so both radii come out in pixels. With a face
        // 244 wide, a centre 20 wide and scale 1, the centre radius is 10 and the screen radius
        // (244 - 44) / 2 - 10 = 90; the centre radius has to be known first.
        const float k = face->GetTransform().LossyScale().x;
        const float centreWidth = RadarCenter ? RadarCenter->GetWidth() : 0.f;
        RadarCenterRadius = centreWidth * k / 2.f;
        RadarScreenRadius = (face->GetWidth() - kFaceRimInset) * k / 2.f - RadarCenterRadius;
    }

    for (SpecialObject& slot : m_SpecialObjects) slot.sprite = FindWidget(layout, kSlotNames[static_cast<size_t>(slot.index)]);

    GUIBase_Label* caption = RadarFace ? GuiBaseUtils::GetChildLabel(RadarFace.Get(), kRangeCaptionName) : nullptr;
    GUIBase_Widget* radarLow = FindWidget(layout, kRadarLowName);
    const Game* game = Game::Instance();
    const bool upgraded = game != nullptr && game->PlayerPersistentInfo().Upgrades.ContainsUpgrade(E_UpgradeID::ImproveRadar);
    if (upgraded) {
        m_RadarRange = RadarMaxRange;
        if (caption != nullptr) caption->SetNewText(GameTexts::RadarHighRange);
        EnemyBehind = FindWidget(layout, kZombiesBehindName);
    } else {
        if (RadarFace && radarLow != nullptr) RadarFace->CopyMaterialSettings(radarLow);
        if (Radar* view = View()) view->SetRadarLow();
        m_RadarRange = RadarLowRange;
        if (caption != nullptr) caption->SetNewText(GameTexts::RadarLowRange);
        SetFade(FindWidget(layout, kZombiesBehindName), 0.f);
        SetFade(FindWidget(layout, kZombiesBehindBckName), 0.f);
        // The empty reference keeps the warning off: UpdateRadarAt still works out
        // m_EnemyBehindWanted but shows it only through this widget.
        EnemyBehind = nullptr;
    }
    if (radarLow != nullptr) radarLow->Show(false, false);
}

// The tests run in rising order, so each ramp knows that t is past the earlier limit. At 0.8 s the
// rise gives 0.5 + 0.5 * 0.2 / 0.4 = 0.75, from 1.0 to 1.1 s the result is 1, and at 1.3 s the
// fall gives 0.75 again.
float HudRadar::PulseModifier(float t) {
    if (t < PulseRadarHighlightBlendInStart) return 0.5f;
    if (t < PulseRadarHighlightBlendInStop)
        return 0.5f + 0.5f * (t - PulseRadarHighlightBlendInStart) /
                          (PulseRadarHighlightBlendInStop - PulseRadarHighlightBlendInStart);
    if (t <= PulseRadarHighlightTime) return 1.f;
    if (t <= PulseRadarHighlightFade)
        return 0.5f + 0.5f * (1.f - (t - PulseRadarHighlightTime) / (PulseRadarHighlightFade - PulseRadarHighlightTime));
    return 0.5f;
}

void HudRadar::LateUpdate(float deltaTime) {
    Radar* view = View();
    GUIBase_Widget* pulse = Pulse.Get();
    m_PulseTimer += deltaTime;
    if (m_PulseTimer > DelayBetweenPulses) {
        // Subtracting the period keeps the overshoot, so 2.03 s becomes 0.03 s and the pulses
        // don't drift with the frame rate.
        m_PulseTimer -= DelayBetweenPulses;
        SetFade(pulse, kPulseAlpha);
        if (view != nullptr) {
            view->ShowPulse(true);
            view->FadePulse(kPulseAlpha);
        }
    }
    // The cosine curve gives a scale of about 0.29 at 0.4 s and 1 at 0.8 s, so most of the growth
    // falls in the second half.
    if (m_PulseTimer <= PulseTime) {
        // The ring grows from nothing to full size, fast at first.
        const float scale = 1.f - std::cos(m_PulseTimer / PulseTime * Mathf::PI / 2.f);
        if (pulse != nullptr) pulse->GetTransform().SetLocalScale({scale, scale, scale});
        if (view != nullptr) view->SetPulseScale(scale);
    } else if (m_PulseTimer <= PulseFadeTime) {
        const float alpha = kPulseAlpha * (1.f - (m_PulseTimer - PulseTime) / (PulseFadeTime - PulseTime));
        SetFade(pulse, alpha);
        if (view != nullptr) view->FadePulse(alpha);
    } else {
        if (pulse != nullptr && pulse->IsVisible()) pulse->Show(false, false);
        if (view != nullptr) view->ShowPulse(false);
    }
}

void HudRadar::LateUpdate100ms() {
    if (IsVisible() && IsEnabled()) UpdateRadar(false);
}

// At r 0 a mark sits on the centre mark's rim and at r 1 on the face's usable rim. Radii of 10 and
// 90 with r 0.5 give a length of 55; theta 0 puts it 55 above the centre, because own-GUI y runs
// down.
Vector3 HudRadar::RadarPosition(Vector3 centre, float theta, float r) const {
    const float length = r * RadarScreenRadius + RadarCenterRadius;
    return {centre.x + std::sin(theta) * length, centre.y - std::cos(theta) * length, centre.z};
}

void HudRadar::UpdateRadar(bool forced) {
    // Returning here leaves the last blips standing, whereas a missing zone gives an empty list
    // and clears them.
    if (Camera::Main() == nullptr || Player::Instance() == nullptr) return;
    m_EnemyPositions.clear();
    const Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone != nullptr)
        for (const Ref<Agent>& enemy : zone->Enemies())
            if (const Agent* agent = enemy.Get()) m_EnemyPositions.push_back(agent->GetTransform().Position());
    UpdateRadarAt(Player::Pos(), Player::Dir(), m_EnemyPositions, forced);
}

void HudRadar::UpdateRadarAt(Vector3 p, Vector3 playerForward, const std::vector<Vector3>& enemies, bool forced) {
    Radar* view = View();
    // Angles are taken relative to the view. Facing +z gives -pi/2 and an enemy toward +x has
    // angle 0, so its theta is pi/2 and the sine places the blip on the right.
    const float forward = Angle(playerForward);
    const float m = PulseModifier(m_PulseTimer);
    const Vector3 c = RadarCenter ? RadarCenter->GetTransform().Position() : Vector3::Zero();

    int index = 0;
    m_EnemyBehindWanted = false;
    for (const Vector3& at : enemies) {
        // Nine blips are the display's limit: enemies beyond the ninth in range are not shown.
        if (index >= kBlipCount) break;
        const Vector3 d = at - p;
        const float horizontal = HorizontalLength(d);
        // An enemy out of range doesn't use up a blip: the index stays put, and the next enemy in
        // range takes that blip and shows it again.
        if (horizontal >= m_RadarRange) {
            if (view != nullptr) view->ShowEnemy(index, false);
            continue;
        }
        const float r = horizontal / m_RadarRange;
        const float theta = Angle(d) - forward;
        // theta isn't wrapped, so straight behind may be pi or -pi. The limits sit evenly around
        // pi, which makes the test on the absolute value hold for both forms of an angle. An enemy
        // 2 m directly beside has 1.57 or 4.71 and doesn't count. The distance here includes
        // height, unlike the one for the range.
        if (d.Magnitude() < ZombieBehindRange && std::fabs(theta) > ZombieBehindMinAngle &&
            std::fabs(theta) < ZombieBehindMaxAngle)
            m_EnemyBehindWanted = true;
        // Near blips are larger: r 0.4 gives 1.2, while the clamp holds 1.3 up to r 0.35 and 0.9
        // from r 0.55 on.
        const float s = std::clamp((1.f - r) * 2.f, 0.9f, 1.3f);
        const Vector3 scale(s, s, 0.f);
        const Color color(m, 0.f, 0.f, 1.f);
        const Vector3 position = RadarPosition(c, theta, r);
        if (GUIBase_Widget* blip = RadarEnemies[static_cast<size_t>(index)].Get()) {
            blip->GetTransform().SetPosition(position);
            blip->GetTransform().SetLocalScale(scale);
            blip->m_Color = color;
            blip->SetModify();
        }
        if (view != nullptr) {
            // Shown first: an image woken by its first showing takes its scene position.
            view->ShowEnemy(index, true);
            view->SetEnemyPosition(index, position);
            view->SetEnemyScale(index, scale);
            view->SetEnemyColor(index, color);
        }
        ++index;
    }
    m_BlipsUsed = index;
    const Hud* hud = Hud::Instance();
    const bool hudActive = hud != nullptr && hud->Owner().ActiveInHierarchy();
    // From here index is the number of blips in use, and the rest are hidden so that marks from
    // the previous update don't linger.
    for (int i = index; i < kBlipCount; ++i) {
        GUIBase_Widget* blip = RadarEnemies[static_cast<size_t>(i)].Get();
        if (blip != nullptr && (blip->IsVisible() || forced)) blip->Show(false, false);
        if (view != nullptr && (hudActive || forced)) view->ShowEnemy(i, false);
    }

    if (GUIBase_Widget* behind = EnemyBehind.Get()) {
        if (behind->IsVisible() != m_EnemyBehindWanted) behind->Show(m_EnemyBehindWanted, false);
        if (view != nullptr) view->ShowZombieBehind(m_EnemyBehindWanted);
    }

    for (SpecialObject& slot : m_SpecialObjects) {
        const SceneObject* obj = slot.obj.Get();
        if (obj == nullptr) {
            if (view != nullptr && (view->SpecialObjectShown(slot.index) || forced)) view->ShowSpecialObject(slot.index, false);
            continue;
        }
        const Vector3 d = obj->GetTransform().Position() - p;
        // The clamp pins a distant object to the rim: at range 10 an object 25 m away gets r 1 and
        // still shows its direction.
        const float r = std::clamp(HorizontalLength(d) / m_RadarRange, 0.f, 1.f);
        const Vector3 position = RadarPosition(c, Angle(d) - forward, r);
        if (GUIBase_Widget* sprite = slot.sprite.Get()) sprite->GetTransform().SetPosition(position);
        if (view != nullptr) {
            view->ShowSpecialObject(slot.index, true);
            view->SetSpecialObjectPosition(slot.index, position);
        }
        // While highlighted, the alpha belongs to Blink, and writing 1 here would break its dim
        // phase. Once the blink has stopped, this restores full alpha, which StopBlink leaves as
        // it was.
        if (!slot.highlight) {
            SetFade(slot.sprite.Get(), 1.f);
            if (view != nullptr) view->FadeSpecialObject(slot.index, 1.f);
        }
    }
}

void HudRadar::ShowWidgets(bool on) {
    if (GUIBase_Widget* face = RadarFace.Get()) face->Show(false, true);
    if (Radar* view = View()) view->ShowRadar(on);
    if (on) UpdateRadar(true);
}

// Duplicates aren't looked for: a protected object registered twice fills both slots, and
// UnregisterObject frees both. With no free slot the object goes untracked.
void HudRadar::RegisterObject(SceneObject* obj, E_RadarObjectType objType) {
    for (SpecialObject& slot : m_SpecialObjects) {
        if (slot.objType != objType || slot.used()) continue;
        slot.obj = obj;
        return;
    }
    PlatformLog::Warning(std::string("RegisterObject - can't find free sprite for type: ") + TypeName(objType));
}

void HudRadar::StopBlink(SpecialObject& slot) {
    if (GUIBase_Widget* sprite = slot.sprite.Get(); sprite != nullptr && slot.blink) sprite->StopRoutine(slot.blink);
    // With the handle cleared, a second call finds nothing to stop.
    slot.blink = {};
}

void HudRadar::UnregisterObject(SceneObject* obj, E_RadarObjectType objType) {
    for (SpecialObject& slot : m_SpecialObjects) {
        // The used() test keeps a null obj from matching the free slots.
        if (slot.objType != objType || !slot.used() || slot.obj.Get() != obj) continue;
        if (slot.highlight) StopBlink(slot);
        slot.highlight = false;
        slot.obj = nullptr;
    }
}

void HudRadar::HighlightObject(SceneObject* obj, bool highlight) {
    for (SpecialObject& slot : m_SpecialObjects) {
        if (!slot.used() || slot.obj.Get() != obj) continue;
        // Starting Blink a second time would overwrite the handle of the running one, which could
        // then no longer be stopped.
        if (slot.highlight == highlight) return;
        slot.highlight = highlight;
        if (!highlight) {
            StopBlink(slot);
        } else if (GUIBase_Widget* sprite = slot.sprite.Get()) {
            slot.blink = sprite->StartRoutine(Blink(slot.sprite, slot.index));
        }
        return;
    }
    PlatformLog::Warning("HighlightObject - can't find object: " + (obj != nullptr ? obj->Name() : std::string("null")));
}

bool HudRadar::IsRegistered(const SceneObject* obj, E_RadarObjectType objType) const {
    return std::any_of(m_SpecialObjects.begin(), m_SpecialObjects.end(), [&](const SpecialObject& slot) {
        return slot.used() && slot.objType == objType && slot.obj.Get() == obj;
    });
}

// The type is ignored here, in contrast to IsRegistered.
bool HudRadar::IsHighlighted(const SceneObject* obj) const {
    return std::any_of(m_SpecialObjects.begin(), m_SpecialObjects.end(),
                       [&](const SpecialObject& slot) { return slot.used() && slot.obj.Get() == obj && slot.highlight; });
}

void HudRadar::OnDestroy() {
    for (SpecialObject& slot : m_SpecialObjects) StopBlink(slot);
}

}  // namespace game
