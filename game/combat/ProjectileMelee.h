#pragma once
// The blow of a melee weapon: a sphere swept 3 m along the projectile's forward axis in its first
// physics step (0.55 m wide for the propeller, 0.25 m otherwise). Every contact within reach is
// struck nearest first; a solid contact does not stop the sweep. A zombie is struck once per swing,
// through the first of its zones in reach; level objects and agents without an enemy component are
// struck through each of their contacts in reach.
//
// Template data: {"type": "ProjectileMelee"} on the projectile's root object.

#include <vector>

#include "game/combat/Projectile.h"

namespace game {

class ComponentEnemy;

class ProjectileMelee : public Projectile {
public:
    static constexpr float ShotCollisionDist = 3.f;  // metres, the length of the sweep

    // The shot's Damage within EffectiveRange of the start (less 0.55 m), else 0.
    float Damage() const override;
    bool IsFinished() const override { return Processed; }
    void ProjectileDeinit() override {}
    void ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) override;
    // The one sweep, as described above; later steps only count Timer. A swing of the player's
    // counts as a shot in the mission's statistics.
    void ProjectileUpdate(float deltaTime) override;

    bool Hit = false;        // a solid contact was struck
    bool Processed = false;  // the step has been done
    Vector3 StartPos;        // where the swing started
    float Timer = 0.f;       // seconds since init

private:
    static constexpr float kPropellerRadius = 0.55f;  // metres
    static constexpr float kRadius = 0.25f;           // metres

    std::vector<Ref<ComponentEnemy>> m_Struck;  // enemies struck by this sweep; kept for its capacity
};

}  // namespace game
