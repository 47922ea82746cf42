/*
 * Turns the player's input into wishes and world facts on the agent, and handles what happens to
 * the player in return. Start registers the planner's goals and binds the input delegates to the
 * Action methods, and Activate prepares each spawn. Update then writes movement, view and fire
 * direction into the blackboard every frame, with SlowUpdate ten times a second for step noise and
 * the low-health sound. HandleAction reacts to the agent's own actions, such as injury and death.
 * Power-ups, pickups and iron sight share the blackboard, the gadgets and the HUD.
 */
#include "game/characters/ComponentPlayer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentBody.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/GameCamera.h"
#include "game/characters/Player.h"
#include "game/combat/Item.h"
#include "game/combat/WeaponBase.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "game/core/PickupManager.h"
#include "game/effects/GobEffect.h"
#include "game/core/Pickup_Ammo.h"
#include "game/core/Pickup_Money.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_sounds = RecordType<ComponentPlayer::SoundInfo>("ComponentPlayer.SoundInfo")
                          .Field("AmmoPicked", &ComponentPlayer::SoundInfo::AmmoPicked)
                          .Field("MoneyPicked", &ComponentPlayer::SoundInfo::MoneyPicked)
                          .Field("SpitHit", &ComponentPlayer::SoundInfo::SpitHit)
                          .Field("Hit", &ComponentPlayer::SoundInfo::Hit)
                          .Field("TimeWarpIn", &ComponentPlayer::SoundInfo::TimeWarpIn)
                          .Field("TimeWarpOut", &ComponentPlayer::SoundInfo::TimeWarpOut)
                          .Field("LowHealthLoop", &ComponentPlayer::SoundInfo::LowHealthLoop)
                          .Field("WipeGob", &ComponentPlayer::SoundInfo::WipeGob)
                          .Field("CommentPickup", &ComponentPlayer::SoundInfo::CommentPickup);

const auto s_type = ComponentType<ComponentPlayer>("ComponentPlayer")
                        .Field("HeightStand", &ComponentPlayer::HeightStand)
                        .Field("SoundSetup", &ComponentPlayer::SoundSetup)
                        .Method("Activate", &ComponentPlayer::Activate)
                        .Method("Deactivate", &ComponentPlayer::Deactivate)
                        .Method("ProcessAccumulatedPickedUpMoney", &ComponentPlayer::ProcessAccumulatedPickedUpMoney);

constexpr float kSlowUpdatePeriod = 0.1f;    // seconds
constexpr float kStepFactPeriod = 1.f;       // seconds between two step facts
constexpr float kStepFactRadius = 12.f;      // metres
constexpr float kStepFactLifetime = 1.f;     // seconds
constexpr float kTriggerViewScale = 0.7f;    // the view turns slower while firing
constexpr float kIronSightViewScale = 0.5f;  // and while aiming
constexpr float kPitchUp = -60.f, kPitchDown = 50.f;  // degrees; negative looks up
constexpr float kPickupDistance = 2.25f;     // metres
constexpr float kIronSightFovSpeed = 150.f;  // degrees per second
constexpr float kCameraZShortWeapon = 0.25f, kCameraZ = 0.125f;  // metres
constexpr float kBestAimDot = 0.94f;         // about 20 degrees off the view
constexpr float kMoneyWait = 0.5f;           // seconds before summed money is paid
constexpr int kTextMoneyPickedUp = 3001060;
constexpr float kMoneyMessageTime = 2.f;     // seconds
constexpr int kPowerupExpiringKills = 3;
constexpr float kControllerLift = 0.08f;     // metres the controller's centre sits above half height
constexpr float kLowHealthLength = 10000.f;  // seconds: the warning plays as long as health stays low
constexpr float kLowHealthFadeIn = 0.3f, kLowHealthFadeOut = 1.f;  // seconds
constexpr float kPickupSoundLockShare = 0.1f;  // of the clip's length, before it may play again
constexpr float kCommentPickupLock = 1.f;      // seconds past the comment's length

// Brings an angle read as 0 to 360 back to a signed pitch: 350 becomes -10, which is ten degrees
// up.
float WrapPitch(float degrees) {
    return degrees >= 180.f ? degrees - 360.f : degrees;
}

}  // namespace

void ComponentPlayer::Awake() {
    m_Owner = GetComponent<AgentHuman>();
    if (m_Owner.IsNull())
        PlatformLog::Error("ComponentPlayer::Awake() ... no AgentHuman on " + Component::Owner().Name());
    Controls.Start();
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.AimAnimationsEnabled = true;
}

