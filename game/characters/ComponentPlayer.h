#pragma once
// The component that makes an AgentHuman the player. It owns the control hub the schemes and the
// HUD write into and, each frame, turns it into the agent's desires and world-state flags: move
// direction and force, the view turned by the deltas (slower while firing or aiming, the pitch
// held to -60..50 degrees), the fire direction from the camera. Its action operations, bound to the
// hub's callbacks, raise the flags the player's planner goals act on (reload, weapon change, use,
// gadget). Beside that it aims the iron sight at the best visible enemy, heals over time with the
// auto-heal upgrade, pays picked-up money, keeps the timed power-up and feeds the mission's
// statistics. "Activate" at each spawn makes it Player::Instance and restores full health.
//
// Level data: {"type": "ComponentPlayer", "fields": {"HeightStand": 1.72, "SoundSetup": {...}}}
// beside the AgentHuman, ComponentBody, ComponentWeaponsPlayer, ComponentGadgets and
// CameraBehaviourHuman.

#include <memory>
#include <vector>

#include "game/characters/PlayerControlStates.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentAction;
class AgentHuman;
class Pickup;
class SpawnPointPlayer;

class ComponentPlayer : public Component {
public:
    // The player's own clips; a list gives one at random, an empty one none.
    struct SoundInfo {
        std::shared_ptr<AudioClip> AmmoPicked, MoneyPicked, SpitHit, TimeWarpIn, TimeWarpOut, LowHealthLoop;
        std::vector<std::shared_ptr<AudioClip>> Hit, WipeGob, CommentPickup;
    };

    static constexpr float kLowHealth = 30.f;  // hit points: the warning loop plays at or below
    static constexpr float kHealthPerUpgrade = 20.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // "Activate" with the zone's player spawn point; "Deactivate" before the pool takes it.
    void Activate(SpawnPointPlayer* spawn);
    void Deactivate();

    // Every action posted on the player's blackboard.
    void HandleAction(AgentAction* action);

    // ----- Actions bound to the control hub -----
    void ActionBeginFire();
    void ActionEndFire();
    void ActionReload();
    bool CanChangeWeapon() const;
    void ActionChangeWeapon(E_WeaponID weapon);
    void ActionUse();
    void ActionUseObject(InteractionObject* object);
    void ActionUseGadget(E_ItemID id);
    void ActionIronSight();
    void SetIronSight(bool on);
    void ActionCleanGob(Vector2 pos, Vector2 delta);
    // Stops (true) or releases (false) the agent and its input; either way it is at its move
    // target and kills nothing.
    void StopMove(bool stop);
    void StopView(bool stop);
    void UpdateUseModeHACK();
    bool InUseMode() const { return UseMode; }
    void LoadAllWeapon() {}
    void HandleBadUse() {}

    // ----- Power-ups, pickups, money -----
    void AddPowerup(E_ItemID item, int killsToDeactivate);
    E_ItemID GetActivePowerup() const { return ActivePowerup; }
    bool IsActivePowerupExpiring() const;
    void PickUp(Pickup* pickup);
    void ProcessAccumulatedPickedUpMoney();
    void MoneyPickedUp(int units, int textId);
    void CommentPickup();

    AgentHuman* Owner() const;
    // The maximum health the player spawns with: the template's base plus 20 per owned health
    // upgrade, however often the agent is activated.
    float SpawnMaxHealth() const;

    SoundInfo SoundSetup;
    float HeightStand = 1.72f;  // metres, standing height; sizes the character controller
    PlayerControlStates Controls;
    float SendStepEventTime = 0.f;  // level time
    int PickedUpMoney = 0;          // money units not yet paid
    float NextUpdateTime = 0.f;     // level time of the next slow update
    float LastInjuryTime = 0.f;     // level time
    int KillsToDeactivatePowerup = 0;
    E_ItemID ActivePowerup = E_ItemID::None;
    bool UseMode = false;

private:
    void SlowUpdate();
    // The low-health warning, the agent's looped sound: faded in over 0.3 s and out over 1 s after
    // 10000 s. It starts whenever it is not under way; stopping it ends it and unassigns the clip.
    void StartLowHealthLoop();
    void StopLowHealthLoop();
    bool LowHealthLoopPlaying() const;
    void CreateUseOrder();
    void AimAtBestEnemy();
    bool Stopped() const;
    int MissionKills() const;

    Ref<AgentHuman> m_Owner;
    EventToken m_Handler{}, m_HudHandler{};
    bool m_HudHandlerAdded = false;
    float m_BaseMaxHealth = -1.f;  // the template's MaxHealth, taken at the first activation
    bool m_LowHealthRunning = false;
};

}  // namespace game
