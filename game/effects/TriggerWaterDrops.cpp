/*
 * Turns the time the player spends in the trigger into whole drops for the refraction pass. Start
 * remembers the simulation's settings and entering puts them back. Each contact step then adds the
 * drops due since the last one, and leaving resets the clock so that time spent outside is not
 * counted.
 */
#include "game/effects/TriggerWaterDrops.h"

#include <cmath>

#include "engine/physics/CharacterController.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/WaterDroplets.h"

namespace game {
namespace {

const auto s_type = ComponentType<TriggerWaterDrops>("TriggerWaterDrops")
                        .Field("m_NumDropsPerSecond", &TriggerWaterDrops::m_NumDropsPerSecond);

}  // namespace

bool TriggerWaterDrops::IsPlayer(const Collider& other) {
    // Both tests must hold: the collider is a character controller, and it sits on the same object
    // as the player's component.
    if (dynamic_cast<const engine::CharacterController*>(&other) == nullptr) return false;
    const ComponentPlayer* player = Player::Instance();
    return player != nullptr && &static_cast<const Component*>(player)->Owner() == &other.Owner();
}

void TriggerWaterDrops::Start() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    m_WaterDroplets = camera->GetComponent<WaterDroplets>();
    if (const WaterDroplets* sim = m_WaterDroplets.Get()) {
        m_OrigVelocityScale = sim->GetVelocityScale();
        m_OrigEvaporation = sim->GetEvaporationRate();
    }
}

void TriggerWaterDrops::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (WaterDroplets* sim = m_WaterDroplets.Get()) {
        sim->SetVelocityScale(m_OrigVelocityScale);
        sim->SetEvaporationRate(m_OrigEvaporation);
    }
    if (QVRefractionEffects* pass = QVRefractionEffects::Instance()) pass->SetDropletsColor(Color(0.f, 0.f, 0.f, 0.f));
}

void TriggerWaterDrops::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) GenerateDrops();
}

int TriggerWaterDrops::GenerateDrops() {
    const float now = Time::CurrentTime();
    // The first step after a reset only starts the clock, so no time has passed yet.
    if (m_LastGenerateTime < 0.f) m_LastGenerateTime = now;
    m_NumDropsToGenerate += (now - m_LastGenerateTime) * m_NumDropsPerSecond;
    m_LastGenerateTime = now;
    // At 10 drops per second, a step of 0.25 s gives 2.5: 2 are asked for and 0.5 stays. The next
    // such step reaches 3 and leaves nothing.
    const float whole = std::floor(m_NumDropsToGenerate);
    m_NumDropsToGenerate -= whole;
    const int k = static_cast<int>(whole);
    if (k > 0) {
        if (QVRefractionEffects* pass = QVRefractionEffects::Instance()) pass->AddWaterDropsToScreen(k);
    }
    return k;
}

void TriggerWaterDrops::OnTriggerExit(Collider& /*other*/) { m_LastGenerateTime = -1.f; }

}  // namespace game
