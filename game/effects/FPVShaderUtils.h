#pragma once
// The projection of the first-person weapon inside the world camera's: the weapon shader reads the
// global vector "_ProjParams" = (k, k, 0.1, depth offset), k = tan(world / 2) / tan(weapon / 2).

namespace game {

class FPVShaderUtils {
public:
    // Both fields of view in degrees (> 0); the aspect ratio is not used.
    static void SetFPVProjectionParams(float mainCamFOV, float FPVCamFOV, float aspectRatio, float depthOffs);
};

}  // namespace game
