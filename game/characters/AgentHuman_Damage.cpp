// AgentHuman: health, the hit entry points, death and its rewards, drops, the revival and the
// dissolve of dead zombies back into the pool.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ArenaDirector.h"
#include "game/ai/SpawnManager.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/E_ProjectileType.h"
#include "game/combat/HitZone.h"
#include "game/combat/Item.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileAlienGun.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/PickupManager.h"
#include "game/core/TimeManager.h"
#include "game/effects/BloodFXManager.h"
#include "game/effects/GobEffect.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/E_ItemBehaviour.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

constexpr float kInjuredFactLifetime = 1.f;  // seconds
constexpr float kInjuredFactDelayMin = 2.1f;  // seconds
constexpr float kInjuredFactDelayMax = 2.3f;
constexpr float kDropOffset = 0.25f;  // metres ahead of (ammunition) and behind (money) the agent

// The revival: slow motion to 0.14 of normal speed, blended in over 0.5 s, held 2 s, blended out
// over 0.4 s, with the screen effect.
constexpr float kReviveTimeScale = 0.14f;
constexpr float kReviveBlendIn = 0.5f;
constexpr float kReviveBlendOut = 0.4f;
constexpr float kReviveDuration = 2.f;
constexpr float kReviveStepWait = 0.1f;        // seconds after the slow motion and after the heal
// Heal caps the sum at MaxHealth, so an oversized amount simply means a full heal.
constexpr float kReviveFullHeal = 10000.f;     // hit points: more than any agent has
constexpr float kReviveRadius = 8.f;           // metres, included
// The blow goes through TakeDamage like an ordinary hit, so the damage modifiers and
// invulnerability still apply to it.
constexpr float kReviveKillDamage = 5000.f;    // hit points
constexpr float kReviveKillImpulse = 10.f;
constexpr uint32_t kReviveBloodSplashes = 5;
constexpr float kReviveKillWaitMin = 0.01f;    // seconds between two kills
constexpr float kReviveKillWaitMax = 0.05f;

// The corner of the screen region a green-vomit gob lands in (viewport units).
constexpr float kGobMin = 0.2f;
constexpr float kGobMax = 0.8f;

// Die uses this to choose who counts as a special enemy and pays MoneyPerSpecialEnemy; the other
// types start from 0.
bool IsSpecialEnemy(E_AgentType type) {
    return type == E_AgentType::Boss1 || type == E_AgentType::Swat || type == E_AgentType::Boss1_small;
}

// Callers test the result for null, so damage and rewards also work without a HUD.
GuiHUD* Hud() {
    return GuiHUD::Instance();
}

}  // namespace

// ----- Hit entry points -----

void AgentHuman::OnProjectileHit(Projectile* projectile) {
    // With no hit zone the damage factor is 1, and the hit counts against the body with nothing
    // destroyed.
    OnProjectileHit(projectile, nullptr, E_BodyPart::Body, false);
}

// A living agent takes the whole path: friend check, dissolve colour, scaled damage, blood. A dead
// one hit by a real weapon skips all of that and merely reports the hit to the HUD. A projectile
// with weapon None takes the whole path in both cases.
void AgentHuman::OnProjectileHit(Projectile* projectile, HitZone* hitZone, E_BodyPart bodyPart,
                                 bool bodyPartDestroyed) {
    if (projectile == nullptr) return;
    if (IsAlive() || projectile->Weapon() == E_WeaponID::None) {
        // The shooter can be null by now; the call to TakeDamage accepts that and then leaves out
        // whatever needs an attacker.
        AgentHuman* shooter = projectile->Agent().Get();
        if (IsFriend(shooter)) {
            // A friend's projectile is marked as ignored and leaves hitProcessed unset, so the
            // projectile can tell this case from a hit that did damage.
            projectile->ignoreThisHit = true;
            return;
        }
        // Only the alien gun colours the dissolve.
        if (const auto* alien = dynamic_cast<const ProjectileAlienGun*>(projectile)) {
            // The colour stays on the agent until SetFadeoutMaterial reads it, possibly much
            // later. The last projectile to land decides: an ordinary shot after an alien one
            // switches the override off again.
            FadeoutOverride.enabled = true;
            FadeoutOverride.color = alien->FadeoutColor();
        } else {
            FadeoutOverride.enabled = false;
        }
        // Zones scale shots but not melee projectiles. With DamageModifier 2, a shot of 20 does
        // 40, while a melee projectile of 20 does 20.
        const float factor =
            projectile->ProjectileType == E_ProjectileType::Melee || hitZone == nullptr ? 1.f : hitZone->DamageModifier;
        TakeDamage(shooter, factor * projectile->Damage(), nullptr,
                   projectile->GetTransform().Forward() * projectile->Impuls(), projectile->Weapon(),
                   projectile->WeaponType(), bodyPart, bodyPartDestroyed);
        if (IsPlayer()) SpawnBloodDrops(1, 3);
        projectile->hitProcessed = true;
        return;
    }
    // The corpse's hit is reported with destroyed set to false, whatever the caller passed in.
    if (!IsPlayer())
        if (GuiHUD* hud = Hud()) hud->OnAgentHit(this, bodyPart, false);
}

