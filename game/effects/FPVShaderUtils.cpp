/*
 * Publishes the ratio of two cameras' half-angle tangents as a global shader vector.
 */
#include "game/effects/FPVShaderUtils.h"

#include <cmath>

#include "engine/render/Shader.h"
#include "game/foundation/Engine.h"

namespace game {

void FPVShaderUtils::SetFPVProjectionParams(float mainCamFOV, float FPVCamFOV, float /*aspectRatio*/,
                                            float depthOffs) {
    const float weapon = std::tan(FPVCamFOV * Mathf::Deg2Rad * 0.5f);
    // Angles of 90 and 60 degrees give 1 / 0.577, about 1.73. A zero FPVCamFOV would divide by
    // zero, so k becomes 1.
    const float k = weapon != 0.f ? std::tan(mainCamFOV * Mathf::Deg2Rad * 0.5f) / weapon : 1.f;
    engine::Shader::SetGlobalVector("_ProjParams", engine::Vector4(k, k, 0.1f, depthOffs));
}

}  // namespace game
