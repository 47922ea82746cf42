/*
 * Moves, colours and hides the crosshair on two clocks: LateUpdate sets the scale, the arm
 * positions and the hit marks' fade, while LateUpdate100ms runs the aim test and sets the colour.
 * Both write to the own-GUI widgets cached by Init and to the view fetched from the Hud at each
 * use. TargetHit raises the marks and restarts a timer that LateUpdate advances and ends; while it
 * runs, the slower tick colours the marks too.
 */
#include "game/hud/HudCrosshair.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/combat/CollisionUtils.h"
#include "game/combat/WeaponBase.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Crosshair.h"
#include "game/hud/Hud.h"

namespace game {
namespace {

// The player's weapon in hand: the player's agent, its weapons and a current weapon other than
// None; `object` is that weapon's component (null when the holder has no object for it).
struct PlayerWeapon {
    AgentHuman* agent = nullptr;
    WeaponBase* object = nullptr;
    bool inHand = false;
};

// Looked up afresh on each call, so a weapon change needs no notice. inHand is set only after the
// agent was found, which lets callers use agent without a null test once inHand is true.
PlayerWeapon FindPlayerWeapon() {
    PlayerWeapon found;
    ComponentPlayer* player = Player::Instance();
    found.agent = player != nullptr ? player->Owner() : nullptr;
    ComponentWeapons* weapons = found.agent != nullptr ? found.agent->WeaponComponent() : nullptr;
    if (weapons == nullptr || weapons->CurrentWeapon == E_WeaponID::None) return found;
    found.inHand = true;
    found.object = weapons->GetCurrentWeapon();
    return found;
}

}  // namespace

const Color HudCrosshair::m_EnemyEffective(1.f, 0.1f, 0.1f, 1.f);
const Color HudCrosshair::m_EnemyIneffective(0.2f, 0.1f, 0.05f, 0.75f);
const Color HudCrosshair::m_NeutralEffective(1.f, 1.f, 1.f, 1.f);
// The order must match the enum Part, because Init stores the widget of name i at index i and
// Widget reads it back by Part.
const std::array<const char*, 9> HudCrosshair::s_CrosshairName = {
    "CrosshairCenter", "CrosshairLeft", "CrosshairRight", "CrosshairUp", "CrosshairDown",
    "HitLeftUp",       "HitLeftDown",   "HitRightUp",     "HitRightDown"};

Crosshair* HudCrosshair::View() const {
    Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->Crosshair.Get() : nullptr;
}

// Without the main layout the references stay null. Spread and colouring then stop for the view as
// well, since both require the left, centre and right widgets.
void HudCrosshair::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    if (layout == nullptr) return;
    CrosshairParent = FindWidget(layout, s_CrosshairParentName);
    for (int i = 0; i < PartCount; ++i) m_Widgets[static_cast<size_t>(i)] = FindWidget(layout, s_CrosshairName[static_cast<size_t>(i)]);
}

// Both limits are strict, so ratios of exactly 0.95 and 0.1 are blended. A ratio of 0.5 weighs the
// effective colour by 0.25 and the ineffective one by 0.5, giving a red of 0.25 + 0.1 = 0.35.
Color HudCrosshair::ColorFor(bool targetFound, float damageRatio) {
    if (!targetFound) return m_NeutralEffective;
    if (damageRatio > kEffectiveRatio) return m_EnemyEffective;
    if (damageRatio < kIneffectiveRatio) return m_EnemyIneffective;
    // Half the effective colour times the ratio: the colour steps down from full red at 0.95, as
    // intended, so a target at the edge of the weapon's full-damage range reads clearly as weaker.
    return m_EnemyEffective * (0.5f * damageRatio) + m_EnemyIneffective * (1.f - damageRatio);
}