AgentHuman* ComponentPlayer::Owner() const {
    return m_Owner.Get();
}

void ComponentPlayer::Start() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->BlackBoard.IsPlayer = true;
    owner->BlackBoard.Rage = 0.f;
    owner->BlackBoard.Dodge = 0.f;
    owner->BlackBoard.Fear = 0.f;
    for (E_GOAPAction action : {E_GOAPAction::Goto, E_GOAPAction::Move, E_GOAPAction::Use, E_GOAPAction::WeaponReload,
                                E_GOAPAction::WeaponChange, E_GOAPAction::Contest, E_GOAPAction::UseGadget})
        owner->AddGOAPAction(action);
    for (E_GOAPGoals goal : {E_GOAPGoals::Move, E_GOAPGoals::UseWorldObject, E_GOAPGoals::WeaponReload,
                             E_GOAPGoals::WeaponChange, E_GOAPGoals::Contest, E_GOAPGoals::UseGadget})
        owner->AddGOAPGoal(goal);
    // Comes after the actions and goals above are registered, so that the planner is set up with
    // the full lists.
    owner->InitializeGOAP();

    Controls.FireDownDelegate.Bind([this] { ActionBeginFire(); });
    Controls.FireUpDelegate.Bind([this] { ActionEndFire(); });
    Controls.UseDelegate.Bind([this] { ActionUse(); });
    Controls.UseObjectDelegate.Bind([this](InteractionObject* object) { ActionUseObject(object); });
    Controls.ReloadDelegate.Bind([this] { ActionReload(); });
    Controls.ChangeWeaponDelegate.Bind([this](E_WeaponID weapon) { ActionChangeWeapon(weapon); });
    Controls.UseGadgetDelegate.Bind([this](E_ItemID id) { ActionUseGadget(id); });
    Controls.TouchUpdateDelegate.Bind([this](Vector2 pos, Vector2 delta) { ActionCleanGob(pos, delta); });
    Controls.IronSightDelegate.Bind([this] { ActionIronSight(); });
    // The token is kept because OnDestroy needs it to remove this receiver, whose lambda captures
    // this component.
    m_Handler = owner->BlackBoard.AddActionReceiver([this](AgentAction* action) { HandleAction(action); });
}

void ComponentPlayer::OnDestroy() {
    if (AgentHuman* owner = m_Owner.Get()) {
        owner->BlackBoard.RemoveActionReceiver(m_Handler);
        // Deactivate normally removes the HUD receiver; this covers a component destroyed while
        // still active.
        if (m_HudHandlerAdded) owner->BlackBoard.RemoveActionReceiver(m_HudHandler);
    }
    // Another component may have become the player meanwhile, and its registration must stay.
    if (Player::Instance() == this) Player::ClearInstance();
}

// The base is m_BaseMaxHealth once Activate has stored it; a negative value means not stored yet,
// and the blackboard's value serves instead. Each of the three health upgrades owned adds
// kHealthPerUpgrade, so two of them add it twice.
float ComponentPlayer::SpawnMaxHealth() const {
    const AgentHuman* owner = m_Owner.Get();
    float health = m_BaseMaxHealth >= 0.f ? m_BaseMaxHealth : owner != nullptr ? owner->BlackBoard.BaseSetup.MaxHealth : 0.f;
    if (const Game* game = Game::Instance()) {
        const PPIUpgradeList& upgrades = game->PlayerPersistentInfo().Upgrades;
        for (E_UpgradeID upgrade : {E_UpgradeID::Health1, E_UpgradeID::Health2, E_UpgradeID::HealthExclusive})
            if (upgrades.ContainsUpgrade(upgrade)) health += kHealthPerUpgrade;
    }
    return health;
}

