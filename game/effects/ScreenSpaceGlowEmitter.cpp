/*
 * Keeps the shared list of live glow emitters and numbers them. Awake appends, so the list stays
 * in creation order, and OnDestroy takes the emitter out again.
 */
#include "game/effects/ScreenSpaceGlowEmitter.h"

#include <algorithm>

namespace game {
namespace {

const EnumType<ScreenSpaceGlowEmitter::GlowType> s_glowType("ScreenSpaceGlowEmitter.GlowType",
                                                            {{"Point", ScreenSpaceGlowEmitter::GlowType::Point},
                                                             {"Spot", ScreenSpaceGlowEmitter::GlowType::Spot}});

const auto s_type = ComponentType<ScreenSpaceGlowEmitter>("ScreenSpaceGlowEmitter")
                        .Field("m_GlowType", &ScreenSpaceGlowEmitter::m_GlowType)
                        .Field("m_Color", &ScreenSpaceGlowEmitter::m_Color)
                        .Field("m_Intensity", &ScreenSpaceGlowEmitter::m_Intensity)
                        .Field("m_Radius", &ScreenSpaceGlowEmitter::m_Radius)
                        .Field("m_MaxVisDist", &ScreenSpaceGlowEmitter::m_MaxVisDist)
                        .Field("m_ConeAngle", &ScreenSpaceGlowEmitter::m_ConeAngle)
                        .Field("m_ColLayerMask", &ScreenSpaceGlowEmitter::m_ColLayerMask);

}  // namespace

void ScreenSpaceGlowEmitter::Awake() {
    // The counter only goes up, so a new emitter does not inherit a visibility result cached under
    // the number of a destroyed one.
    m_InstanceID = ms_InstCnt++;
    ms_Instances.emplace_back(this);
}

void ScreenSpaceGlowEmitter::OnDestroy() {
    // Also sweeps out references that have already gone null, not just this emitter's own entry.
    std::erase_if(ms_Instances, [this](const Ref<ScreenSpaceGlowEmitter>& e) { return e.IsNull() || e.Get() == this; });
}

}  // namespace game
