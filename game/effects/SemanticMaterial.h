#pragma once
// What one kind of surface does when struck: the impact particles and sounds of bullets and blows,
// the sounds of thrown objects, the sound of a gadget stuck or placed on it, and footstep sounds
// (kept as data; nothing plays them). Colliders whose physics material is m_PhyMaterial are of this
// kind. Set up as data on the level's SemanticMaterialManager.

#include <memory>
#include <vector>

#include "game/combat/E_ProjectileType.h"
#include "game/effects/E_SemanticMaterialID.h"
#include "game/foundation/Engine.h"

namespace engine {
class PhysicsMaterial;
}

namespace game {

class ResourceCache;

class SemanticMaterial {
public:
    class ProjectileImpact {
    public:
        std::vector<std::shared_ptr<AudioClip>>
            m_Sfx;                                  // one is drawn per impact; an empty entry plays nothing
        std::shared_ptr<Prefab> m_Gfx;              // impact particle template; none: no particles
        int m_ExpectedNum = 8;                      // instances that may play at once
        std::shared_ptr<ResourceCache> m_GfxCache;  // the pool of m_Gfx, made by the manager
    };

    E_SemanticMaterialID m_ID = E_SemanticMaterialID::Default;
    std::shared_ptr<engine::PhysicsMaterial> m_PhyMaterial;  // none for Default
    ProjectileImpact m_ProjectileImpact;
    std::vector<std::shared_ptr<AudioClip>> m_GrenadeImpacts;   // a thrown object striking it
    std::shared_ptr<AudioClip> m_GadgetsSticking;               // a gadget stuck or placed on it; may be none
    std::vector<std::shared_ptr<AudioClip>> m_PlayerFootsteps;  // data only

    SemanticMaterial() = default;
    // With one empty entry in the impact sounds, the thrown-object sounds and the footsteps.
    explicit SemanticMaterial(E_SemanticMaterialID id);

    E_SemanticMaterialID ID() const { return m_ID; }
    // The same impact whatever the projectile type.
    ProjectileImpact& GetProjectileImpactData(E_ProjectileType ProjType);
};

}  // namespace game