void ComponentPlayer::Activate(SpawnPointPlayer* /*spawn*/) {
    // Set first, so the HUD, camera and spawn manager calls below already find this player as the
    // instance.
    Player::SetInstance(this);
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    // The flag keeps a second Activate without a Deactivate from adding the receiver twice, which
    // would hand the HUD each action two times.
    if (GuiHUD* hud = GuiHUD::Instance(); hud != nullptr && !m_HudHandlerAdded) {
        // The lambda holds a Ref and not the raw pointer, so a HUD destroyed before the receiver
        // is removed reads as null and is skipped.
        Ref<GuiHUD> hudRef = hud;
        m_HudHandler = blackBoard.AddActionReceiver([hudRef](AgentAction* action) {
            if (GuiHUD* live = hudRef.Get()) live->HandleAction(action);
        });
        m_HudHandlerAdded = true;
    }
    if (engine::CharacterController* controller = owner->CharacterController()) {
        // A HeightStand of 2 m gives a centre at 1.08 m, so the capsule runs from 0.08 m to 2.08 m
        // above the origin.
        controller->SetCenter(Vector3(0.f, HeightStand * 0.5f + kControllerLift, 0.f));
        controller->SetHeight(HeightStand);
    }
    Controls.SwitchToCombatMode();
    Controls.EnableInput();
    if (GameCamera* camera = GameCamera::Instance()) camera->SetAgent(owner);
    // Zero makes the slow update due again on the next Update, whatever time the last life left
    // here.
    NextUpdateTime = 0.f;
    // Without smoothing ComponentBody jumps to the desired yaw, and its LateUpdate gives the hands
    // the full rotation, so the view follows the input with no lag.
    if (ComponentBody* body = GetComponent<ComponentBody>()) body->SmoothRotation = false;
    const Game* game = Game::Instance();
    blackBoard.AutoHeal =
        game != nullptr && game->PlayerPersistentInfo().Upgrades.ContainsUpgrade(E_UpgradeID::AutohealKit);
    // The upgrades add to the template's value, never to what an earlier activation left.
    if (m_BaseMaxHealth < 0.f) m_BaseMaxHealth = blackBoard.BaseSetup.MaxHealth;
    // SpawnMaxHealth reads m_BaseMaxHealth, so the line above has to come first. Health is filled
    // from the new maximum, upgrades included.
    blackBoard.BaseSetup.MaxHealth = SpawnMaxHealth();
    blackBoard.Health = blackBoard.BaseSetup.MaxHealth;
    ActivePowerup = E_ItemID::None;
    if (SpawnManager* spawns = SpawnManager::Instance()) spawns->PlayerActivated(owner);
}

void ComponentPlayer::Deactivate() {
    if (GameCamera* camera = GameCamera::Instance()) camera->SetAgent(nullptr);
    AgentHuman* owner = m_Owner.Get();
    if (SpawnManager* spawns = SpawnManager::Instance()) spawns->PlayerDeactivated(owner);
    if (owner != nullptr && m_HudHandlerAdded) owner->BlackBoard.RemoveActionReceiver(m_HudHandler);
    // Cleared even without an owner, so that the next Activate adds the HUD receiver again.
    m_HudHandlerAdded = false;
    UseMode = false;
    ActivePowerup = E_ItemID::None;
}

// A missing agent counts as stopped, so callers that test this refuse input for it.
bool ComponentPlayer::Stopped() const {
    const AgentHuman* owner = m_Owner.Get();
    return owner == nullptr || owner->BlackBoard.Stop;
}

int ComponentPlayer::MissionKills() const {
    const Game* game = Game::Instance();
    return game != nullptr ? game->MissionResultData.KilledZombies : 0;
}

// Raises the use order only while an interaction object is set; without one the planner would have
// nothing to use.
void ComponentPlayer::CreateUseOrder() {
    AgentHuman* owner = m_Owner.Get();
    if (owner != nullptr && !owner->BlackBoard.Desires.InteractionObject.IsNull())
        owner->WorldState().SetWSProperty(E_PropKey::UseWorldObject, true);
}