// The zone's modifier is not applied here. The weapon id passed on is None, and TakeDamage and Die
// read that as "no weapon": a melee kill still counts as a kill, but brings no limb, head or
// special-enemy money and no HUD report.
void AgentHuman::OnMeleeHit(HitZone* /*zone*/, const MeleeDamageData& Data, E_BodyPart bodyPart,
                            bool bodyPartDestroyed) {
    if (!IsAlive()) return;
    // An attacker that is not an AgentHuman becomes null for this check, yet the original pointer
    // still goes to TakeDamage, so its damage modifier is applied.
    if (IsFriend(dynamic_cast<AgentHuman*>(Data.Attacker.Get()))) return;
    TakeDamage(Data.Attacker.Get(), Data.Damage, nullptr, Data.Impulse, E_WeaponID::None, Data.WeaponType, bodyPart,
               bodyPartDestroyed);
    if (IsPlayer()) SpawnBloodDrops(1, 3);
}

void AgentHuman::OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impuls, E_WeaponID weaponID,
                                      E_WeaponType weaponType) {
    if (!IsAlive()) return;
    if (IsFriend(dynamic_cast<AgentHuman*>(attacker))) return;
    // This has to come before TakeDamage, as green vomit must neither lower health nor start an
    // injury action.
    if (weaponID == E_WeaponID::VomitGreen) {
        // Green vomit hurts nobody; on the player's screen it leaves a gob where the player has the
        // screen-gob effect.
        if (IsPlayer()) {
            // Both coordinates are drawn between 0.2 and 0.8, which keeps the centre of the gob
            // away from the screen edges.
            const Vector2 at{Random::Range(kGobMin, kGobMax), Random::Range(kGobMin, kGobMax)};
            if (GobEffect* gob = GetComponent<GobEffect>()) gob->SpawnGob(at);
        }
        return;
    }
    TakeDamage(attacker, damage, nullptr, impuls, weaponID, weaponType, E_BodyPart::Body, false);
    if (IsPlayer()) SpawnBloodDrops(4, 5);
}

void AgentHuman::OnReceiveEnviromentDamage(float damage, const Vector3& impuls) {
    if (!IsAlive()) return;
    // With a null attacker there is no attacker modifier, no memory of who did it and no one to
    // reward. If this kills a zombie, neither a kill nor money is booked.
    TakeDamage(nullptr, damage, nullptr, impuls, E_WeaponID::None, E_WeaponType::Unknown, E_BodyPart::Body, false);
    if (IsPlayer()) SpawnBloodDrops(1, 3);
}

void AgentHuman::SpawnBloodDrops(int minimum, int maximum) const {
    BloodFXManager* blood = BloodFXManager::Instance();
    if (blood == nullptr) return;
    // The upper bound of the integer range is excluded, hence the + 1: a call with 1 and 3 draws
    // from Range(1, 4) and gives 1, 2 or 3 drops.
    blood->SpawnBloodDrops(static_cast<uint32_t>(Random::Range(minimum, maximum + 1)));
}

// ----- The damage rule -----

