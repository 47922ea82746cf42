/*
 * Runs the life of a placed cutter from spin-up to removal. Start enters Activating and plays the
 * first sound; after that Update turns the spinning part and calls the derived class's
 * StateUpdate, which decides when to call EnterActive, EnterDeactivating and EnterInactive. Those
 * methods switch state and sound together, and the sound's progress in turn sets the spin speed.
 * Inactive ends the per-frame work and leaves one delayed call to OnDeactivation, which makes the
 * blast and removes the object.
 */
#include "game/combat/Cutter.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Explosion.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/MappingChange.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/effects/SemanticMaterialManager.h"

namespace game {
namespace {

// The owner counts as at the cutter's height down to this far below its lowest part (a player on
// a step below still meets the beams or blades with its body).
constexpr float kOwnerBelowReach = 2.f;  // metres

const auto s_deactivation = RecordType<Cutter::DeactivationSettings>("Cutter.DeactivationSettings")
                                .Field("m_Delay", &Cutter::DeactivationSettings::m_Delay)
                                .Field("m_Destroy", &Cutter::DeactivationSettings::m_Destroy)
                                .Field("m_Explosion", &Cutter::DeactivationSettings::m_Explosion)
                                .Field("m_ExplosionOrigin", &Cutter::DeactivationSettings::m_ExplosionOrigin)
                                .Field("m_ExplosionDamageCoef", &Cutter::DeactivationSettings::m_ExplosionDamageCoef)
                                .Field("m_ExplosionRadius", &Cutter::DeactivationSettings::m_ExplosionRadius)
                                .Field("m_ExplosionRadiusMax", &Cutter::DeactivationSettings::m_ExplosionRadiusMax);

// The method names matter as much as the fields: "OnDeactivation" is the string that EnterInactive
// passes to Invoke, so the two must stay the same.
const auto s_type = ComponentType<Cutter>("Cutter")
                        .Field("m_SpinningPart", &Cutter::m_SpinningPart)
                        .Field("m_SpinDuration", &Cutter::m_SpinDuration)
                        .Field("m_SndActivating", &Cutter::m_SndActivating)
                        .Field("m_SndActive", &Cutter::m_SndActive)
                        .Field("m_SndDeactivating", &Cutter::m_SndDeactivating)
                        .Field("m_Deactivation", &Cutter::m_Deactivation)
                        .Method("Init", &Cutter::Init)
                        .Method("OnDeactivation", &Cutter::OnDeactivation);

// The share of the current clip played, 0..1; `none` when no clip is set or it has no length.
float PlayedShare(const AudioSource* audio, float none) {
    if (audio == nullptr || audio->Clip() == nullptr) return none;
    const float length = audio->Clip()->Length();
    if (length <= 0.f) return none;
    return Mathf::Clamp01(audio->Time() / length);
}

}  // namespace

AgentHuman* Cutter::PlacedBy() const {
    return m_Owner.Get();
}

MappingChange* Cutter::LifeBar() const {
    return m_LifeBar.Get();
}

void Cutter::Init(const Item::InitData& Data) {
    m_Owner = Data.Owner;
    GetTransform().SetPosition(Data.Pos);
    if (SemanticMaterialManager* surfaces = SemanticMaterialManager::Instance()) surfaces->SpawnPlacementEffect(Data.Pos);
}

// A missing bar or audio source is tolerated: the references stay empty, and later code tests them
// before use.
void Cutter::Start() {
    if (MappingChange* bar = Owner().GetComponentInChildren<MappingChange>(true)) {
        bar->Value = 1.f;
        bar->MappingChangeType = MappingChange::Type::BasedOnValue;
        m_LifeBar = bar;
    }
    m_State = State::Activating;
    m_Audio = Owner().GetComponent<AudioSource>();
    if (AudioSource* audio = m_Audio.Get()) {
        audio->Stop();
        // The starting sound must not loop, because SoundEnded is what lets a derived class leave
        // this phase.
        audio->SetLoop(false);
        audio->SetClip(m_SndActivating);
        if (m_SndActivating != nullptr) audio->Play();
    }
    // Comes last so that the derived set-up finds the bar, the state and the audio source ready.
    OnStart();
}

// With 1.5 s per turn, full speed is about 4.19 radians per second; halfway through the starting
// sound it is about 2.09, and three quarters through the stopping sound about 1.05. Without a
// usable clip the played share counts as 1, so the part turns at full speed while activating and
// stands still while deactivating.
float Cutter::SpinSpeed() const {
    if (m_State == State::Inactive || m_SpinDuration <= 0.f) return 0.f;
    const float full = 2.f * Mathf::PI / m_SpinDuration;
    switch (m_State) {
        case State::Activating: return full * PlayedShare(m_Audio.Get(), 1.f);
        case State::Deactivating: return full * (1.f - PlayedShare(m_Audio.Get(), 1.f));
        default: return full;
    }
}

void Cutter::Spin(float dt) {
    // Rotate takes degrees while SpinSpeed gives radians: at 1.5 s per turn, a frame of 0.02 s
    // turns the part by 4.8 degrees.
    if (Transform* part = m_SpinningPart.Get()) part->Rotate(Vector3::Up(), SpinSpeed() * dt * Mathf::Rad2Deg, engine::Space::Self);
}

void Cutter::Update() {
    if (m_State == State::Inactive) return;
    const float dt = Time::DeltaTime();
    // The spin comes before the state step, so it uses the state the frame began with, even if
    // StateUpdate changes it.
    Spin(dt);
    StateUpdate(dt);
}

bool Cutter::SoundEnded() const {
    const AudioSource* audio = m_Audio.Get();
    // A missing audio source counts as ended; otherwise a silent cutter would never leave
    // Activating or Deactivating.
    return audio == nullptr || !audio->IsPlaying();
}

void Cutter::EnterActive() {
    m_State = State::Active;
    if (AudioSource* audio = m_Audio.Get()) {
        audio->SetClip(m_SndActive);
        // Looped, so the end of the sound cannot mark the end of this phase; the derived class
        // needs its own condition.
        audio->SetLoop(true);
        if (m_SndActive != nullptr) audio->Play();
    }
    OnEnterActive();
}

void Cutter::EnterDeactivating() {
    m_State = State::Deactivating;
    if (AudioSource* audio = m_Audio.Get()) {
        // The running loop stops here: without a stopping sound the phase ends on the next frame.
        audio->Stop();
        audio->SetLoop(false);
        audio->SetClip(m_SndDeactivating);
        if (m_SndDeactivating != nullptr) audio->Play();
    }
    OnEnterDeactivating();
}

void Cutter::EnterInactive() {
    m_State = State::Inactive;
    // Update returns early from now on, so this delayed call is the only thing that finishes the
    // cutter.
    Invoke("OnDeactivation", m_Deactivation.m_Delay);
}

// With bottom at 1 m and top at 1.6 m, the feet may be anywhere from -1 to 1.6 m. Without a living
// owner `distance` is left untouched; otherwise it is written even when the result is false.
bool Cutter::OwnerWithin(float reach, float bottom, float top, float& distance) const {
    const AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsAlive()) return false;
    const Vector3 feet = owner->Position();
    const Vector3 here = GetTransform().Position();
    distance = Vector2(feet.x - here.x, feet.z - here.z).Magnitude();
    return distance < reach && feet.y <= top && feet.y >= bottom - kOwnerBelowReach;
}

