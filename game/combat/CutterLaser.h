#pragma once
// The laser cutter: a placed gadget whose beams (DirectionalMeshSensor children) sweep round it and
// burn every hit zone they touch, H / m_AverageKilledSec per second per beam (H: the mission's
// enemy health), until it has dealt m_AverageKilledNum x H in all. A zombie with less health left
// than a beam's share takes only what it has, and the budget falls by that. The blows are area
// damage of the weapon type Laser, which an enemy's limb and head zones keep to themselves: the
// beams stand at chest height, where they meet the body. They stop 0.3 m short of the player
// who placed it when the player stands among them.
//
// Template data: {"type": "CutterLaser", "fields": {"m_SpinningPart": {"ref": ...}, "m_Radius": 3,
// "m_SndActivating": {"resource": ...}, "m_Deactivation": {"m_Explosion": {"resource": ...}}}},
// beside an audio source; the beams and a bar below it.

#include <vector>

#include "game/combat/Cutter.h"
#include "game/combat/HitInfo.h"

namespace game {

class DirectionalMeshSensor;

class CutterLaser : public Cutter {
public:
    // The beams' height band is widened by this much each way, metres.
    static constexpr float kHeightMargin = 0.3f;
    // The beams stop this far short of the owner, metres; shorter than kMinBeam they vanish.
    static constexpr float kOwnerGap = 0.3f;
    static constexpr float kMinBeam = 0.2f;

    // Activates or deactivates the objects of all beams.
    void ToggleLasers(bool Enable);
    // The beam length for the next cast: m_Radius, or the owner's horizontal distance less
    // kOwnerGap (0 below kMinBeam) while the owner stands among the beams.
    float GetRadius() const;
    // The frame's burn: each beam's contact of its last cast takes its share of DeltaTime; the
    // budget falls by what was dealt and the bar shows what is left.
    void ApplyDamage(float DeltaTime);
    // One beam's share on one contact; false without a hit zone. `Damage` is cut to the struck
    // agent's health.
    bool ApplyDamage(const HitInfo& Hit, float& Damage);

    const std::vector<Ref<DirectionalMeshSensor>>& Lasers() const { return m_Lasers; }
    float DamageSensor() const { return m_DamageSensor; }
    float DamageTotal() const { return m_DamageTotal; }
    float DamageRemaining() const { return m_DamageRemaining; }

    // ----- Settings -----
    float m_Radius = 3.f;            // beam length, metres
    float m_AverageKilledSec = 2.f;  // seconds of one beam that kill a zombie of the enemy health, > 0
    float m_AverageKilledNum = 10.f; // zombies of that health the budget kills

protected:
    void OnStart() override;
    void StateUpdate(float dt) override;
    void OnEnterActive() override { ToggleLasers(true); }
    void OnEnterDeactivating() override { ToggleLasers(false); }

private:
    std::vector<Ref<DirectionalMeshSensor>> m_Lasers;
    float m_LayersHeightMin = 0.f;  // world height of the lowest beam, less the margin
    float m_LayersHeightMax = 0.f;  // of the highest, plus the margin
    float m_DamageSensor = 0.f;     // hit points per second of one beam
    float m_DamageTotal = 0.f;
    float m_DamageRemaining = 0.f;
};

}  // namespace game