void AgentHuman::TakeDamage(Agent* inAttacker, float inDamage, Transform* /*inHitTransform*/, const Vector3& inImpuls,
                            E_WeaponID inWeaponID, E_WeaponType type, E_BodyPart bodyPart, bool bodyPartDestroyed) {
    // All the entry points and the revival's kills meet here. The early returns come before any
    // change of state, so a refused hit leaves health, sounds, drops and counters as they were.
    const Game* game = Game::Instance();
    if (game != nullptr && game->MissionResultData.Result == MissionResult::Type::SUCCESS) return;
    if (BlackBoard.Invulnerable) return;
    // A body is killed once: the death, its counters, money and sounds belong to one blow.
    if (m_DeathHandled) return;

    AgentHuman* attacker = dynamic_cast<AgentHuman*>(inAttacker);
    // The modifiers are chained: this agent's own works on the raw damage, then the attacker's on
    // that result. If the first halves and the second doubles, 10 becomes 5 and then 10 again. The
    // final value is what the spawn manager and the actions receive.
    float damage = ModifierDamage.Invoke(inDamage);
    if (inAttacker != nullptr) damage = inAttacker->ModifierDamage.Invoke(damage);
    // Health stops at 0 while damage keeps its full size, so the death action may carry more
    // damage than the agent had health left.
    BlackBoard.Health = GetNewHealth(damage);

    // Sent before the death test, so the killing blow is reported as well.
    if (!IsPlayer())
        if (SpawnManager* spawn = SpawnManager::Instance()) spawn->EnemyInjured(this, damage);
    // This boss gives ammunition hit by hit, the last hit included; DissolveRoutine therefore
    // leaves it out of the drops on death.
    if (m_AgentType == E_AgentType::Boss1) DropPickups(E_DropEvent::OnHit, true, false);

    if (!IsAlive()) {
        // The trigger is released before the revival choices, because the player may stay at zero
        // health for a while without Die having run.
        BlackBoard.Desires.WeaponTriggerOn = false;
        // Held as a Ref because the dialog's callback may run long after this call, when the
        // killer may already be gone.
        const Ref<AgentHuman> killer = attacker;
        if (IsPlayer()) {
            ComponentGadgets* gadgets = GadgetsComponent();
            // A player at zero health gets three chances in order: an available revive gadget,
            // then the revive dialog, and last the death itself. The first two return with
            // m_DeathHandled still false, so a revived player can be killed by a later blow.
            if (Item* revive = gadgets != nullptr ? gadgets->GetGadgetAvailableWithBehaviour(E_ItemBehaviour::ReviveAndKillAll)
                                                  : nullptr) {
                revive->ReviveAndKill();
                return;
            }
            GuiHUD* hud = Hud();
            if (hud != nullptr) {
                const Ref<AgentHuman> self = this;
                // Everything about the blow is captured by value, since the parameters are gone
                // when the player answers. The agent itself is captured as a Ref and looked up
                // again then.
                hud->ShowReviveDialog(true, [self, killer, damage, inImpuls, inWeaponID, type, bodyPart,
                                             bodyPartDestroyed]() {
                    AgentHuman* agent = self.Get();
                    // Declined after a revival brought the player back: there is no death to finish.
                    if (agent != nullptr && agent->BlackBoard.Health <= 0.f)
                        agent->Die(killer, damage, inImpuls, inWeaponID, type, bodyPart, bodyPartDestroyed);
                });
                // Asking for the dialog does not guarantee that it opens. If it did not, no
                // callback will finish the death, so control falls through to Die at once.
                if (hud->ReviveDialogShown()) {
                    Log::Info(E_LogGroup::Quill, std::string("++++++++++++++++++++++++++++++++++++++ RETURN    --- shown=") +
                                                     "True");
                    return;
                }
            }
            Log::Info(E_LogGroup::Quill, "------------------------------------- DEATH");
        }
        // Zombies come straight here, as do players with neither a gadget nor an open dialog.
        Die(killer, damage, inImpuls, inWeaponID, type, bodyPart, bodyPartDestroyed);
        return;
    }

    // From here on the agent has survived the blow.
    m_WorldState->SetWSProperty(E_PropKey::Event, E_EventTypes::EnemyInjuredMe);
    if (attacker != nullptr)
        AddFactToMemory(E_EventTypes::EnemyInjuredMe, attacker, kInjuredFactLifetime,
                        Random::Range(kInjuredFactDelayMin, kInjuredFactDelayMax));

    if (BlackBoard.ReactOnHits) {
        // A lost arm or leg is not critical here: it gets the ordinary injury sound, though the
        // action below still learns that the part was destroyed.
        const bool critical = bodyPartDestroyed && (bodyPart == E_BodyPart::Body || bodyPart == E_BodyPart::Head);
        const std::shared_ptr<AudioClip> clip = critical ? InjuryCriticalSound() : InjurySound();
        // The lock lasts as long as the clip, so rapid fire does not stack cries. The two kinds
        // have separate lock names, so a critical cry can still sound during an ordinary one.
        if (clip != nullptr) SoundUniquePlay(clip, clip->Length(), critical ? "InjuryCrit" : "Injury");
        if (auto* injury = AgentActionFactory::Create<AgentActionInjury>(E_AgentActionType::Injury)) {
            injury->Attacker = attacker;
            injury->Damage = damage;
            injury->FromWeapon = inWeaponID;
            injury->WeaponType = type;
            injury->Impuls = inImpuls;
            injury->BodyPart = bodyPart;
            // Losing a leg suppresses the injury animation; losing an arm or being hit in a leg
            // that stays on does not.
            injury->PlayAnim =
                !(bodyPartDestroyed && (bodyPart == E_BodyPart::LeftLeg || bodyPart == E_BodyPart::RightLeg));
            injury->Destroy = bodyPartDestroyed;
            // Without an attacker there is nothing to measure an angle from, so the hit counts as
            // coming from the front.
            injury->Direction = attacker != nullptr ? GetAttackDir(attacker->GetTransform()) : E_Direction::Forward;
            BlackBoard.ActionAdd(injury);
        }
    }

    if (!IsPlayer() && inWeaponID != E_WeaponID::None) {
        // The bonus for a part shot off a survivor is paid now. If the same blow had killed, Die
        // would pay it instead, so one blow never pays for the part twice.
        if (bodyPartDestroyed && attacker != nullptr) attacker->CriticalHit(bodyPart, false);
        if (GuiHUD* hud = Hud()) hud->OnAgentHit(this, bodyPart, bodyPartDestroyed);
    }
}