// With 4 degrees, a 1920 pixel wide screen and a 30 pixel arm: 4 * 1920 * 0.006 = 46.08, plus 15,
// plus 10, gives 71.08. Without a weapon only the 10 remain.
float HudCrosshair::Spread(bool weaponInHand, float dispersion, float screenWidth, float leftArmWidth) {
    float spread = 0.f;
    if (weaponInHand) spread = std::clamp(dispersion, 0.f, kMaxDispersion) * screenWidth * kSpreadPerDegree + kSpreadBase;
    return spread + leftArmWidth / 3.f;
}

void HudCrosshair::LateUpdate(float deltaTime) {
    // The hit timer stands still too while the controller is not visible, so a mark that was up
    // continues its fade afterwards.
    if (!IsVisible()) return;
    Crosshair* view = View();
    const PlayerWeapon weapon = FindPlayerWeapon();

    // On or off: melee weapons, and weapons without a crosshair while aiming down the sights.
    bool hide = false;
    // With no weapon, or one without an object, the crosshair stays on.
    if (weapon.inHand && weapon.object != nullptr) {
        const bool ironSight = weapon.agent->BlackBoard.Desires.WeaponIronSight;
        hide = weapon.object->WeaponType() == E_WeaponType::Melee || (!weapon.object->IronSightCrosshair() && ironSight);
    }
    // Hiding by scale leaves the active state alone, which belongs to ShowWidgets; the two can
    // change independently.
    const Vector3 scale = hide ? Vector3::Zero() : Vector3::One();
    if (GUIBase_Widget* parent = CrosshairParent.Get(); parent != nullptr && parent->GetTransform().LocalScale() != scale)
        parent->GetTransform().SetLocalScale(scale);
    if (view != nullptr && view->GetTransform().LocalScale() != scale) view->GetTransform().SetLocalScale(scale);

    // Spread.
    GUIBase_Widget* left = Widget(Left);
    // Up and Down are not required here, as the loop below tests each arm's widget and image on
    // its own. The view's centre is required because all positions are measured from it.
    if (Camera::Main() != nullptr && left != nullptr && Widget(Center) != nullptr && Widget(Right) != nullptr &&
        view != nullptr && view->CrosshairCenter) {
        const float dispersion = weapon.object != nullptr ? weapon.object->FinalDispersion() : 0.f;
        const float s = Spread(weapon.inHand && weapon.object != nullptr, dispersion,
                               static_cast<float>(Screen::Width()), view->GetCrosshairLeftWidth());
        const Vector3 c = view->CrosshairCenter->GetTransform().Position();
        const Vector3 leftPos(c.x - s, c.y, c.z);
        // The left arm stands for all four: if it is already in place, none of them is written.
        if (left->GetTransform().Position() != leftPos) {
            const struct {
                Part part;
                Ref<engine::Image>* image;
                Vector3 position;
            } arms[] = {{Left, &view->CrosshairLeft, leftPos},
                        {Right, &view->CrosshairRight, {c.x + s, c.y, c.z}},
                        {Up, &view->CrosshairUp, {c.x, c.y - s, c.z}},
                        {Down, &view->CrosshairDown, {c.x, c.y + s, c.z}}};
            for (const auto& arm : arms) {
                if (GUIBase_Widget* w = Widget(arm.part)) w->GetTransform().SetPosition(arm.position);
                if (engine::Image* image = arm.image->Get()) image->GetTransform().SetPosition(arm.position);
            }
        }
    }

    // Hit marks: full for 0.15 s, then a linear fade to 0 at 0.45 s, then hidden.
    if (m_TargetHit) {
        m_TargetHitTimer += deltaTime;
        // At 0.3 s the alpha is 1 - 0.15 / 0.3 = 0.5. A frame that lands on 0.5 s would give a
        // negative value, which the clamp turns into 0.
        if (m_TargetHitTimer > kHitHoldTime) {
            SetHitAlpha(std::clamp(1.f - (m_TargetHitTimer - kHitHoldTime) / kHitFadeTime, 0.f, 1.f));
        }
        // Tested after the alpha is written, so the marks have reached 0 before they are hidden.
        if (m_TargetHitTimer > kHitHoldTime + kHitFadeTime) {
            m_TargetHit = false;
            ShowHitMarks(false);
        }
    }
}