void ComponentPlayer::Update() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    const float now = Time::TimeSinceLevelLoad();
    // The next time is counted from now and not from the last due time, so a long frame is
    // followed by one slow update, not a burst.
    if (NextUpdateTime < now) {
        SlowUpdate();
        NextUpdateTime = now + kSlowUpdatePeriod;
    }
    const bool stopped = owner->BlackBoard.Stop;
    // Input is read even while the agent is stopped or dead; the check below then keeps it from
    // reaching the blackboard.
    Controls.Update();
    GameCamera* camera = GameCamera::Instance();
    if (stopped || !owner->IsAlive() || Camera::Main() == nullptr || camera == nullptr) return;

    BlackBoard& blackBoard = owner->BlackBoard;
    BlackBoard::DesiredData& desires = blackBoard.Desires;
    game::WorldState& world = owner->WorldState();
    if (Controls.Use) CreateUseOrder();
    if (Controls.Move.Enabled && Controls.Move.Direction != Vector3::Zero()) {
        desires.MoveDirection = Controls.Move.Direction;
        desires.MoveSpeedModifier = Controls.Move.Force;
        // With the fact false the agent has somewhere to go. The other branch sets it true and
        // clears direction and speed, so the player stops as soon as the input does.
        world.SetWSProperty(E_PropKey::AtTargetPos, false);
    } else {
        desires.MoveDirection = Vector3::Zero();
        desires.MoveSpeedModifier = 0.f;
        world.SetWSProperty(E_PropKey::AtTargetPos, true);
    }
    // The factors multiply: firing through the iron sight leaves 0.7 * 0.5 = 0.35 of the normal
    // turn speed.
    float scale = 1.f;
    if (desires.WeaponTriggerOn) scale *= kTriggerViewScale;
    if (desires.WeaponIronSight) scale *= kIronSightViewScale;
    Vector3 euler = desires.Rotation.EulerAngles();
    // The pitch is wrapped before the clamp. A view 10 degrees up may read back as 350; with -5
    // added that is 345, wrapped to -15 and within the limits. Unwrapped, it would be clamped to
    // 50 and the view would snap to the floor.
    euler.x = std::clamp(WrapPitch(euler.x + Controls.View.PitchAdd * scale), kPitchUp, kPitchDown);
    euler.y += Controls.View.YawAdd * scale;
    // Roll is dropped each frame, so none can build up from turning the angles into a quaternion
    // and back.
    euler.z = 0.f;
    desires.Rotation = Quaternion::Euler(euler);
    // Shots go where the camera looks, not where the body faces. ComponentBody::UpdateAiming
    // copies this into FireDir.
    desires.FireDirection = camera->CameraForward();
    if (PickupManager* pickups = PickupManager::Instance()) pickups->CollectPickups(this, kPickupDistance);
    // KillsToDeactivatePowerup is a total for the mission, not a countdown, so it is compared with
    // the kill count directly.
    if (ActivePowerup != E_ItemID::None && MissionKills() >= KillsToDeactivatePowerup) {
        if (ComponentGadgets* gadgets = owner->GadgetsComponent()) gadgets->RemoveGadget(ActivePowerup);
        ActivePowerup = E_ItemID::None;
    }
}

void ComponentPlayer::SlowUpdate() {
    Mission* mission = Mission::Instance();
    AgentHuman* owner = m_Owner.Get();
    if (mission == nullptr || owner == nullptr) return;
    const float now = Time::TimeSinceLevelLoad();
    const E_MotionType motion = owner->BlackBoard.MotionType;
    // Walking or running tells the zone's enemies of a step at most once per second; other kinds
    // of motion send nothing and leave the timer alone.
    if (SendStepEventTime < now && (motion == E_MotionType::Walk || motion == E_MotionType::Run)) {
        if (GameZoneBase* zone = mission->CurrentGameZone())
            zone->SendFactToEnemies(owner, owner, E_EventTypes::EnemyStep, kStepFactRadius, kStepFactLifetime, false);
        SendStepEventTime = now + kStepFactPeriod;
    }
    if (owner->BlackBoard.Health <= kLowHealth) {
        // Checked on each slow update, so the warning comes back within about a tenth of a second
        // after another sound has pushed it out.
        if (SoundSetup.LowHealthLoop != nullptr && !LowHealthLoopPlaying()) StartLowHealthLoop();
    } else if (m_LowHealthRunning) {
        StopLowHealthLoop();
    }
}

// The flag alone is not enough, since the owner's looped sound may have ended or been replaced by
// another clip since it was started.
bool ComponentPlayer::LowHealthLoopPlaying() const {
    const AgentHuman* owner = m_Owner.Get();
    return m_LowHealthRunning && owner != nullptr && owner->LoopedSoundRunning() &&
           owner->IsSoundPlaying(SoundSetup.LowHealthLoop);
}

void ComponentPlayer::StartLowHealthLoop() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->PlayLoopedSound(SoundSetup.LowHealthLoop, 0.f, kLowHealthLength, kLowHealthFadeIn, kLowHealthFadeOut);
    m_LowHealthRunning = true;
}

