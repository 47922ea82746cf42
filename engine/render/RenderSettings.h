#pragma once
// Scene-wide rendering settings the renderer reads each frame: fog and the ambient light.

#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(Color color);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    // Exponential modes; >= 0 (negative values are stored as 0).
    static float FogDensity();
    static void SetFogDensity(float density);
    // Linear mode: distances from the camera in world units.
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color AmbientLight();
    static void SetAmbientLight(Color color);

    // Fog off, grey fog colour, ExponentialSquared, density 0.01, linear 0..300, ambient 0.2 grey.
    static void Reset();
};

}  // namespace engine
