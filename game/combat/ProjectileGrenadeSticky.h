#pragma once
// A frag grenade that never explodes on contact: it sticks to the first surface of its layers it
// flies into (forward axis along the surface normal), follows what it stuck to from then on, and
// explodes where it sticks when its fuse runs out. An agent it strikes holds it where it struck.
//
// Template data: as the frag grenade's, plus "m_StickToLayers": a layer mask (the default layers
// when not given).

#include "game/combat/ProjectileGrenadeFrag.h"

namespace game {

struct HitInfo;

class ProjectileGrenadeSticky : public ProjectileGrenadeFrag {
public:
    ProjectileGrenadeSticky();
    void Update() override;

    bool Stuck() const { return m_Stuck; }

    int m_StickToLayers = 0;

protected:
    void OnContact(const engine::Collision& collision) override;

private:
    void Stick(const HitInfo& hit);
    void Stick(const Vector3& point, const Vector3& normal, Transform& onto);

    bool m_Stuck = false;
};

}  // namespace game
