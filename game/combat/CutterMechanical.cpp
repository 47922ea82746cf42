/*
 * Folds the blades, casts along them and counts the legs they take. StateUpdate deals with the
 * state first and then always runs UpdateBlades, which moves the blades through SetBladesTilt,
 * casts, and hands the contacts to ProcessHit. Each true result costs one of m_HitsRemaining, and
 * at zero the next StateUpdate begins the deactivation. OnStart has to come first: it sets the
 * height band, the hit budget and the damage records the rest relies on.
 */
#include "game/combat/CutterMechanical.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "game/combat/MappingChange.h"

namespace game {
namespace {

const auto s_type = ComponentType<CutterMechanical>("CutterMechanical")
                        .Field("m_HitsLimit", &CutterMechanical::m_HitsLimit)
                        .Field("m_AfterHitHealth", &CutterMechanical::m_AfterHitHealth)
                        .Field("m_Blades", &CutterMechanical::m_Blades)
                        .Field("m_BladesLength", &CutterMechanical::m_BladesLength);

}  // namespace

CutterMechanical::CutterMechanical()
    : m_DmgRLeg(E_BodyPart::RightLeg, 0.5f), m_DmgLLeg(E_BodyPart::LeftLeg, 0.5f) {}

void CutterMechanical::OnStart() {
    // The range starts inverted, so low > high after the loop means that no blade was found, and
    // the cutter's own height is used instead.
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& blade : m_Blades) {
        if (const Transform* xform = blade.Get()) {
            low = std::min(low, xform->Position().y);
            high = std::max(high, xform->Position().y);
        }
    }
    if (low > high) low = high = GetTransform().Position().y;
    // Blades at heights 0.2 and 0.4 give a band from -0.1 to 0.7.
    m_BladesHeightMin = low - kHeightMargin;
    m_BladesHeightMax = high + kHeightMargin;
    m_HitsRemaining = m_HitsLimit;
    // The coefficient starts at 0, so this turns each blade by the full 90 degrees: the pose the
    // blades are placed in counts as folded down.
    SetBladesTilt(1.f);
    for (BladesChopperDamage* record : {&m_DmgRLeg, &m_DmgLLeg}) {
        record->SetReducedHealthCoef(m_AfterHitHealth);
        record->Attacker = m_Owner.Get();
    }
    if (auto* agent = Owner().GetComponent<engine::NavMeshAgent>()) {
        // The agent must not move or turn the cutter, so both updates are off before it is
        // enabled.
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
        agent->SetObstacleAvoidance(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        agent->SetEnabled(true);
    }
}

float CutterMechanical::DeactivatingFoldTime() const {
    // A 3 second sound folds the blades in 1.5 seconds. A missing or zero-length sound falls back
    // to the constant, which keeps the result positive.
    const float half = m_SndDeactivating != nullptr ? 0.5f * m_SndDeactivating->Length() : 0.f;
    return half > 0.f ? half : TiltChangeDuration;
}

void CutterMechanical::StateUpdate(float dt) {
    float foldTime = TiltChangeDuration;
    switch (m_State) {
        case State::Activating:
            if (SoundEnded()) EnterActive();
            break;
        case State::Active:
            if (m_HitsRemaining <= 0) {
                EnterDeactivating();
                // The slower fold applies from this very step, so the blades don't first jerk up
                // at the TiltChangeDuration speed.
                foldTime = DeactivatingFoldTime();
            }
            break;
        case State::Deactivating:
            if (!SoundEnded()) foldTime = DeactivatingFoldTime();
            else EnterInactive();
            break;
        case State::Inactive:
            break;
    }
    UpdateBlades(dt, foldTime);
}

void CutterMechanical::SetBladesTilt(float Value) {
    // The turn is relative to the current tilt: going from 1 to 0.9 turns by -9 degrees.
    // m_BladesTiltCoef must therefore always match the real pose, and nothing else should fold the
    // blades.
    const float angle = (Value - m_BladesTiltCoef) * kFoldAngle;
    for (const Ref<Transform>& blade : m_Blades)
        if (Transform* xform = blade.Get()) xform->RotateAround(xform->Position(), xform->Right(), angle);
    m_BladesTiltCoef = Value;
}

void CutterMechanical::UpdateBlades(float DeltaTime, float TiltingDuration) {
    float distance = 0.f;
    // The owner is looked for only while active; in every other state the blades go up.
    const bool down = m_State == State::Active &&
                      !OwnerWithin(m_BladesLength + RaycastOffset, m_BladesHeightMin, m_BladesHeightMax, distance);
    // A frame of 0.02 s with a duration of 0.2 s moves the tilt by 0.1, so the whole way takes
    // about ten frames. A duration of 0 or less completes the fold at once.
    const float step = TiltingDuration > 0.f ? DeltaTime / TiltingDuration : 1.f;
    SetBladesTilt(down ? std::max(0.f, m_BladesTiltCoef - step) : std::min(1.f, m_BladesTiltCoef + step));
    if (m_BladesTiltCoef > TiltDamageThreshold) return;
    for (const Ref<Transform>& blade : m_Blades) {
        // Tested before each blade, since several blades can cut in one call and the budget must
        // not drop below zero.
        if (m_HitsRemaining <= 0) break;
        const Transform* xform = blade.Get();
        if (xform == nullptr) continue;
        const Vector3 forward = xform->Forward();
        // The start moves back and the length grows by the same offset, so the cast still ends at
        // the blade's reach: 0.6 m of blade is cast over 0.9 m.
        HitDetection::RayCast(xform->Position() - forward * RaycastOffset, forward, m_BladesLength + RaycastOffset,
                              HitDetection::DefaultLayersMask, m_Hits);
        for (const HitInfo& hit : m_Hits) {
            const Collider* collider = hit.data.GetCollider();
            if (collider != nullptr && collider->IsTrigger()) continue;
            // A contact that takes no leg doesn't stop the blade; the search goes on behind it.
            // The first leg taken ends it, so a blade cuts at most one leg per call.
            if (!ProcessHit(hit)) continue;
            --m_HitsRemaining;
            if (MappingChange* bar = m_LifeBar.Get())
                bar->Value = m_HitsLimit > 0 ? static_cast<float>(m_HitsRemaining) / static_cast<float>(m_HitsLimit) : 0.f;
            break;
        }
    }
}

bool CutterMechanical::ProcessHit(const HitInfo& Hit) {
    HitZone* zone = Hit.hitZone.Get();
    if (zone == nullptr) return false;
    ComponentEnemy* enemy = zone->Owner().GetComponentInParent<ComponentEnemy>(true);
    if (enemy == nullptr) return false;
    AgentHuman* agent = enemy->Owner().GetComponent<AgentHuman>();
    if (agent == nullptr || !agent->BlackBoard.ReactOnHits) return false;
    if (enemy->IsLimbDecapitated(E_BodyPart::LeftLeg) || enemy->IsLimbDecapitated(E_BodyPart::RightLeg)) return false;
    // Only the sign matters: a cutter on the victim's right gives a positive value and takes the
    // right leg, and one exactly in line also counts as right.
    const float side = Vector3::Dot(agent->GetTransform().Right(), GetTransform().Position() - agent->Position());
    BladesChopperDamage& record = side >= 0.f ? m_DmgRLeg : m_DmgLLeg;
    // The same record serves one victim after another, so its damage is cleared before each use.
    record.Damage = 0.f;
    // The limb count is compared around the call because the zone decides what the hit does; only
    // a real loss is charged to the budget.
    const int before = enemy->GetNumDecapitatedLimbs();
    zone->OnMeleeDamage(record);
    return enemy->GetNumDecapitatedLimbs() > before;
}

}  // namespace game