// Finishes a death, called either directly from TakeDamage or later from the declined revive
// dialog. It queues the death action, books the rewards on the killer and plays the sounds; the
// dissolve is started separately.
void AgentHuman::Die(const Ref<AgentHuman>& attacker, float damage, const Vector3& impuls, E_WeaponID weaponID,
                     E_WeaponType type, E_BodyPart bodyPart, bool bodyPartDestroyed) {
    if (m_DeathHandled) return;
    // Set before anything else. TakeDamage tests the same flag, so later blows to the body end
    // there without touching health or paying again.
    m_DeathHandled = true;
    m_WorldState->SetWSProperty(E_PropKey::Event, E_EventTypes::Died);
    BlackBoard.DontUpdate = true;
    // A dead zombie no longer holds its barricade's attack point.
    BlackBoard.SetImportantObject(nullptr);

    if (auto* death = AgentActionFactory::Create<AgentActionDeath>(E_AgentActionType::Death)) {
        death->Attacker = attacker;
        death->DecapType = E_CriticalHitType::None;
        death->FromWeapon = weaponID;
        death->WeaponType = type;
        death->Impuls = impuls;
        death->BodyPart = bodyPart;
        death->Damage = damage;
        // Only a destroyed body part of type Body counts as disintegration; a destroyed head or
        // limb leaves this false.
        death->BodyDisintegrated = bodyPart == E_BodyPart::Body && bodyPartDestroyed;
        BlackBoard.ActionAdd(death);
    }

    AgentHuman* killer = attacker.Get();
    if (!IsPlayer() && killer != nullptr) {
        // The kill and its experience are booked for weaponless kills too, such as those of the
        // revival. Everything inside the weapon test below is extra.
        killer->KillEnemy();
        if (weaponID != E_WeaponID::None) {
            // A fatal head shot earns the head bonus even if the head stays on, while other parts
            // must be destroyed. An intact arm hit by the last bullet gives nothing extra.
            if (bodyPartDestroyed)
                killer->CriticalHit(bodyPart, true);
            else if (bodyPart == E_BodyPart::Head)
                killer->CriticalHit(E_BodyPart::Head, true);
            int money = 0;
            // This comes on top of the part bonus: a special enemy killed by a head shot brings in
            // the head money through CriticalHit and the special money here.
            if (IsSpecialEnemy(m_AgentType)) {
                if (Game* game = Game::Instance()) game->MissionResultData.SpecialEnemies += 1;
                money = GameplayData::Instance().MoneyPerSpecialEnemy();
            }
            money = ModifierMoney.Invoke(money);
            if (Game* game = Game::Instance()) game->PlayerPersistentInfo().AddRoundMoney(money);
            if (GuiHUD* hud = Hud()) hud->OnAgentHit(this, bodyPart, bodyPartDestroyed);
        }
    }

    // Done before the death sound, because both use the same audio source and stopping a loop in
    // mid-fade puts the volume back to 1.
    StopLoopedSound();
    if (bodyPartDestroyed) {
        const std::shared_ptr<AudioClip> clip = InjuryCriticalSound();
        // This shares the lock of the ordinary injury sound, so it stays silent while a recent
        // injury cry still holds that lock.
        if (clip != nullptr) SoundUniquePlay(clip, clip->Length(), "Injury");
    }
    SoundPlay(weaponID == E_WeaponID::AlienGun ? DeathAlienSound() : DeathSound());
}

