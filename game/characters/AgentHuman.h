#pragma once
// The agent of the player and of every zombie. It owns the agent's blackboard, world state and
// memory of facts, answers the pool's messages "ApplyModifications" (a zombie's kind, health and
// attack), "Activate" (placed at its spawn point and brought into play) and "Deactivate" (reset
// before it goes back to the pool), thinks every frame (the player) or every 0.1 s (zombies),
// reports its health changes after each frame, and takes damage down to its death.
//
// Level data: {"type": "AgentHuman", "fields": {"AgentType": "Player", "BlackBoard": {...}}} beside a
// CharacterController; optional children "_Box", "_Capsule", "_Sphere" and colliders on the
// "Enemy" layer are switched by ToggleCollisions.

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ai/BlackBoard.h"
#include "game/ai/E_EventTypes.h"
#include "game/ai/E_GOAPAction.h"
#include "game/ai/E_GOAPGoals.h"
#include "game/ai/Memory.h"
#include "game/ai/WorldState.h"
#include "game/characters/Agent.h"
#include "game/characters/E_BodyPart.h"
#include "game/characters/E_TriState.h"
#include "game/characters/SoundLockList.h"
#include "game/core/Pickup.h"
#include "game/foundation/E_Direction.h"

namespace engine {
class CharacterController;
class NavMeshAgent;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class GOAPAction;
class GOAPGoal;
class GOAPManager;
class GOAPPlan;
class AnimComponent;
class AnimSet;
class ComponentGadgets;
class ComponentWeapons;
class HitZone;
class Item;
class MeleeDamageData;
class Projectile;
class SpawnPoint;
class WeaponBase;

class AgentHuman : public Agent {
public:
    // The argument of "ApplyModifications"; the agent reads the first three.
    struct ModData {
        E_AgentType m_Type = E_AgentType::None;
        float m_Health = 0.f;        // hit points
        float m_AttackDamage = 0.f;  // hit points of a melee attack
        float m_MoveSpeedModif = 0.f;
        float m_AttackFreqModif = 0.f;
    };

    // The agent's own clips, set on the component; an empty list plays nothing.
    struct SoundInfo {
        std::vector<std::shared_ptr<AudioClip>> Steps, StepsMetal, Injuries, InjuryCritical, Deaths, DeathsAlien,
            Throw, Place;
    };
    // The colour a projectile gives the dissolve of the agent it strikes (the alien gun's).
    struct FadeoutOverrideInfo {
        bool enabled = false;
        Color color;
    };

    // Seconds between two thinking steps of a zombie; also the step by which facts fade.
    static constexpr float AgentUpdateTime = 0.1f;

    AgentHuman();
    ~AgentHuman() override;

    // Creation: caches its parts, builds its AI state and resets it, not thinking yet.
    void Awake() override;
    // First frame: its own (empty) handler joins the blackboard's, so actions always have a taker.
    void Start() override;
    void OnDestroy() override;
    // The character controller touched a collider while moving: loose rigid bodies are pushed.
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    // After each frame: reports a health change, then (alive only) thinks when due; zombies
    // follow slow motion with their voice.
    void LateUpdate() override;

    // "ApplyModifications": the zombie's kind, health and attack damage; it joins the current
    // zone's enemies.
    void ApplyModifications(ModData data);
    // Replaces the kind's configuration component; false when none was added. A kind without a
    // configuration is logged and changes nothing: the agent keeps its kind, configuration and
    // animation set.
    bool CreateEnemyConfig(E_AgentType agentType);
    bool DestroyEnemyConfig();
    // "Activate" (the player's or an enemy's spawn point): placed on the ground below the point (a
    // ray 5 m down from 1 m above it, layer 14 only), facing as the point does, and brought into
    // play; the point's "On Spawn" event is raised. Without a spawn point the agent stays where it
    // is.
    void Activate(SpawnPoint* spawn);
    // "Deactivate": everything reset before the agent goes back to the pool. A second call (a
    // restart from a checkpoint sends it twice) finds nothing more to do.
    void Deactivate();
    // ResetAgent, collisions on.
    void Reset();
    // Nothing to prepare: kept for the callers that announce a start.
    void PrepareForStart() {}
    // The AI state back to its start, the hit zones below the agent whole again.
    void ResetAgent();
    // The thinking step, nothing while the blackboard's DontUpdate is set: the blackboard, then
    // (unless a busy action runs) the planner's current goal and its goal management, the memory,
    // the blackboard's collection of finished actions; Idling records whether no goal drives it.
    void UpdateAgent();