void Cutter::OnDeactivation() {
    const DeactivationSettings& end = m_Deactivation;
    Mission* mission = Mission::Instance();
    // Without a template or a mission there is no blast, but the removal at the end still happens.
    if (end.m_Explosion != nullptr && mission != nullptr) {
        const Transform& origin = end.m_ExplosionOrigin ? *end.m_ExplosionOrigin : GetTransform();
        std::vector<Ref<Transform>> exempt{&GetTransform()};
        if (Explosion* explosion =
                mission->Explosions().Get(end.m_Explosion, origin.Position(), origin.Rotation(), std::move(exempt))) {
            explosion->causer = m_Owner.Get();
            // A coefficient of 2 with an enemy health of 100 gives 200 damage.
            if (end.m_ExplosionDamageCoef > 0.f)
                explosion->damage = end.m_ExplosionDamageCoef * static_cast<float>(GameplayData::Instance().EnemyHealth());
            // Each radius by its own field: the outer one by m_ExplosionRadiusMax, the full-damage
            // one by m_ExplosionRadius, so a template that sets only one of them gets that one.
            if (end.m_ExplosionRadiusMax > 0.f) explosion->damageRadius = end.m_ExplosionRadiusMax;
            if (end.m_ExplosionRadius > 0.f) explosion->damageMaxRadius = end.m_ExplosionRadius;
        }
    }
    // Done after the blast, whose place and exempt list are read from transforms that may belong
    // to the removed object.
    if (SceneObject* remove = end.m_Destroy.Get()) engine::Destroy(*remove);
}

}  // namespace game
