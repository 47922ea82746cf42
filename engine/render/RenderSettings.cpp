/*
 * Stores fog and ambient light in one process-wide object that the static getters and setters work
 * on directly; apart from the density, values are kept as given.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

namespace {

// These initial values serve both the first use and Reset(), so a default changed here changes in
// both.
struct FogState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode mode = FogMode::ExponentialSquared;
    float density = 0.01f;
    float start = 0.f;
    float end = 300.f;
    Color ambient{0.2f, 0.2f, 0.2f, 1.f};
};

FogState& S() {
    static FogState state;
    return state;
}

}  // namespace

bool RenderSettings::Fog() { return S().fog; }
void RenderSettings::SetFog(bool enabled) { S().fog = enabled; }
Color RenderSettings::FogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color color) { S().fogColor = color; }
FogMode RenderSettings::GetFogMode() { return S().mode; }
void RenderSettings::SetFogMode(FogMode mode) { S().mode = mode; }
float RenderSettings::FogDensity() { return S().density; }
// -0.5 is stored as 0. With 0 as the first argument a NaN also becomes 0, because comparing with
// it is false.
void RenderSettings::SetFogDensity(float density) { S().density = std::max(0.f, density); }
float RenderSettings::FogStartDistance() { return S().start; }
void RenderSettings::SetFogStartDistance(float distance) { S().start = distance; }
float RenderSettings::FogEndDistance() { return S().end; }
void RenderSettings::SetFogEndDistance(float distance) { S().end = distance; }
Color RenderSettings::AmbientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color color) { S().ambient = color; }
void RenderSettings::Reset() { S() = FogState{}; }

}  // namespace engine