    // ----- Planner -----
    // A goal of the kind for the planner (a kind already held is not added again).
    GOAPGoal* AddGOAPGoal(E_GOAPGoals type);
    // The action of the kind from the action factory, stored under its kind; Contest is refused.
    GOAPAction* AddGOAPAction(E_GOAPAction type);
    // Stores an action made elsewhere under its kind (Contest refused), replacing one held.
    GOAPAction* AddGOAPAction(std::unique_ptr<GOAPAction> action);
    // Once every goal and action is added: binds the planner's search to the actions.
    void InitializeGOAP();
    GOAPAction* GetAction(E_GOAPAction type) const;
    // How many kinds of planner action the agent holds.
    int GetNumberOfActions() const;
    // Empties the table of planner actions.
    void ClearActions();
    GOAPGoal* GetGOAPGoal(E_GOAPGoals goal) const;
    // The planner's current plan, or null.
    GOAPPlan* GetGOAPPlan() const;
    game::GOAPManager& GOAPManager() { return *m_GOAPManager; }
    // Box on with BlockRaycasts, capsule and sphere with BlockPlayer; the listed colliders enabled
    // with either, on the Enemy layer with BlockPlayer, else on IgnorePlayer; the character
    // controller with BlockPlayer.
    void ToggleCollisions(bool BlockPlayer, bool BlockRaycasts);

    // ----- Queries -----
    Vector3 ChestPosition() const override;  // 1.5 m up the agent's up vector
    // Health above 0 and the object active.
    bool IsAlive() const override;
    bool IsInvulnerable() const override;
    bool IsPlayer() const override { return m_AgentType == E_AgentType::Player; }
    bool IsVisible() const override;
    // Both the player or both not: zombies are all friends, the player only its own.
    bool IsFriend(const AgentHuman* other) const;
    bool IsInContest() const;
    // Whether a contest with `enemy` may start: the agent stands, the player's equip list holds no
    // big heads, the agent is in contest range and has no important object; the enemy exists, is
    // not busy or in a contest, and its next contest is allowed; with checkMyself the agent is not
    // in one itself. (The enemy component's own permission, the enemy's weapon and the big-heads
    // power-up join this with the enemy component, the weapons and the player's power-ups.)
    bool CanDoContest(AgentHuman* enemy, bool checkMyself) const;
    // The eye point (TransformEye, else 1.7 m up the agent) and the point others aim at
    // (TransformTarget, else the chest).
    Vector3 EyePosition() const;
    Vector3 TargetPosition() const;
    bool IsActionPointOn() const { return BlackBoard.ActionPointOn; }
    bool IsFullyHealed() const { return BlackBoard.Health == BlackBoard.RealMaxHealth(); }
    float MaxRunSpeed() const;
    float MaxWalkSpeed() const;

    // The object's animation set (the one its configuration added), or null.
    game::AnimSet* AnimSet() const;
    game::AnimComponent* AnimComponent() const;
    // The weapons and gadgets holders of the object, or null.
    ComponentWeapons* WeaponComponent() const;
    ComponentGadgets* GadgetsComponent() const;
    // The weapon in hand (the weapons holder's current one), or null.
    WeaponBase* CurrentWeapon() const;
    // Not while busy or on an action point; an agent without a weapons holder (a zombie) may; one
    // with a holder needs a current weapon that is not busy and holds a round in its clip.
    bool CanFire() const;
    // The gadget exists and is ready, its use kind is Activate, the agent is alive and not busy,
    // and for a Throw or Place gadget the current weapon is not busy.
    bool CanUseGadget(const Item* gadget) const;

