/*
 * Switches the main camera's shared droplet simulation between water and gob settings, and adds or
 * wipes droplet masses. SpawnGob enters gob mode, CleanGob acts only within it, and Update leaves
 * it when the droplets run out. The settings belong to the whole simulation, so water drops
 * already on the screen change with them.
 */
#include "game/effects/GobEffect.h"

#include <cmath>

#include "game/effects/QVRefractionEffects.h"
#include "game/effects/WaterDroplets.h"

namespace game {
namespace {

constexpr float kGobVelocityScale = 0.125f;
constexpr float kGobEvaporationRate = 0.15f;

const auto s_type = ComponentType<GobEffect>("GobEffect").Field("m_GobColor", &GobEffect::m_GobColor);

bool Inside(Vector2 p) { return p.x >= 0.f && p.x <= 1.f && p.y >= 0.f && p.y <= 1.f; }

}  // namespace

// The values must be read before the first gob overwrites them. Without a main camera or
// simulation the reference stays null, and Update, SpawnGob and CleanGob do nothing.
void GobEffect::Start() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    m_WaterDroplets = camera->GetComponent<WaterDroplets>();
    if (const WaterDroplets* sim = m_WaterDroplets.Get()) {
        m_OriginalVelocityScale = sim->GetVelocityScale();
        m_OriginalEvaporationRate = sim->GetEvaporationRate();
    }
}

void GobEffect::Update() {
    const WaterDroplets* sim = m_WaterDroplets.Get();
    if (sim == nullptr) return;
    const bool active = sim->NumActiveDroplets() > 0;
    // Acts only on the change from some droplets to none, so a gob mode entered while the screen
    // was empty is not undone at once.
    if (!active && m_DropletsActiveInPrevFrame) ConfigureDropletsForDroplets();
    m_DropletsActiveInPrevFrame = active;
}

void GobEffect::ConfigureDropletsForGobs() {
    m_GobMode = true;
    if (WaterDroplets* sim = m_WaterDroplets.Get()) {
        sim->SetVelocityScale(kGobVelocityScale);
        sim->SetEvaporationRate(kGobEvaporationRate);
    }
    if (QVRefractionEffects* pass = QVRefractionEffects::Instance()) pass->SetDropletsColor(m_GobColor);
}

void GobEffect::ConfigureDropletsForDroplets() {
    m_GobMode = false;
    if (WaterDroplets* sim = m_WaterDroplets.Get()) {
        sim->SetVelocityScale(m_OriginalVelocityScale);
        sim->SetEvaporationRate(m_OriginalEvaporationRate);
    }
    if (QVRefractionEffects* pass = QVRefractionEffects::Instance()) pass->SetDropletsColor(m_OriginalDropletsColor);
}

void GobEffect::SpawnGob(Vector2 gobNormPos) {
    WaterDroplets* sim = m_WaterDroplets.Get();
    if (sim == nullptr) return;
    ConfigureDropletsForGobs();
    for (int i = 0; i < kGobAttempts; ++i) {
        const float dx = Random::Range(-kGobSpread, kGobSpread), dy = Random::Range(-kGobSpread, kGobSpread);
        const Vector2 at(gobNormPos.x + dx, gobNormPos.y + dy);
        // Near an edge a gob gets fewer masses: around x = 0.9, an offset of 0.2 gives 1.1 and is
        // skipped.
        if (!Inside(at)) continue;
        const float radius = Random::Range(0.025f, 0.1f);
        sim->AddMass(at, radius, 2.f * Random::Range(0.25f, 1.f));
    }
}

bool GobEffect::CleanGob(Vector2 gobNormPos, Vector2 normDelta) {
    WaterDroplets* sim = m_WaterDroplets.Get();
    if (!m_GobMode || sim == nullptr || sim->NumActiveDroplets() == 0) return false;
    // A swipe of 0.2 gives n = 2 and three masses 0.067 apart, running back from the end point.
    // The spacing stays below kWipeStep, so neighbouring wipes overlap. Dividing by n + 1 also
    // lets a zero swipe wipe once in place.
    const int n = static_cast<int>(std::floor(normDelta.Magnitude() / kWipeStep));
    const Vector2 step = normDelta / static_cast<float>(n + 1);
    for (int i = 0; i <= n; ++i) {
        const Vector2 at = gobNormPos - step * static_cast<float>(i);
        if (Inside(at)) sim->AddMass(at, kWipeRadius, -4.f * Random::Range(0.8f, 1.f));  // a negative mass wipes
    }
    return true;
}

}  // namespace game