void ComponentPlayer::StopLowHealthLoop() {
    // Cleared before the owner check, so the state is right even when the agent is gone.
    m_LowHealthRunning = false;
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->StopLoopedSound();
    // The source is stopped here only when it still holds the warning clip; a different clip on it
    // plays on.
    if (AudioSource* source = owner->Audio(); source != nullptr && source->Clip() == SoundSetup.LowHealthLoop) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

// Heals slowly up to the maximum, for a living player with the auto-heal upgrade. It runs after
// Update, so damage handled earlier in the frame has already moved LastInjuryTime.
void ComponentPlayer::LateUpdate() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsAlive() || !owner->BlackBoard.AutoHeal) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    // Each injury restarts the wait, so healing begins once DontHealTime seconds have passed
    // without one.
    if (Time::TimeSinceLevelLoad() < LastInjuryTime + Game::DontHealTime) return;
    const float maximum = blackBoard.RealMaxHealth();
    // The minimum keeps the last step from overshooting, and also brings health above the maximum
    // back down to it.
    if (blackBoard.Health != maximum)
        blackBoard.Health = std::min(blackBoard.Health + Game::HealingModificator * Time::DeltaTime(), maximum);
}

void ComponentPlayer::HandleAction(AgentAction* action) {
    AgentHuman* owner = m_Owner.Get();
    if (action == nullptr || owner == nullptr) return;
    Game* game = Game::Instance();
    const float maximum = owner->BlackBoard.RealMaxHealth();
    switch (action->Type) {
        case E_AgentActionType::UseItem:
        case E_AgentActionType::WeaponChange:
        case E_AgentActionType::Reload:
            // These actions need the hands, so the view returns to normal before they play.
            SetIronSight(false);
            break;
        case E_AgentActionType::Attack: {
            const ComponentWeapons* weapons = owner->WeaponComponent();
            const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
            // The sight is lowered on an attack only when neither clip nor reserve holds
            // ammunition; otherwise the player keeps aiming between shots.
            if (weapon != nullptr && !weapon->HasAnyAmmo()) SetIronSight(false);
            break;
        }
        case E_AgentActionType::Injury: {
            // Restarts the healing delay that LateUpdate checks.
            LastInjuryTime = Time::TimeSinceLevelLoad();
            const auto* injury = static_cast<const AgentActionInjury*>(action);
            const bool vomit = injury->WeaponType == E_WeaponType::Vomit;
            const std::shared_ptr<AudioClip> clip = vomit ? SoundSetup.SpitHit : AgentHuman::RandomSound(SoundSetup.Hit);
            // The lock lasts as long as the clip, so hits in quick succession do not stack the
            // same sound. Spit and ordinary hits use separate names.
            if (clip != nullptr) owner->SoundUniquePlay(clip, clip->Length(), vomit ? "Vomit" : "Hit");
            // Losses are summed as shares of the maximum: 25 damage at a maximum of 100 adds 0.25.
            // The check on maximum avoids a division by zero.
            if (game != nullptr && maximum > 0.f) game->MissionResultData.HealthLost += injury->Damage / maximum;
            SetIronSight(false);
            break;
        }
        case E_AgentActionType::Death: {
            const auto* death = static_cast<const AgentActionDeath*>(action);
            if (game != nullptr && maximum > 0.f) game->MissionResultData.HealthLost += death->Damage / maximum;
            if (Mission* mission = Mission::Instance()) mission->EndOfMission(false, nullptr);
            if (game != nullptr) game->PlayerPersistentInfo().AddDeath();
            SetIronSight(false);
            break;
        }
        default:
            break;
    }
}

void ComponentPlayer::ActionBeginFire() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || Stopped()) return;
    // The trigger goes on only if the agent can fire at this moment, while Controls.Fire records
    // the held button either way.
    if (owner->CanFire()) owner->BlackBoard.Desires.WeaponTriggerOn = true;
    Controls.Fire = true;
}

// Unlike the start of fire, this has no check for a stopped agent, so a trigger held when the
// agent is stopped can still be let go.
void ComponentPlayer::ActionEndFire() {
    Controls.Fire = false;
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.Desires.WeaponTriggerOn = false;
}

void ComponentPlayer::ActionReload() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || Stopped() || owner->IsActionPointOn()) return;
    const ComponentWeapons* weapons = owner->WeaponComponent();
    const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
    // No weapon, nothing to reload.
    if (weapon == nullptr || weapon->ClipAmmo() >= weapon->MaxAmmoInClip()) return;
    // Nothing is reloaded here. Marking the weapon as not loaded gives the planner's reload goal,
    // registered in Start, something to fix.
    owner->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
}

// Refuses while the agent is stopped, on an action point or busy, or while the weapon in hand is
// busy. Empty hands do not block a change, so a first weapon can still be drawn.
bool ComponentPlayer::CanChangeWeapon() const {
    const AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || Stopped() || owner->IsActionPointOn() || owner->BlackBoard.BusyAction) return false;
    const ComponentWeapons* weapons = owner->WeaponComponent();
    const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
    return weapon == nullptr || !weapon->IsBusy();
}