    // ----- Commands -----
    void Stop(bool stop) { BlackBoard.Stop = stop; }
    // Asks the planner to play the clip: its name and invulnerability become the desires, the
    // world state's PlayAnim is set; the clip's length in seconds. No name: 0, nothing changed.
    float PlayAnim(const std::string& animName, E_TriState invulnerable);
    // Straight to the place (the navigation agent stopped and restarted, the planner's plan and
    // the desires dropped, the animation machine restarted).
    void Teleport(const Vector3& position, const Quaternion& rotation);
    // To a transform's pose, as zone spawns and cutscenes do: also ends busy actions, the use of
    // an object and invulnerability.
    void Teleport(const Transform& destination);
    // Into memory, then the blackboard's combat update, then the world-state Event.
    void AddFactToMemory(std::unique_ptr<Fact> fact);
    // A pooled fact about `agent` (its position, the lifetime and delay in seconds), as above.
    void AddFactToMemory(E_EventTypes eventType, AgentHuman* agent, float lifetime, float delay);
    bool StartContest(AgentHuman* starter);
    bool StopContest(AgentHuman* starter);

    // ----- Health -----
    // The damage rule: nothing once the mission is won or while the blackboard is invulnerable;
    // the damage passes the victim's and then the attacker's damage modifiers; the health falls
    // (kept while invulnerable by its settings), not below 0. A survivor remembers the attacker,
    // voices the hit and queues an injury action; at 0 the agent dies once: it stops thinking,
    // queues its death action, and a zombie killed by an attacker counts as the attacker's kill and
    // pays its rewards. The player's lethal hit first offers a revival. A hit on an agent whose death
    // has already happened changes nothing. `inHitTransform` is not used.
    void TakeDamage(Agent* inAttacker, float inDamage, Transform* inHitTransform, const Vector3& inImpuls,
                    E_WeaponID inWeaponID, E_WeaponType type, E_BodyPart bodyPart, bool bodyPartDestroyed);
    // "OnProjectileHit": a projectile struck the agent outside any hit zone (the player has none).
    void OnProjectileHit(Projectile* projectile);
    // A projectile struck one of the agent's hit zones (or none). Applied while alive, or always for a
    // projectile without weapon; a friend's projectile is told to fly on through.
    void OnProjectileHit(Projectile* projectile, HitZone* hitZone, E_BodyPart bodyPart, bool bodyPartDestroyed);
    // A blow by contact on a hit zone, while alive and not from a friend.
    void OnMeleeHit(HitZone* zone, const MeleeDamageData& Data, E_BodyPart bodyPart, bool bodyPartDestroyed);
    // Area and splash damage, while alive and not from a friend; green vomit hurts nobody but splats
    // the player's screen.
    void OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impuls, E_WeaponID weaponID,
                              E_WeaponType weaponType) override;
    // Damage from level objects, while alive; nobody is credited.
    void OnReceiveEnviromentDamage(float damage, const Vector3& impuls);
    // The health after `damage`: unchanged while invulnerable, never below 0.
    float GetNewHealth(float damage) const;
    // Health up by `hp`, not above the maximum.
    void Heal(float hp);
    // On the attacker: the kill's experience and counters.
    void KillEnemy();
    // On the attacker: the money, counters and HUD note of a limb, head or body destroyed (or of a
    // head-shot kill).
    void CriticalHit(E_BodyPart bodyPart, bool death);
    // Ammunition ahead of the agent and money behind it, when the pickup manager drops them; the
    // player comments on a drop.
    void DropPickups(E_DropEvent DropEvent, bool Ammo, bool Money);
    // Where the point lies relative to the agent: one of the four diagonals, Left or Right (never
    // Forward or Backward).
    E_Direction GetAttackDir(const Transform& transform) const;
    // The revival: invulnerable in slow motion, full health, the living zombies within 8 m killed.
    void ReviveAndKill();
    // The same revival healing `healHP` (the revive gadget's amount).
    void StartRevival(float healHP);
    // A dead zombie fades away after `delay` seconds and goes back to the pool; nothing for the player.
    void Dissolve(float delay);
    // Whether the death of this life has happened (its death action queued).
    bool DeathHandled() const { return m_DeathHandled; }