void HudCrosshair::LateUpdate100ms() {
    if (!IsVisible() || !IsEnabled() || Camera::Main() == nullptr || Player::Instance() == nullptr) return;
    const PlayerWeapon weapon = FindPlayerWeapon();
    bool targetFound = false;
    float distance = 1000.f;  // metres: no weapon, no target
    if (weapon.object != nullptr) {
        CollisionUtils::HitData hit;
        weapon.object->ComputeAimAssistDir(targetFound, hit);
        distance = hit.distance;
    }
    if (Widget(Left) == nullptr || Widget(Center) == nullptr || Widget(Right) == nullptr) return;
    // Stays 1 without a target; ColorFor then ignores it, and the distance is not used either.
    float ratio = 1.f;
    if (weapon.inHand && targetFound && weapon.object != nullptr) ratio = weapon.object->DamageByRangeRatio(distance);
    m_Color = ColorFor(targetFound, ratio);

    for (Part part : {Center, Left, Right, Up, Down})
        if (GUIBase_Widget* w = Widget(part)) {
            w->m_Color = m_Color;
            w->SetModify();
        }
    Crosshair* view = View();
    if (view != nullptr) view->SetCrosshairColor(m_Color);
    // TargetHit passes on no colour, so the marks of a new hit receive the current one at the next
    // tick.
    if (m_TargetHit) {
        for (Part part : {HitLeftUp, HitLeftDown, HitRightUp, HitRightDown})
            if (GUIBase_Widget* w = Widget(part)) {
                w->m_Color = m_Color;
                w->SetModify();
            }
        if (view != nullptr) view->SetHitColor(m_Color);
    }
}

void HudCrosshair::SetHitAlpha(float alpha) {
    for (Part part : {HitLeftUp, HitLeftDown, HitRightUp, HitRightDown})
        if (GUIBase_Widget* w = Widget(part)) {
            w->m_FadeAlpha = alpha;
            w->SetModify();
        }
    if (Crosshair* view = View()) view->FadeHit(alpha);
}

// Works one way for the own-GUI marks: they are told to hide but never to show, while the view
// follows the flag both ways.
void HudCrosshair::ShowHitMarks(bool show) {
    for (Part part : {HitLeftUp, HitLeftDown, HitRightUp, HitRightDown})
        if (GUIBase_Widget* w = Widget(part); w != nullptr && !show) w->Show(false, false);
    if (Crosshair* view = View()) view->ShowHit(show);
}

void HudCrosshair::TargetHit() {
    if (!m_TargetHit && IsEnabled()) {
        m_TargetHit = true;
        for (Part part : {HitLeftUp, HitLeftDown, HitRightUp, HitRightDown})
            if (GUIBase_Widget* w = Widget(part)) {
                // The previous fade ended at alpha 0, so full alpha has to be restored when the
                // marks go up again.
                w->m_FadeAlpha = 1.f;
                // The own-GUI marks stay hidden like the rest of the crosshair's own-GUI sprites;
                // their fade follows the view's.
                w->SetModify();
            }
        if (Crosshair* view = View()) {
            view->FadeHit(1.f);
            view->ShowHit(true);
        }
    }
    m_TargetHitTimer = 0.f;
}

// The own-GUI parent is hidden whatever the flag says; only the view follows it. Turning on puts
// the hit marks down unless a hit is still running, whose fade LateUpdate finishes.
void HudCrosshair::ShowWidgets(bool on) {
    if (GUIBase_Widget* parent = CrosshairParent.Get()) parent->Show(false, true);
    if (Crosshair* view = View(); view != nullptr && view->Owner().ActiveSelf() != on) view->Owner().SetActive(on);
    if (on && !m_TargetHit) ShowHitMarks(false);
}

}  // namespace game