void ComponentPlayer::ActionChangeWeapon(E_WeaponID weapon) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !CanChangeWeapon()) return;
    // The wish is stored before the world fact is raised, so a plan made from the fact finds the
    // weapon it is to change to.
    owner->BlackBoard.Desires.Weapon = weapon;
    owner->WorldState().SetWSProperty(E_PropKey::WeaponChange, true);
}

void ComponentPlayer::ActionUse() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || Stopped() || owner->IsActionPointOn()) return;
    Controls.Use = true;
    CreateUseOrder();
}

void ComponentPlayer::ActionUseObject(InteractionObject* object) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || Stopped() || owner->IsActionPointOn()) return;
    Controls.Use = true;
    // A null object clears the earlier choice and raises no order.
    owner->BlackBoard.Desires.InteractionObject = object;
    if (object != nullptr) owner->WorldState().SetWSProperty(E_PropKey::UseWorldObject, true);
}

void ComponentPlayer::ActionUseGadget(E_ItemID id) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || Stopped()) return;
    ComponentGadgets* gadgets = owner->GadgetsComponent();
    Item* gadget = gadgets != nullptr ? gadgets->GetGadget(id) : nullptr;
    // The gadget and its settings are used without a check below, so this call has to refuse a
    // null gadget.
    if (!owner->CanUseGadget(gadget)) return;
    const ItemSettings* settings = gadget->Settings();
    // Gadgets that are not thrown work at once from the chest. A thrown one goes through the
    // planner and its animation, and ComponentGadgets::LateUpdate releases it, looking it up by
    // Desires.Gadget.
    if (settings->ItemBehaviour != E_ItemBehaviour::Throw) {
        gadget->Use(owner->ChestPosition(), owner->Forward());
        return;
    }
    owner->WorldState().SetWSProperty(E_PropKey::UseGadget, true);
    owner->BlackBoard.Desires.Gadget = id;
}

// A toggle: the same input raises and lowers the sight, each time only if the agent can fire.
void ComponentPlayer::ActionIronSight() {
    AgentHuman* owner = m_Owner.Get();
    if (owner != nullptr && owner->CanFire()) SetIronSight(!owner->BlackBoard.Desires.WeaponIronSight);
}

void ComponentPlayer::SetIronSight(bool on) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    const ComponentWeapons* weapons = owner->WeaponComponent();
    const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
    // Without a weapon in hand there is no sight to aim through.
    if (weapon == nullptr || !weapon->CanAim()) return;
    owner->BlackBoard.Desires.WeaponIronSight = on;
    GameCamera* camera = GameCamera::Instance();
    Camera* world = camera != nullptr ? camera->CameraWorld.Get() : nullptr;
    if (on) {
        // Snaps the view toward an enemy before the zoom starts, so the narrower view opens on the
        // target.
        AimAtBestEnemy();
        if (camera != nullptr) camera->SetFov(weapon->GetIronSightFov(), kIronSightFovSpeed);
        if (world != nullptr) {
            Vector3 local = world->GetTransform().LocalPosition();
            // Only z changes. Aiming moves the world camera back to its parent's origin along that
            // axis, and lowering the sight puts the offset back.
            local.z = 0.f;
            world->GetTransform().SetLocalPosition(local);
        }
    } else {
        if (camera != nullptr) camera->SetDefaultFov(kIronSightFovSpeed);
        if (world != nullptr) {
            const E_WeaponID id = weapons->CurrentWeapon;
            const bool shortWeapon = id == E_WeaponID::WaltherP99 || id == E_WeaponID::Colt1911 || id == E_WeaponID::Scorpion;
            Vector3 local = world->GetTransform().LocalPosition();
            // The three weapons named above get an offset of 0.25 m, the others 0.125 m.
            local.z = shortWeapon ? kCameraZShortWeapon : kCameraZ;
            world->GetTransform().SetLocalPosition(local);
        }
    }
}