    // ----- Sounds -----
    // One clip of the list drawn uniformly at random; null for an empty list.
    static std::shared_ptr<AudioClip> RandomSound(const std::vector<std::shared_ptr<AudioClip>>& clips);
    // A clip drawn at random from the matching list of SoundSetup; null for an empty list.
    std::shared_ptr<AudioClip> StepSound() const;
    std::shared_ptr<AudioClip> StepMetalSound() const;
    std::shared_ptr<AudioClip> InjurySound() const;
    std::shared_ptr<AudioClip> InjuryCriticalSound() const;
    std::shared_ptr<AudioClip> DeathSound() const;
    std::shared_ptr<AudioClip> DeathAlienSound() const;
    std::shared_ptr<AudioClip> ThrowSound() const;
    std::shared_ptr<AudioClip> PlaceSound() const;
    // The clip once over whatever plays; its length in seconds (0 and nothing for no clip).
    float SoundPlay(const std::shared_ptr<AudioClip>& clip);
    // The clip once unless `LockName` is held; the lock is held for max(0, LockDuration) seconds.
    // The clip's length, or 0 when nothing played. Without a name the clip's name is the lock, and
    // without a duration the clip's length.
    float SoundUniquePlay(const std::shared_ptr<AudioClip>& Clip, float LockDuration, const std::string& LockName);
    float SoundUniquePlay(const std::shared_ptr<AudioClip>& Clip, float LockDuration);
    float SoundUniquePlay(const std::shared_ptr<AudioClip>& Clip);
    // The clip looped after `delay` seconds: faded in over `fadeInTime`, held, faded out over
    // `fadeOutTime`, `time` seconds in all (seconds of game time).
    void PlayLoopedSound(const std::shared_ptr<AudioClip>& clip, float delay, float time, float fadeInTime,
                         float fadeOutTime);
    // Ends the looped-sound routine (the volume back to 1) and stops the audio source while it plays
    // a loop.
    void StopLoopedSound();
    // Whether a looped sound started by PlayLoopedSound is still under way (waiting, fading or held).
    bool LoopedSoundRunning() const { return m_LoopedSound.IsRunning(); }
    void SoundStop();
    bool SoundIsPlaying() const;
    // Whether the clip is the one assigned to the audio source (playing or not).
    bool IsSoundPlaying(const std::shared_ptr<AudioClip>& clip) const;
    // The step sound when it is due (from the per-frame step while alive).
    void UpdateStepSounds();

    // ----- Materials and model -----
    // The material on every renderer of the object, the main one last.
    void SetMaterial(const std::shared_ptr<Material>& mtl);
    void ResetMaterial();
    // The fade-out material on every renderer, each with its own "_TimeOffs", "_Invert", "_Duration"
    // (seconds) and, with the override, "_FXColor". The shaders count from the level's time, so a
    // fade that starts now passes minus the time since the level was loaded.
    void SetFadeoutMaterial(float timeOfs, float invert, float duration);
    void TeleportFadeOut();
    void TeleportFadeIn();
    // The first-person flag (the second component of "_Params"), when the main material has one.
    void SetFPVLayer(bool fpvOn);
    void ShowModel(bool show);
    // The eye glow of the agent's kind, on or off ("_off" appended).
    void SetEyes(bool show);
    void PlayAnimOnTheEyes(const std::string& AnimName);
    // Every clip back to normal speed; the movement clip no longer keeps its motion.
    void ResetAnimations();

    // ----- Ragdoll -----
    // Every body of RigidBodies physical (enable) or kinematic; a body shrunk away (local scale x
    // 0.9 or less, a removed limb) stays kinematic with everything below it.
    void EnableRagdoll(bool enable);
    void EnablePhysics(engine::Rigidbody* rb, bool enable);

