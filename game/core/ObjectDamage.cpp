/*
 * Hurts the player at intervals while inside a box and while the level flags allow it. Awake
 * registers the object with its game zone, and Start subscribes to each flag in the conditions.
 * Enable and flag changes store the result of the check in AllEventsAreOn, which Update reads each
 * frame together with the time of the next permitted hit.
 */
#include "game/core/ObjectDamage.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameZone.h"

namespace game {
namespace {

const auto s_type = ComponentType<ObjectDamage>("ObjectDamage")
                        .Field("Damage", &ObjectDamage::Damage)
                        .Field("NextDamageDelay", &ObjectDamage::NextDamageDelay)
                        .Field("OnGameEvents", &ObjectDamage::OnGameEvents)
                        .Field("Size", &ObjectDamage::Size)
                        .Field("SoundHit", &ObjectDamage::SoundHit)
                        .Field("SoundRange", &ObjectDamage::SoundRange)
                        .Method("Enable", &ObjectDamage::Enable)
                        .Method("Disable", &ObjectDamage::Disable)
                        .Method("Reset", &ObjectDamage::Reset);

}  // namespace

void ObjectDamage::Awake() {
    m_Audio = Owner().GetComponent<engine::AudioSource>();
    if (GameZone* zone = Owner().GetComponentInParent<GameZone>(true))
        zone->RegisterControlledProp(static_cast<IGameZoneControledObject&>(*this));
}

// Without conditions nothing is subscribed, and only Enable switches the damage on.
void ObjectDamage::Start() {
    if (GameBlackboard* blackboard = GameBlackboard::Instance())
        for (const OnGameEvent& condition : OnGameEvents)
            blackboard->GameEvents().AddEventChangeHandler(
                condition.Name, GameEvents::EventHandler(*this, &ObjectDamage::EventHandler));
}

bool ObjectDamage::ConditionsHold() const {
    return AllConditionsHold(OnGameEvents, OnGameEvents.empty());
}

// The arguments are ignored because one flag's new state does not settle the others; the full list
// is checked again.
void ObjectDamage::EventHandler(const std::string& /*name*/, GameEvents::E_State /*state*/) {
    AllEventsAreOn = ConditionsHold();
}

// Size holds full lengths, so half is compared on each side: a Size of 2, 0.5, 2 accepts x and z
// from -1 to 1 and y from -0.25 to 0.25, borders included.
bool ObjectDamage::PointInsideObject(const Vector3& point) const {
    const Vector3 local = Owner().GetTransform().InverseTransformPoint(point);
    return std::abs(local.x) <= Size.x * 0.5f && std::abs(local.y) <= Size.y * 0.5f &&
           std::abs(local.z) <= Size.z * 0.5f;
}

void ObjectDamage::Update() {
    const ComponentPlayer* player = Player::Instance();
    AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    if (agent == nullptr || !agent->IsAlive()) return;
    const float now = Time::TimeSinceLevelLoad();
    if (now <= TestTime || !AllEventsAreOn || !PointInsideObject(agent->Position())) return;
    // Moves only on a hit, so a player who enters after a pause is hurt at once. With a delay of
    // 1, a hit at 3.0 s allows the next in the first frame after 4.0 s.
    TestTime = now + NextDamageDelay;
    // The index relies on Range leaving out its upper bound.
    if (!SoundHit.empty())
        if (engine::AudioSource* audio = m_Audio.Get())
            audio->PlayOneShot(SoundHit[static_cast<size_t>(Random::Range(0, static_cast<int>(SoundHit.size())))]);
    agent->OnReceiveEnviromentDamage(Damage, -kPushBack * agent->Forward());
}

void ObjectDamage::Enable() {
    AllEventsAreOn = ConditionsHold();
}

void ObjectDamage::Disable() {
    // Clears the pause as well, so damage can follow immediately once the object is switched on
    // again.
    TestTime = 0.f;
    AllEventsAreOn = false;
}

void ObjectDamage::Reset() {
    Disable();
}

}  // namespace game
