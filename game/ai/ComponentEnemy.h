#pragma once
// The component that makes an agent a zombie. It owns the zombie's hit zones: every bullet, melee
// blow and area blow that strikes one comes here first. It decides which body part was struck and
// whether that part is destroyed (a limb cut off, the head removed, the whole body blown apart),
// shrinks the bones of lost parts, switches a zombie that loses a leg to crawling, plays the
// destruction particles and the blood splashes on the player's screen, and then hands the blow to
// the agent, which applies the damage. It also raises and lowers the zombie's rage and fear, drives
// its voice, tells nearby zombies when it is hurt or killed, and holds the contest data.
//
// Level data: {"type": "ComponentEnemy", "fields": {"CanDoContest": true, "SoundSetup": {"SeeEnemy":
// [{"resource": "Sounds/Zombies/Shout1.wav"}], "Idles": [...], "Attacks": [...], "Spits": [...],
// "ContestStart": {...}, "ContestWon": {...}, "ContestLost": {...}}, "ContestRhythm": [{"Pattern":
// {...}, "SpeechLoop": {...}, "Beats": [{"BeatStart": 0.5, "BeatLength": 0.2}]}]}} beside the
// zombie's AgentHuman. The model's bones "Head", "Larm", "Rarm", "Lcalf", "Rcalf" are the parts it
// can lose; hit zones named "Head", "Spine01", "Lforearm", "Larm", "Rforearm", "Rarm", "Lthigh",
// "Lcalf", "Rthigh", "Rcalf" tell the struck part; anchors "ContestHit0", "ContestHit1", ... place
// the contest buttons.

#include <memory>
#include <string>
#include <vector>

#include "game/characters/E_BodyPart.h"
#include "game/characters/E_MotionSide.h"
#include "game/characters/E_WeaponAction.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/foundation/Engine.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class AgentAction;
class AgentHuman;
class HitZoneEffects;
class SpawnPoint;

class ComponentEnemy : public Component, public IHitZoneOwner {
public:
    struct SoundInfo {
        // A uniformly chosen entry, or none for an empty list.
        std::shared_ptr<AudioClip> SpitSound() const;
        std::shared_ptr<AudioClip> AttackSound() const;
        std::shared_ptr<AudioClip> SeeEnemySound() const;
        std::shared_ptr<AudioClip> IdleSound() const;
        const std::shared_ptr<AudioClip>& ContestStartSound() const { return ContestStart; }
        const std::shared_ptr<AudioClip>& ContestWonSound() const { return ContestWon; }
        const std::shared_ptr<AudioClip>& ContestLostSound() const { return ContestLost; }

        std::vector<std::shared_ptr<AudioClip>> SeeEnemy, Idles, Attacks, Spits;
        std::shared_ptr<AudioClip> ContestStart, ContestWon, ContestLost;
    };

    struct BeatDef {
        float BeatStart = 0.f;   // seconds
        float BeatLength = 0.f;  // seconds
    };

    struct RhythmDef {
        std::shared_ptr<AudioClip> Pattern;
        std::shared_ptr<AudioClip> SpeechLoop;
        std::vector<BeatDef> Beats;
    };

    // The five parts a zombie can lose and how many arms and legs it has lost in this life.
    struct LimbManager {
        struct BoneInfo {
            // The first bone of exactly that name; -1 when none (or no list).
            static int FindBone(std::string_view boneName, const std::vector<Ref<Transform>>& bones);
            // The bone's local scale becomes (modifier, modifier, modifier); nothing without a bone.
            void ApplyModifier(const std::vector<Ref<Transform>>& bones) const;

            int index = -1;        // in the model's bone list
            float modifier = 1.f;  // 1 normal, 2 a big head, 0.01 lost
        };