    game::WorldState& WorldState() { return *m_WorldState; }
    const game::WorldState& WorldState() const { return *m_WorldState; }
    game::Memory& Memory() { return *m_Memory; }
    engine::CharacterController* CharacterController() const;
    engine::NavMeshAgent* NavMeshAgent() const;
    engine::SkinnedMeshRenderer* Renderer() const;

    game::BlackBoard BlackBoard;
    float RigidBodyPushingForce = 2.f;  // m/s given to loose bodies the agent walks into
    Ref<AgentHuman> ContestEnemy;
    Ref<Transform> TransformEye, TransformTarget;  // nodes of the agent's template; may be unset
    bool debugGOAP = false, debugAnims = false, debugMemory = false, debugAI = false;
    float StepTime = 0.f;           // level time of the next step sound
    float TeleportTimer = 0.f;      // level time before which no catch-up teleport is tried
    float TimeToUpdateAgent = 0.f;  // level time of the next thinking step
    int KillExperience = 0;         // experience this agent earns per kill
    SoundInfo SoundSetup;
    SoundLockList SoundLocks;  // names of the unique sounds that may not play now
    FadeoutOverrideInfo FadeoutOverride;             // set by each projectile hit
    std::shared_ptr<Material> FadeoutMaterial, DiffuseMaterial;  // set on the component
    float FadeoutFXDuration = 2.f;                   // seconds of the dissolve
    Ref<Transform> RagdollRoot;                      // set on the component; none: no ragdoll
    Ref<engine::Rigidbody> RigidBodyForce;           // the body that takes a ragdoll death's push
    std::vector<Ref<engine::Rigidbody>> RigidBodies;  // every body below RagdollRoot, in hierarchy order
    // Raised after a frame in which the health changed: (agent, new health - previous health).
    Event<AgentHuman&, float> OnHealthChanged;
    Ref<SceneObject> CollSphere, CollCapsule, CollBox;
    std::vector<Ref<Collider>> Colliders;  // on the Enemy layer at creation, hierarchy order
    float PrevHealth = 0.f;

    // A catch-up teleport is tried only this far (metres, strictly more) from the target, and lands
    // this far short of the target along the path.
    static constexpr float kTeleportDistance = 15.f;
    static constexpr float kTeleportShortOfTarget = 9.f;

private:
    void TryCatchUpTeleport();
    // The plane of the object's CharacterShadow, or null.
    SceneObject* ShadowPlane() const;
    game::AnimSet* LiveAnimSet() const;

    // The death once the revival was refused or is not on offer: the death action, the rewards of
    // a zombie's killer and the death sounds.
    void Die(const Ref<AgentHuman>& attacker, float damage, const Vector3& impuls, E_WeaponID weaponID,
             E_WeaponType type, E_BodyPart bodyPart, bool bodyPartDestroyed);
    Routine LoopedSoundRoutine(std::shared_ptr<AudioClip> clip, float delay, float time, float fadeInTime,
                               float fadeOutTime);
    Routine ReviveRoutine(float healHP);
    Routine FadeInRoutine();
    Routine DissolveRoutine(float delay);
    void SpawnBloodDrops(int minimum, int maximum) const;

    bool m_DeathHandled = false;  // the death of this life has happened
    engine::RoutineHandle m_LoopedSound{};

    std::unique_ptr<game::WorldState> m_WorldState;
    std::unique_ptr<game::Memory> m_Memory;
    // Actions before the manager: the manager (whose plans refer to actions) goes first.
    std::array<std::unique_ptr<GOAPAction>, static_cast<size_t>(E_GOAPAction::Count)> m_Actions;
    std::unique_ptr<game::GOAPManager> m_GOAPManager;
    mutable Ref<game::AnimSet> m_AnimationSet;  // the live set, found again once it goes
    Ref<game::AnimComponent> m_AnimComponent;
    EventToken m_OwnHandler{};
    Ref<engine::CharacterController> m_CharacterController;
    Ref<engine::NavMeshAgent> m_NavMeshAgent;
    Ref<engine::SkinnedMeshRenderer> m_Renderer;
    std::vector<Ref<engine::SkinnedMeshRenderer>> m_LodRenderers;
};

}  // namespace game
