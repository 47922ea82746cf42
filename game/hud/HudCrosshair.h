#pragma once
// The HUD controller of the crosshair (slot 0 of the hub). It spreads the four arms with the held
// weapon's dispersion every frame, colours the crosshair on the 100 ms tick by what the weapon's
// aim assistance finds and how much damage the weapon still does at that distance, and shows four
// hit marks after a hit, which hold for 0.15 s and fade out by 0.45 s. It hides the crosshair for
// melee weapons and for weapons without a crosshair while aiming down the sights.
//
// The own-GUI sprites of "HUD_Layout" stay hidden but are moved and coloured like the view that
// the player sees (Hud::Instance()->Crosshair).

#include <array>

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace game {

class Crosshair;
class GUIBase_Widget;

class HudCrosshair : public HudComponent {
public:
    static constexpr float kHitHoldTime = 0.15f;   // seconds at full alpha after a hit
    static constexpr float kHitFadeTime = 0.3f;    // seconds of the fade that follows
    static constexpr float kMaxDispersion = 25.f;  // degrees; more spreads no further
    static constexpr float kSpreadPerDegree = 0.006f;  // of the screen width, per degree
    static constexpr float kSpreadBase = 15.f;     // pixels, with a weapon in hand
    // Damage ratios: above kEffectiveRatio the full colour, below kIneffectiveRatio the weak one.
    static constexpr float kEffectiveRatio = 0.95f;
    static constexpr float kIneffectiveRatio = 0.1f;

    static const Color m_EnemyEffective;    // an enemy under the aim within full-damage range
    static const Color m_EnemyIneffective;  // an enemy under the aim out of damage range
    static const Color m_NeutralEffective;  // nothing under the aim

    // The own-GUI widgets looked up in "HUD_Layout": the parent, then the crosshair's five parts
    // and the four hit marks.
    static constexpr const char* s_CrosshairParentName = "Crosshair";
    static const std::array<const char*, 9> s_CrosshairName;

    void Init() override;
    void LateUpdate(float deltaTime) override;
    void LateUpdate100ms() override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // A hit the player landed: the marks go up unless one is up already or the controller is
    // disabled; the timer restarts in every case.
    void TargetHit();

    // The crosshair's colour for what the aim test found and the weapon's damage ratio (0..1) at
    // the target's distance.
    static Color ColorFor(bool targetFound, float damageRatio);
    // Pixels from the centre to each arm: with a weapon in hand the clamped dispersion (degrees)
    // scaled by the screen width plus the base; always plus a third of the left arm's width.
    static float Spread(bool weaponInHand, float dispersion, float screenWidth, float leftArmWidth);

    bool HitMarkUp() const { return m_TargetHit; }
    float HitTimer() const { return m_TargetHitTimer; }
    Color CurrentColor() const { return m_Color; }

private:
    enum Part { Center, Left, Right, Up, Down, HitLeftUp, HitLeftDown, HitRightUp, HitRightDown, PartCount };

    GUIBase_Widget* Widget(Part part) const { return m_Widgets[part].Get(); }
    Crosshair* View() const;
    void SetHitAlpha(float alpha);
    void ShowHitMarks(bool show);

    Ref<GUIBase_Widget> CrosshairParent;
    std::array<Ref<GUIBase_Widget>, PartCount> m_Widgets;
    bool m_TargetHit = false;
    float m_TargetHitTimer = 0.f;
    Color m_Color = Color::White();
};

}  // namespace game