// Picks the living enemy closest to the body's forward direction, within weapon range and with
// nothing solid in between, and turns the desired rotation to it. If none qualifies, the view
// stays where the player left it.
void ComponentPlayer::AimAtBestEnemy() {
    AgentHuman* owner = m_Owner.Get();
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    const ComponentWeapons* weapons = owner != nullptr ? owner->WeaponComponent() : nullptr;
    const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
    if (zone == nullptr || weapon == nullptr) return;
    const float range = weapon->MaxRange();
    // Starts at the limit, so anyone further off is out from the beginning, and each accepted
    // enemy raises the bar. An enemy 25 degrees off (dot 0.91) fails, one at 15 (0.97) is taken,
    // and one at 10 (0.98) replaces it.
    float best = kBestAimDot;
    AgentHuman* target = nullptr;
    Vector3 aim;
    const Vector3 position = owner->GetTransform().Position();
    const Vector3 forward = owner->GetTransform().Forward();
    const Vector3 eye = owner->EyePosition();
    // Characters are left out of the ray, so one zombie does not hide another, and the player's
    // own body does not block it.
    const std::uint32_t mask = ~static_cast<std::uint32_t>(ObjectLayerMask::IgnoreRaycast | ObjectLayerMask::Player |
                                                           ObjectLayerMask::Enemy | ObjectLayerMask::EnemyBox);
    for (const Ref<Agent>& listed : zone->Enemies()) {
        auto* enemy = dynamic_cast<AgentHuman*>(listed.Get());
        // The zone keeps dead and pooled zombies listed: only the living are aimed at.
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        const Vector3 v = enemy->GetTransform().Position() - position;
        const float d = v.Magnitude();
        // The zero test also guards the divisions by d below.
        if (d > range || d <= 0.f) continue;
        const float dot = Vector3::Dot(v / d, forward);
        if (dot < best) continue;
        // The ray leaves from the eye but runs parallel to the line between the two origins, over
        // the same distance. Any hit means the enemy is covered.
        if (engine::Physics::Raycast(eye, v / d, d, mask)) continue;
        target = enemy;
        best = dot;
        aim = v;
    }
    if (target == nullptr) return;
    // The line between two origins is level on flat ground, which from eye height would pass over
    // a crawling enemy. For those the aim runs from the eye to the target point, and so tilts
    // down.
    if (target->BlackBoard.MotionType == E_MotionType::Crawl) aim = (target->TargetPosition() - eye).Normalized();
    owner->BlackBoard.Desires.Rotation = Quaternion::LookRotation(aim);
}

// Wipes the gob effect under a finger and plays a sound for a swipe that really removed some.
void ComponentPlayer::ActionCleanGob(Vector2 pos, Vector2 delta) {
    GobEffect* gob = GetComponent<GobEffect>();
    if (gob == nullptr) return;
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    // Pixels become shares of the screen, with the position's y flipped: on 1920 by 1080, a touch
    // at (960, 270) becomes (0.5, 0.75). The lower bound of 1 above keeps a screen without size
    // from dividing by zero.
    const bool wiped = gob->CleanGob(Vector2(pos.x / width, 1.f - pos.y / height), Vector2(delta.x / width, delta.y / height));
    constexpr float kWipeSoundSwipe = 5.f;  // squared pixels: shorter swipes wipe silently
    constexpr float kWipeSoundLock = 0.2f;  // seconds past the clip's length
    AgentHuman* owner = m_Owner.Get();
    // The limit is compared with the squared length: a swipe of 2 pixels gives 4 and stays silent,
    // one of 3 gives 9 and is heard.
    if (!wiped || delta.SqrMagnitude() <= kWipeSoundSwipe || owner == nullptr) return;
    const std::shared_ptr<AudioClip> clip = AgentHuman::RandomSound(SoundSetup.WipeGob);
    if (clip != nullptr) owner->SoundUniquePlay(clip, clip->Length() + kWipeSoundLock, "WipeGob");
}

void ComponentPlayer::StopMove(bool stop) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->Stop(stop);
    if (stop)
        Controls.DisableInput();
    else
        Controls.EnableInput();
    // Set for stopping and for resuming alike, so the agent starts from rest with no old move or
    // kill order left in its world state.
    owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
    owner->WorldState().SetWSProperty(E_PropKey::KillTarget, false);
}

// Stops or resumes the agent as StopMove does, but switches just the view input and leaves the
// world facts alone.
void ComponentPlayer::StopView(bool stop) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->Stop(stop);
    if (stop)
        Controls.DisableView();
    else
        Controls.EnableView();
}

void ComponentPlayer::UpdateUseModeHACK() {
    if (UseMode)
        Controls.SwitchToUseMode();
    else
        Controls.SwitchToCombatMode();
}