float AgentHuman::GetNewHealth(float damage) const {
    // Unlike the early return in TakeDamage, this keeps health unchanged but lets the caller carry
    // on with the rest of the hit.
    if (IsInvulnerable()) return BlackBoard.Health;
    // The floor of 0 absorbs overkill: 30 health and 50 damage give 0, not -20.
    return std::max(0.f, BlackBoard.Health - damage);
}

void AgentHuman::Heal(float hp) {
    // With 10 health and a maximum of 100, the revival's heal of 10000 ends at 100.
    BlackBoard.Health = std::min(BlackBoard.Health + hp, BlackBoard.BaseSetup.MaxHealth);
}

// ----- Rewards (on the attacker) -----

void AgentHuman::KillEnemy() {
    // Runs on the killer, so the experience and its modifier are the killer's own. Die calls it
    // once for a dead agent that is not the player.
    const int experience = ModifierExperience.Invoke(KillExperience);
    Game* game = Game::Instance();
    if (game == nullptr) return;
    game->MissionResultData.KilledZombies += 1;
    game->PlayerPersistentInfo().AddExperience(experience);
    game->PlayerPersistentInfo().AddKill();
}

// Runs on the attacker for a part hit critically. The counters and money are the same whether the
// victim lived or died; the death flag is merely passed on to the HUD.
void AgentHuman::CriticalHit(E_BodyPart bodyPart, bool death) {
    Game* game = Game::Instance();
    GameplayData& data = GameplayData::Instance();
    int money = 0;
    switch (bodyPart) {
        case E_BodyPart::LeftArm:
        case E_BodyPart::RightArm:
        case E_BodyPart::LeftLeg:
        case E_BodyPart::RightLeg:
            // The four limbs share one rate and one counter.
            money = data.MoneyPerLimb();
            if (game != nullptr) {
                game->MissionResultData.RemovedLimbs += 1;
                game->PlayerPersistentInfo().AddLimbOut();
            }
            break;
        case E_BodyPart::Head:
            money = data.MoneyPerHead();
            if (game != nullptr) {
                game->MissionResultData.HeadShots += 1;
                game->PlayerPersistentInfo().AddHeadShot();
            }
            break;
        case E_BodyPart::Body:
            money = data.MoneyPerCarnage();
            if (game != nullptr) {
                game->MissionResultData.Disintegrations += 1;
                game->PlayerPersistentInfo().AddCarnage();
            }
            break;
    }
    money = ModifierMoney.Invoke(money);
    if (game != nullptr) game->PlayerPersistentInfo().AddRoundMoney(money);
    if (GuiHUD* hud = Hud()) hud->OnAgentHit(this, bodyPart, death);
    if (ArenaDirector* arena = ArenaDirector::Instance()) arena->OnAgentHit(this, bodyPart, true);
}

// ----- Drops -----

void AgentHuman::DropPickups(E_DropEvent DropEvent, bool Ammo, bool Money) {
    PickupManager* pickups = PickupManager::Instance();
    if (pickups == nullptr) return;
    // The two pickups land on opposite sides, half a metre apart, so they do not lie on top of
    // each other.
    const Vector3 offset = Forward() * kDropOffset;
    int dropped = 0;
    // A request may yield nothing, and only real drops are counted.
    if (Ammo && pickups->DropPickup(DropEvent, E_PickupID::Ammo, Position() + offset)) ++dropped;
    if (Money && pickups->DropPickup(DropEvent, E_PickupID::Money, Position() - offset)) ++dropped;
    // One remark covers both pickups, and nothing is said when neither was dropped.
    if (dropped > 0)
        if (ComponentPlayer* player = Player::Instance()) player->CommentPickup();
}

// ----- Direction of an attack -----

E_Direction AgentHuman::GetAttackDir(const Transform& transform) const {
    // The angle to Forward tells front, side and back apart; the angle to Right then tells the two
    // halves apart, since the first is the same on both sides. An attacker 30 degrees to the right
    // of straight ahead gives a = 30 and r = 60, so ForwardRight.
    const Vector3 v = transform.Position() - Position();
    const float a = Vector3::Angle(v, Forward());
    const float r = Vector3::Angle(v, Right());
    if (a < 45.f) return r < 90.f ? E_Direction::ForwardRight : E_Direction::ForwardLeft;
    if (a > 135.f) return r < 90.f ? E_Direction::BackwardRight : E_Direction::BackwardLeft;
    // Exactly 45 and exactly 135 degrees both count as a side.
    return r < 90.f ? E_Direction::Right : E_Direction::Left;
}

