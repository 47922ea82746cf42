#pragma once
// A placed mine: a ring grows around it from nothing to its full radius over a detection period,
// rests, and grows again. The first zombie the growing ring reaches (within a flat band of height
// around the mine) starts the count-down: the pulses stop, the count-down sound and clip play, and
// when the clip has ended the mine blows up (an explosion from the mission's pools) and leaves its
// blast mark. The mine tests no zombie for being alive: a fresh corpse still in the zone's list can
// set it off.
//
// Template data: {"type": "Mine", "fields": {"m_ActivationDelay": 1, "m_DetectionDistance": 4,
// "m_Detector": {"ref": ...}, "m_Explosion": {"resource": "Items/Explosions/Mine"},
// "m_BlastMark": {"ref": ...}}} beside an audio source (its clip is the count-down) and an
// animation (its default clip is the count-down).

#include <memory>

#include "engine/math/Vector4.h"
#include "game/combat/Item.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class Mine : public Component {
public:
    // Band of heights, relative to the mine, in which a zombie is found.
    static constexpr float kFindBelow = 2.3f;   // metres
    static constexpr float kFindAbove = 0.3f;   // metres
    static constexpr float MaxPitchMod = 0.1f;  // the audio's pitch is shifted by up to this either way
    // A ring that grows and rests for less than this in all (bad template data) pulses this often.
    static constexpr float kMinPulsePeriod = 0.1f;  // seconds

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // "Init": where the placing item stood it, and who placed it.
    void Init(const Item::InitData& data);
    // "StartDetection": a pulse begins now.
    void StartDetection();
    // The pulse's progress; true when the ring has reached a zombie of the current zone.
    bool UpdateDetection();
    // The blast: the explosion, the mine switched off, the blast mark shown.
    void Explode();

    // The ring's radius now, metres (0 before the first pulse).
    float RingRadius() const;
    bool DetectionInProgress() const { return m_DetectionInProgress; }
    bool CountingDown() const { return m_CountingDown; }
    bool Exploded() const { return m_Exploded; }
    AgentHuman* MineOwner() const;
    // The "_Params" the ring's shader gets: (grow seconds, max scale, -start time, rest seconds).
    static engine::Vector4 RingParams(float duration, float maxScale, float startTime, float pause);
    // Seconds from one pulse's start to the next: grow + rest, at least kMinPulsePeriod (warned).
    static float PulsePeriod(float duration, float pause, const SceneObject& object);

    // ----- Template values -----
    float m_ActivationDelay = 1.f;                // seconds from the start to the first pulse
    float m_DetectionDistance = 4.f;              // the ring's full radius, metres
    float m_DetectionDuration = 1.5f;             // seconds the ring grows
    float m_DetectionPause = 1.f;                 // seconds between one pulse's end and the next one's start
    std::shared_ptr<AudioClip> m_DetectionSound;  // once at each pulse's start
    Ref<SceneObject> m_Detector;                  // the ring (its shader animates it from "_Params")
    float m_DetectorMaxScale = 2.f;               // passed to the ring's shader
    std::shared_ptr<Prefab> m_Explosion;
    Ref<Transform> m_ExplosionOrigin;      // the mine itself when none
    float m_ExplosionDamageCoef = -1.f;    // above 0: the blast's damage, times the mission's enemy health
    float m_ExplosionEffRadius = -1.f;     // above 0: the blast's damage radius, metres
    float m_ExplosionMaxDmgRadius = -1.f;  // above 0: the blast's full-damage radius, metres
    Ref<SceneObject> m_BlastMark;          // shown after the blast

private:
    Ref<AgentHuman> m_Owner;
    Ref<AudioSource> m_Audio;
    Ref<Animation> m_Animation;
    float m_DetectionStartTime = -1.f;  // seconds of game time; -1 before the first pulse
    bool m_DetectionInProgress = false;
    bool m_CountingDown = false;
    bool m_Exploded = false;
};

}  // namespace game
