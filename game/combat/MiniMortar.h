#pragma once
// A placed mini mortar: a row of shells shown on it, fired one at a time at zombies that its
// pulsing ring reaches (as the mine's, in a taller band of heights). A shot lobs a shell on the
// arc of least launch speed at a point 1.5 m ahead of the zombie, when nothing solid stands in
// between and no shell in flight (or landed under a quarter second ago) is within 4 m of that
// point; then the mortar rests for its pause. After the last shell it plays its end sequence and
// removes itself. Dead zombies are skipped.
//
// Every mortar of the level shares one fire lock: a shot locks all of them for a second, which the
// firing mortar counts down. The lock is also released when that mortar goes (or is switched off)
// before the second is over (its end sequence can be shorter) and when the level ends, so no mortar
// is left locked.
//
// Template data: {"type": "MiniMortar", "fields": {"m_ProjPrefab": {"resource":
// "Items/MiniMortarShell"}, "m_ProjList": [{"ref": ...}, ...], "m_Detector": {"ref": ...},
// "m_Activation": {"m_Anim": "Deploy"}, "m_Deactivation": {"m_Anim": "Fold", "m_Particles": [...],
// "m_ObjectsToHide": [...]}}} beside an audio source and an animation.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/combat/Item.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;
class AgentHuman;

class MiniMortar : public Component {
public:
    struct ActivationData {
        float m_Delay = 0.f;  // seconds before the set-up sound and clip
        std::string m_Anim;   // clip name; none when empty
        std::shared_ptr<AudioClip> m_Sound;
    };
    struct DeactivationData {
        float m_Delay = 0.f;
        std::string m_Anim;
        std::shared_ptr<AudioClip> m_Sound;
        std::vector<Ref<engine::ParticleSystem>> m_Particles;  // started at the end
        std::vector<Ref<MeshRenderer>> m_ObjectsToHide;        // switched off at the end
    };
    // A shell fired by any mortar: where it is, and how long since it went.
    struct ProjRecord {
        Ref<Transform> m_XForm;  // null once the shell is gone
        Vector3 m_Pos;           // its last known position
        float m_Timer = 0.f;     // seconds since it was found gone
    };

    static constexpr float kFindBelow = 2.5f;         // metres below the mortar a zombie is found
    static constexpr float kFindAbove = 0.5f;         // metres above
    static constexpr float kLaunchHeight = 0.3f;      // metres: the arc's origin above the mortar
    static constexpr float kLead = 1.5f;              // metres ahead of the zombie the shell is aimed
    static constexpr float kShellKeepOut = 4.f;       // metres around a shell no new aim point may lie
    static constexpr float kLandedShellTime = 0.25f;  // seconds a landed shell still keeps its area
    static constexpr float kFireLockTime = 1.f;       // seconds all mortars wait after any shot
    static constexpr float kShellDirScale = 0.1f;     // Dir = velocity x this, for a shell of speed 10
    static constexpr float MaxPitchMod = 0.1f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // "Init": where the placing item stood it; starts the set-up sequence.
    void Init(const Item::InitData& data);
    void StartDetection();
    // The nearest live zombie the ring has reached that a shell can be launched at, with the
    // launch velocity; null for none. Ends the pulse once the ring is full.
    Agent* FindTarget(Vector3& velocity);
    bool IsTargetValid(const Agent& zombie, Vector3& velocity) const;
    void FireAtTarget(const Vector3& velocity);

    engine::Routine Activation();
    engine::Routine Deactivation();

    // The shared shell records, refreshed once per frame by the first mortar to run.
    static void UpdateProjRecords();
    // The level ends: the lock is released and the shell records forgotten.
    static void ResetLevel();
    static bool FireLock() { return m_FireLock; }
    static const std::vector<ProjRecord>& Projectiles() { return m_Projectiles; }

    float RingRadius() const;
    bool DetectionInProgress() const { return m_DetectionInProgress; }
    int ProjIndex() const { return m_ProjIndex; }
    float PauseTimer() const { return m_PauseTimer; }

    // ----- Template values -----
    ActivationData m_Activation;
    DeactivationData m_Deactivation;
    float m_PauseDuration = 4.f;       // seconds without detection after each shot
    float m_DetectionDistance = 4.f;   // metres
    float m_DetectionDuration = 1.5f;  // seconds
    float m_DetectionPause = 1.f;      // seconds
    std::shared_ptr<AudioClip> m_DetectionSound;
    Ref<SceneObject> m_Detector;
    float m_DetectorMaxScale = 2.f;
    std::shared_ptr<Prefab> m_ProjPrefab;      // the shell fired
    std::vector<Ref<SceneObject>> m_ProjList;  // the shells shown, in firing order: one shot each
    std::shared_ptr<AudioClip> m_EjectionSound;
    float m_EjectionSpeedMult = 0.f;  // read by nothing

private:
    void ReleaseOwnLock();
    // The ring's shader: its first pulse starts at `levelTime` (seconds since the level loaded).
    void SetRingStart(float levelTime);

    Ref<AgentHuman> m_Owner;
    Ref<Animation> m_Anim;
    Ref<AudioSource> m_Audio;
    bool m_DetectionInProgress = false;
    float m_DetectionStartTime = -1.f;  // seconds of game time
    float m_PauseTimer = 0.f;           // seconds; the largest float while a sequence runs
    int m_ProjIndex = 0;
    float m_FireLockTimer = -1.f;  // seconds left of the lock this mortar set

    static inline bool m_FireLock = false;
    static inline Ref<MiniMortar> s_FireLockHolder;  // the mortar that set the lock and counts it down
    static inline int m_FrameCounter = -1;
    static inline std::vector<ProjRecord> m_Projectiles;
};

}  // namespace game