        // A spawn: every part whole (the head big while the big-heads item or power-up is on), the
        // model shown, no limb lost, and every found bone written back to its modifier's scale, so
        // nothing lost in an earlier life stays shrunk. Nothing without an owner.
        void Init(AgentHuman* owner);
        // The part lost: the body hides the whole model, the head and the limbs shrink to 0.01; a
        // lost leg starts the crawl unless the blow kills. False for a value that is no part.
        bool DecapitateLimbs(AgentHuman* owner, E_BodyPart bodyPart, bool willDie);
        // The part's modifier lies above scale + threshold or below scale - threshold; false for a
        // value that is no part.
        bool IsScaled(E_BodyPart limbID, float scale, float threshold) const;
        // Only from a standing pose: off-mesh links are crossed automatically from now on, and a
        // routine on the agent plays the stand-to-crawl clip of `side` and ends in Crawl.
        void StartCrawl(AgentHuman* owner, E_MotionSide side);
        // After the frame's animation: lost parts and a big head keep their scale.
        void UpdateDecapitatedLimbs(AgentHuman* owner);

        BoneInfo* Part(E_BodyPart limbID);
        const BoneInfo* Part(E_BodyPart limbID) const;

        BoneInfo head, lArm, lLeg, rArm, rLeg;
        int LimbsDecapitated = 0;  // arms and legs cut off so far
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    // ----- IHitZoneOwner -----
    void OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) override;
    void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) override;
    void OnHitZoneRangeDamage(HitZone& Zone, Agent* Attacker, float Damage, const Vector3& Impulse,
                              E_WeaponID weaponID, E_WeaponType WeaponType) override;

    // The body part a zone stands for, by the exact name of its object; Body for any other name or
    // no zone.
    static E_BodyPart GetBodyPart(const HitZone* zone);
    // Whether the struck part comes off: never while the agent is invulnerable or does not react
    // to hits; the blade cutter's blow always unless the zone must die to go and the blow does not
    // kill; a zombie keeps its last limb until the killing blow; otherwise the zone's summed damage
    // or this blow must reach its share of the maximum health.
    bool BodyPartDestroyed(const HitZoneEffects& zoneEffect, float damage, bool willDie, bool blades) const;

    // Lost: the modifier above 2.1 or below 0.3, so a big head does not count and a lost part does.
    bool IsLimbDecapitated(E_BodyPart limbID) const { return LimbMgr.IsScaled(limbID, 1.2f, 0.9f); }
    int GetNumDecapitatedLimbs() const { return LimbMgr.LimbsDecapitated; }
    AgentHuman* Owner_() const { return m_Owner.Get(); }

    // The clip's length in seconds, 0 when there is none (the spit for Vomit, else an attack).
    float PlayAttackSound(E_WeaponAction type);
    // Plays the destruction effect at `position`: a running one is left alone unless `forceStop`.
    void PlayHitParticles(const std::shared_ptr<Prefab>& particle, const Vector3& position, bool forceStop);
    void DestroyHitParticle();

    // The blackboard's action handler: injuries and deaths alarm the pack, every action moves rage,
    // fear and dodge, and a death lets go of a barricade.
    void HandleAction(AgentAction* a);
    void UpdateCombatSetting();
    void UpdateSpeech();
    void InitContestButtons();

    // "Activate": a spawned zombie starts whole, knows its enemy spawn point (none for another kind
    // of point), sees with its combat sight and keeps off the areas only spawning zombies walk on.
    void Activate(SpawnPoint* spawn);
    // "Deactivate": the navigation agent gets back the areas it had at activation, the barricade is
    // let go and the particle effect goes.
    void Deactivate();

    bool CanDoContest = false;
    SoundInfo SoundSetup;
    std::vector<RhythmDef> ContestRhythm;
    std::vector<Ref<SceneObject>> ContestHit;
    bool AttackSoundPlaying = false;
    // Game time before which no zombie speaks; shared by all zombies.
    static inline float DontSpeakTimer = 0.f;
    LimbManager LimbMgr;
    Ref<engine::ParticleSystem> ParticleHit;

private:
    static void SplashBlood(E_BodyPart part, float distance);

    Ref<AgentHuman> m_Owner;
    EventToken m_Handler{};
    bool m_HasActivationMask = false;
    int m_ActivationAreaMask = 0;  // the navigation agent's walkable areas when it was activated
};

}  // namespace game