// ----- Revival -----

void AgentHuman::ReviveAndKill() {
    StartRevival(kReviveFullHeal);
}

void AgentHuman::StartRevival(float healHP) {
    StartRoutine(ReviveRoutine(healHP), "ReviveRoutine");
}

Routine AgentHuman::ReviveRoutine(float healHP) {
    // Set before the first wait, because health is still 0 until the heal and another hit would
    // otherwise enter the death branch again. It holds until the last kill is done.
    BlackBoard.Invulnerable = true;
    if (TimeManager* time = TimeManager::Instance())
        time->SetTimeScale(kReviveTimeScale, kReviveBlendIn, kReviveBlendOut, kReviveDuration, true);
    co_await WaitSeconds(kReviveStepWait);
    Heal(healHP);
    co_await WaitSeconds(kReviveStepWait);

    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    // A copy of the list, as the loop waits between kills and the zone's own list may change in
    // the meantime. The entries are Refs, so an enemy that vanishes while waiting reads as null
    // and is skipped.
    const std::vector<Ref<Agent>> enemies = zone != nullptr ? zone->Enemies() : std::vector<Ref<Agent>>{};
    for (const Ref<Agent>& ref : enemies) {
        auto* enemy = dynamic_cast<AgentHuman*>(ref.Get());
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        // The distance is taken anew for each enemy, from where both stand at that moment, not
        // from where the revival began.
        const Vector3 toEnemy = enemy->Position() - Position();
        if (toEnemy.Magnitude() > kReviveRadius) continue;
        // The push points away from the revived agent. Weapon None means the kills count, but
        // without part bonuses, special money or HUD reports.
        enemy->TakeDamage(this, kReviveKillDamage, nullptr, toEnemy.Normalized() * kReviveKillImpulse,
                          E_WeaponID::None, E_WeaponType::ReviveKit, E_BodyPart::Body, false);
        if (BloodFXManager* blood = BloodFXManager::Instance()) blood->SpawnBloodSplashes(kReviveBloodSplashes);
        // The short random pause spreads the kills over several moments instead of dropping the
        // whole group at once.
        co_await WaitSeconds(Random::Range(kReviveKillWaitMin, kReviveKillWaitMax));
    }
    BlackBoard.Invulnerable = false;
}

// ----- Dissolve -----

void AgentHuman::Dissolve(float delay) {
    // The routine ends by handing its owner to the agent cache, which must not happen to the
    // player.
    if (IsPlayer()) return;
    StartRoutine(DissolveRoutine(delay), "Dissolve");
}

Routine AgentHuman::DissolveRoutine(float delay) {
    SetEyes(false);
    // The death is announced before the delay and the despawn at the very end, so the spawn
    // manager sees two separate moments for one zombie.
    if (SpawnManager* spawn = SpawnManager::Instance()) spawn->EnemyDied(this);
    if (m_AgentType != E_AgentType::Boss1) DropPickups(E_DropEvent::OnDeath, true, true);
    co_await WaitSeconds(delay);

    // From here the body is about to vanish, so its navigation and its shadow go first.
    if (engine::NavMeshAgent* nav = m_NavMeshAgent.Get()) nav->SetEnabled(false);
    if (SceneObject* shadow = ShadowPlane()) shadow->SetActiveRecursively(false);
    if (FadeoutMaterial != nullptr) {
        // Done before the swap, because it edits the material the renderers have now; afterwards
        // it would act on the fadeout material.
        SetFPVLayer(false);
        // The negative level time makes the effect start at zero: at 12.5 seconds the offset is
        // -12.5, and clock plus offset is 0. The wait that follows lasts exactly as long as the
        // fade.
        SetFadeoutMaterial(-Time::TimeSinceLevelLoad(), 0.f, FadeoutFXDuration);
        co_await WaitSeconds(FadeoutFXDuration);
    }

    DebugUtils::Assert(!IsPlayer());
    if (SpawnManager* spawn = SpawnManager::Instance()) spawn->EnemyDespawned(this);
    // Must stay the last step: after it the agent belongs to the pool and may be handed out again.
    if (Mission* mission = Mission::Instance()) mission->ReturnAgentToCache(&Owner());
}

}  // namespace game
