/*
 * Registers the kinds of surface, the impact record and the whole material as data types, and
 * builds a material whose sound lists start with one empty entry each. The registrations are
 * static objects, so they run during static initialisation from top to bottom: the enum and the
 * impact record come before the material that contains both.
 */
#include "game/effects/SemanticMaterial.h"

#include "engine/physics/PhysicsMaterial.h"
#include "game/foundation/ResourceCache.h"

namespace game {
namespace {

// The strings are the registered names of the kinds. The manager uses the numeric value of a kind
// as its index into m_Materials, so reordering the enum shifts those lookups.
const auto s_id =
    EnumType<E_SemanticMaterialID>("E_SemanticMaterialID", {{"Default", E_SemanticMaterialID::Default},
                                                            {"Body", E_SemanticMaterialID::Body},
                                                            {"Ceramic", E_SemanticMaterialID::Ceramic},
                                                            {"Concrete", E_SemanticMaterialID::Concrete},
                                                            {"Fabric", E_SemanticMaterialID::Fabric},
                                                            {"Glass", E_SemanticMaterialID::Glass},
                                                            {"Metal", E_SemanticMaterialID::Metal},
                                                            {"Paper", E_SemanticMaterialID::Paper},
                                                            {"Water", E_SemanticMaterialID::Water},
                                                            {"Wood", E_SemanticMaterialID::Wood}});

// m_GfxCache is left out because the manager builds it at run time from m_Gfx and m_ExpectedNum.
const auto s_impact = RecordType<SemanticMaterial::ProjectileImpact>("ProjectileImpact")
                          .Field("m_Sfx", &SemanticMaterial::ProjectileImpact::m_Sfx)
                          .Field("m_Gfx", &SemanticMaterial::ProjectileImpact::m_Gfx)
                          .Field("m_ExpectedNum", &SemanticMaterial::ProjectileImpact::m_ExpectedNum);

const auto s_material = RecordType<SemanticMaterial>("SemanticMaterial")
                            .Field("m_ID", &SemanticMaterial::m_ID)
                            .Field("m_PhyMaterial", &SemanticMaterial::m_PhyMaterial)
                            .Field("m_ProjectileImpact", &SemanticMaterial::m_ProjectileImpact)
                            .Field("m_GrenadeImpacts", &SemanticMaterial::m_GrenadeImpacts)
                            .Field("m_GadgetsSticking", &SemanticMaterial::m_GadgetsSticking)
                            .Field("m_PlayerFootsteps", &SemanticMaterial::m_PlayerFootsteps);

}  // namespace

// The added entries are null pointers, so a draw from such a list yields no clip and the impact
// stays silent.
SemanticMaterial::SemanticMaterial(E_SemanticMaterialID id) : m_ID(id) {
    m_ProjectileImpact.m_Sfx.emplace_back();
    m_GrenadeImpacts.emplace_back();
    m_PlayerFootsteps.emplace_back();
}

// The reference points into this material and is valid only as long as the material stays in
// place.
SemanticMaterial::ProjectileImpact& SemanticMaterial::GetProjectileImpactData(E_ProjectileType /*ProjType*/) {
    return m_ProjectileImpact;
}

}  // namespace game