// Gives the player a power-up for a number of kills. Picking up the active one again keeps its
// gadget, since AddGadget refuses a second, and only moves the kill limit.
void ComponentPlayer::AddPowerup(E_ItemID item, int killsToDeactivate) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    // A second, different power-up replaces the first: the first one's gadget goes.
    if (ActivePowerup != E_ItemID::None && ActivePowerup != item)
        if (ComponentGadgets* gadgets = owner->GadgetsComponent()) gadgets->RemoveGadget(ActivePowerup);
    if (ComponentGadgets* gadgets = owner->GadgetsComponent()) gadgets->AddGadget(item, 1);
    ActivePowerup = item;
    // Stored as a mission total: 10 more kills with 25 already counted gives 35, and Update
    // removes the gadget there.
    KillsToDeactivatePowerup = killsToDeactivate + MissionKills();
}

// With a limit of 35 this turns true at 32 kills, three before the end.
bool ComponentPlayer::IsActivePowerupExpiring() const {
    return ActivePowerup != E_ItemID::None && MissionKills() + kPowerupExpiringKills >= KillsToDeactivatePowerup;
}

void ComponentPlayer::PickUp(Pickup* pickup) {
    AgentHuman* owner = m_Owner.Get();
    if (pickup == nullptr || owner == nullptr) return;
    if (const auto* money = dynamic_cast<const Pickup_Money*>(pickup)) {
        // The first coin starts the timer and later ones within the half second just add to the
        // sum, so a handful gives one payment, one sound and one message.
        const bool first = PickedUpMoney == 0;
        PickedUpMoney += money->m_Amount;
        if (first) Invoke("ProcessAccumulatedPickedUpMoney", kMoneyWait);
    } else if (const auto* ammo = dynamic_cast<const Pickup_Ammo*>(pickup)) {
        ComponentWeapons* weapons = owner->WeaponComponent();
        // If there is no matching weapon to take the ammunition, AddAmmoToWeapon refuses, and
        // neither sound nor HUD message follows.
        if (weapons == nullptr || !weapons->AddAmmoToWeapon(ammo->m_WeaponID, ammo->m_Amount)) return;
        if (const std::shared_ptr<AudioClip>& clip = SoundSetup.AmmoPicked)
            owner->SoundUniquePlay(clip, clip->Length() * kPickupSoundLockShare, "Ammo");
        if (GuiHUD* hud = GuiHUD::Instance()) hud->OnAmmoCollected(ammo->m_WeaponID, ammo->m_Amount);
    }
}

void ComponentPlayer::ProcessAccumulatedPickedUpMoney() {
    MoneyPickedUp(PickedUpMoney, kTextMoneyPickedUp);
    // Back to zero after paying, which is what lets the next money pickup start a new timer.
    PickedUpMoney = 0;
}

// Adds the money to the player's record, then announces it by sound and message. A textId of zero
// or less pays silently, and units of zero or less do nothing.
void ComponentPlayer::MoneyPickedUp(int units, int textId) {
    if (units <= 0) return;
    Game* game = Game::Instance();
    if (game != nullptr) game->PlayerPersistentInfo().AddMoneyBags(units);
    if (textId <= 0) return;
    if (AgentHuman* owner = m_Owner.Get(); owner != nullptr && SoundSetup.MoneyPicked != nullptr)
        owner->SoundUniquePlay(SoundSetup.MoneyPicked, SoundSetup.MoneyPicked->Length() * kPickupSoundLockShare, "Money");
    const TextDatabase* texts = TextDatabase::GetInstance();
    std::string text = texts != nullptr ? texts->Item(textId) : std::string();
    if (text.empty()) return;
    // The amount paid saturates as the player's record does, so a huge count never wraps.
    const long long worth = static_cast<long long>(units) * GameplayData::Instance().MoneyPerZombie();
    const std::string amount = std::to_string(std::clamp<long long>(worth, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The search goes on behind the digits just inserted, so each placeholder is filled once, and
    // a text without one is shown unchanged.
    for (size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at + amount.size()))
        text.replace(at, 2, amount);
    if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowMessage(GuiHUD::E_MessageType::Information, text, false, kMoneyMessageTime);
}

void ComponentPlayer::CommentPickup() {
    AgentHuman* owner = m_Owner.Get();
    const std::shared_ptr<AudioClip> clip = AgentHuman::RandomSound(SoundSetup.CommentPickup);
    // A comment of 3 seconds blocks the next one for 4, so picking up several things in a row does
    // not make the player chatter.
    if (owner != nullptr && clip != nullptr) owner->SoundUniquePlay(clip, clip->Length() + kCommentPickupLock, "PickupDrop");
}

}  // namespace game
