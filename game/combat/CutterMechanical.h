#pragma once
// The blade cutter: a placed gadget whose blades fold down while it runs and sweep round it near
// the ground; a blade that strikes a zombie with both legs chops off the leg on the cutter's side
// and leaves it m_AfterHitHealth of its maximum health. It may cut m_HitsLimit legs; then it spins
// down, blows up and removes itself. The blades fold up (within TiltChangeDuration) whenever it is
// not running and while the player who placed it stands among them, and cut only while folded
// down to TiltDamageThreshold or less.
//
// Template data: {"type": "CutterMechanical", "fields": {"m_SpinningPart": {"ref": ...},
// "m_Blades": [{"ref": ...}, ...], "m_BladesLength": 0.6, "m_HitsLimit": 10, ...}} beside an
// audio source. Each blade casts along its forward and folds about its own right axis.

#include <vector>

#include "game/combat/BladesChopperDamage.h"
#include "game/combat/Cutter.h"
#include "game/combat/HitInfo.h"

namespace game {

class CutterMechanical : public Cutter {
public:
    static constexpr float TiltChangeDuration = 0.2f;  // seconds to fold the blades
    static constexpr float RaycastOffset = 0.3f;       // metres a blade's cast starts behind it
    static constexpr float TiltDamageThreshold = 0.1f; // tilt at or below which blades cut
    static constexpr float kHeightMargin = 0.3f;       // metres the blade height band is widened
    static constexpr float kFoldAngle = 90.f;          // degrees between blades down and folded up

    CutterMechanical();

    // Whether a blade's contact takes a leg: an enemy that reacts to hits and has both legs loses
    // the leg on the cutter's side.
    bool ProcessHit(const HitInfo& Hit);
    // Folds every blade to `Value` (0 down and cutting, 1 folded up).
    void SetBladesTilt(float Value);
    // The blades' fold step of the frame (towards down while running and the owner is clear,
    // else up, `TiltingDuration` seconds for the whole way) and, folded down, their cuts.
    void UpdateBlades(float DeltaTime, float TiltingDuration);

    float BladesTilt() const { return m_BladesTiltCoef; }
    int HitsRemaining() const { return m_HitsRemaining; }

    // ----- Settings -----
    int m_HitsLimit = 10;            // legs it may cut
    float m_AfterHitHealth = 0.5f;   // share of maximum health a victim keeps
    std::vector<Ref<Transform>> m_Blades;
    float m_BladesLength = 0.f;      // blade reach, metres

protected:
    void OnStart() override;
    void StateUpdate(float dt) override;

private:
    // Half the stopping sound's length, or TiltChangeDuration without one.
    float DeactivatingFoldTime() const;

    int m_HitsRemaining = 0;
    BladesChopperDamage m_DmgRLeg;
    BladesChopperDamage m_DmgLLeg;
    float m_BladesTiltCoef = 0.f;
    float m_BladesHeightMin = 0.f;
    float m_BladesHeightMax = 0.f;
    std::vector<HitInfo> m_Hits;  // kept between casts, so that a cast allocates nothing
};

}  // namespace game
