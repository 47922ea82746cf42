/*
 * Drives a carried weapon from trigger to shot. LateUpdate steps two dispersion timers, hands
 * their values to the weapon in hand and turns a held trigger into an attack posted on the agent's
 * blackboard; HandleAction receives that action back and HandleFire fires and restarts the
 * shooting timer. CurrentWeapon is a key into m_Weapons, so hiding, showing, firing and the
 * WeaponLoaded flag all go through GetCurrentWeapon, which gives null when nothing is in hand. For
 * the player, Initialize borrows weapons from the level's pool and Deactivate gives them back, so
 * the two must alternate.
 */
#include "game/characters/ComponentWeapons.h"

#include <algorithm>

#include "game/characters/AgentActionAttack.h"
#include "game/characters/AgentActionFactory.h"
#include "game/ai/SpawnPoint.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/GameCamera.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponManager.h"
#include "game/core/Game.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The strings are the names level data uses for the type and its fields, so renaming one breaks
// the levels that mention it.
const auto s_weapons = ComponentType<ComponentWeapons>("ComponentWeapons")
                           .Field("Hand", &ComponentWeapons::Hand)
                           .Method("Initialize", &ComponentWeapons::Initialize);
const auto s_player = ComponentType<ComponentWeaponsPlayer>("ComponentWeaponsPlayer")
                          .Field("Hand", &ComponentWeaponsPlayer::Hand)
                          .Method("Initialize", &ComponentWeaponsPlayer::Initialize)
                          .Method("Activate", &ComponentWeaponsPlayer::Activate)
                          .Method("Deactivate", &ComponentWeaponsPlayer::Deactivate);
const auto s_ai = ComponentType<ComponentWeaponsAI>("ComponentWeaponsAI")
                      .Field("Hand", &ComponentWeaponsAI::Hand)
                      .Method("Initialize", &ComponentWeaponsAI::Initialize)
                      .Method("Activate", &ComponentWeaponsAI::Activate);

constexpr float kQuarter = 0.25f;
constexpr float kMoveSlowFall = 0.12f;   // of Decrease, below a quarter
constexpr float kShootSlowFall = 0.15f;  // of Decrease, below a quarter
constexpr float kShotIncrease = 5.f;     // per second, from the first shot on
constexpr float kFireOnInterval = 0.1f;  // seconds
constexpr float kCameraZShortWeapon = 0.25f;  // metres: the pistols and the Scorpion sit further out
constexpr float kCameraZ = 0.125f;            // metres
constexpr float kAmmoUpgrade = 0.25f;         // per owned ammunition upgrade

}  // namespace

// With the default rates a full rise takes 0.2 s. The fall takes 0.075 s from 1 to 0.25, then
// about 0.21 s more at 1.2 per second. The clamp stops a long step at the quarter: 0.3 with dt
// 0.02 would reach 0.1 but lands on 0.25, and the slow rate takes over on the next tick.
void MoveDispersionTimer::Tick(float dt) {
    if (Increasing) {
        if (Dispersion < 1.f) Dispersion = std::clamp(Dispersion + Increase * dt, 0.f, 1.f);
    } else if (Dispersion > 0.f) {
        if (Dispersion > kQuarter)
            Dispersion = std::clamp(Dispersion - Decrease * dt, kQuarter, 1.f);
        else
            Dispersion = std::clamp(Dispersion - kMoveSlowFall * Decrease * dt, 0.f, kQuarter);
    }
}

// The test against 1 precedes the step, so the value can end a little above 1 (0.98 at 5 per
// second and dt 0.03 gives 1.13). The ceiling is Decrease / 3, about 1.67 by default, and
// LateUpdate clamps what the weapon sees.
void ShootDispersionTimer::TickIncrease(float dt) {
    if (Dispersion < 1.f) Dispersion = std::clamp(Dispersion + Increase * dt, 0.f, Decrease / 3.f);
}

void ShootDispersionTimer::TickDecrease(float dt) {
    if (Dispersion <= 0.f) return;
    if (Dispersion > kQuarter)
        Dispersion = std::clamp(Dispersion - Decrease * dt, kQuarter, Decrease / 3.f);
    else
        Dispersion = std::clamp(Dispersion - kShootSlowFall * Decrease * dt, 0.f, kQuarter);
}

void ComponentWeapons::Awake() {
    m_Owner = GetComponent<AgentHuman>();
    if (AgentHuman* owner = m_Owner.Get())
        m_Handler = owner->BlackBoard.AddActionReceiver([this](AgentAction* action) { HandleAction(action); });
}

void ComponentWeapons::OnDestroy() {
    // The receiver captures a bare this, so it must leave the blackboard before the component
    // dies. If the agent has gone first, there is nothing to unregister from.
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.RemoveActionReceiver(m_Handler);
}

// Leaves m_Weapons alone; DbgInitialize relies on that to adopt the weapons already carried.
void ComponentWeapons::Initialize() {
    CurrentWeapon = E_WeaponID::None;
    MoveDispersion = MoveDispersionTimer{};
    ShootDispersion = ShootDispersionTimer{};
}

AgentHuman* ComponentWeapons::Owner() const {
    return m_Owner.Get();
}

WeaponBase* ComponentWeapons::GetWeapon(E_WeaponID id) const {
    for (const auto& [weaponID, weapon] : m_Weapons)
        if (weaponID == id) return weapon.Get();
    return nullptr;
}

WeaponBase* ComponentWeapons::GetCurrentWeapon() const {
    return CurrentWeapon == E_WeaponID::None ? nullptr : GetWeapon(CurrentWeapon);
}

void ComponentWeapons::AddWeapon(WeaponBase* weapon) {
    if (weapon == nullptr || GetWeapon(weapon->WeaponID()) != nullptr) return;
    m_Weapons.emplace_back(weapon->WeaponID(), weapon);
}

void ComponentWeapons::HandleAction(AgentAction* action) {
    if (action == nullptr || action->IsFailed()) return;
    if (action->Type == E_AgentActionType::Attack) {
        HandleFire();
    } else if (action->Type == E_AgentActionType::Reload) {
        if (WeaponBase* weapon = GetCurrentWeapon()) weapon->Reload();
        if (AgentHuman* owner = Owner()) owner->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, true);
    }
}

// Tests neither the clip nor whether the weapon is busy; LateUpdate does so before it posts an
// attack or calls this directly. An attack posted from elsewhere fires regardless.
void ComponentWeapons::HandleFire() {
    WeaponBase* weapon = GetCurrentWeapon();
    if (weapon == nullptr) return;
    weapon->Fire();
    // Replaces the timer's initial 0.4 until the next Initialize. One shot then adds about 0.5 (5
    // per second over the 0.1 s interval), which holds until the weapon's FireTime has passed and
    // only then falls.
    ShootDispersion.Increase = kShotIncrease;
    ShootDispersion.LastFireTime = Time::TimeSinceLevelLoad();
    ShootDispersion.FireOnInterval = kFireOnInterval;
    ShootDispersion.DispersionHoldTime = weapon->FireTime();
    AgentHuman* owner = Owner();
    // Read after Fire, so the flag reflects the clip as the shot left it.
    if (owner != nullptr && weapon->ClipAmmo() == 0) owner->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
    if (owner != nullptr && owner->IsPlayer())
        if (Game* game = Game::Instance()) game->MissionResultData.WeaponUsed(CurrentWeapon);
}

void ComponentWeapons::SetWeaponLoaded() const {
    const WeaponBase* weapon = GetCurrentWeapon();
    if (AgentHuman* owner = Owner())
        owner->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, weapon != nullptr && weapon->ClipAmmo() > 0);
}

void ComponentWeapons::PlaceCamera() const {
    GameCamera* camera = GameCamera::Instance();
    Camera* world = camera != nullptr ? camera->CameraWorld.Get() : nullptr;
    if (world == nullptr) return;
    Vector3 local = world->GetTransform().LocalPosition();
    const bool shortWeapon = CurrentWeapon == E_WeaponID::Colt1911 || CurrentWeapon == E_WeaponID::WaltherP99 ||
                             CurrentWeapon == E_WeaponID::Scorpion;
    // Only the depth changes; x and y keep what the camera already had. With no weapon in hand the
    // smaller offset applies.
    local.z = shortWeapon ? kCameraZShortWeapon : kCameraZ;
    world->GetTransform().SetLocalPosition(local);
}

void ComponentWeapons::SwitchWeapons(E_WeaponID weaponID) {
    WeaponBase* next = GetWeapon(weaponID);
    // Checked before the current weapon is hidden, so asking for one that isn't carried leaves the
    // hand as it was.
    if (next == nullptr) return;
    if (WeaponBase* current = GetCurrentWeapon()) current->WeaponHide(true);
    CurrentWeapon = weaponID;
    next->WeaponShow(Hand.Get(), true);
    SetWeaponLoaded();
    PlaceCamera();
}

// Unlike SwitchWeapons, hides nothing and accepts None or an id not carried; WeaponLoaded then
// becomes false and no weapon is shown.
void ComponentWeapons::SetDefaultWeaponToHand(E_WeaponID weapon) {
    CurrentWeapon = weapon;
    SetWeaponLoaded();
    PlaceCamera();
    if (WeaponBase* current = GetCurrentWeapon()) current->WeaponShow(Hand.Get(), true);
}

bool ComponentWeapons::AddAmmoToWeapon(E_WeaponID WpnID, int AmmoAmount) {
    WeaponBase* weapon = GetWeapon(WpnID);
    if (weapon == nullptr || weapon->IsFull()) return false;
    weapon->AddAmmo(AmmoAmount);
    return true;
}

// While busy, the weapon takes no trigger in LateUpdate and the player's switch away from an empty
// weapon waits; dispersion goes on changing.
void ComponentWeapons::DisableCurrentWeapon(float disableTime) {
    if (WeaponBase* weapon = GetCurrentWeapon()) weapon->SetBusy(disableTime);
}

void ComponentWeapons::LateUpdate() {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const float dt = Time::DeltaTime();
    MoveDispersion.Tick(dt);
    const float since = Time::TimeSinceLevelLoad() - ShootDispersion.LastFireTime;
    if (since <= ShootDispersion.FireOnInterval)
        ShootDispersion.TickIncrease(dt);
    else if (since > ShootDispersion.DispersionHoldTime)
        ShootDispersion.TickDecrease(dt);
    BlackBoard& blackBoard = owner->BlackBoard;
    // Set after the tick, so a change of motion affects dispersion from the next frame.
    MoveDispersion.Increasing = blackBoard.MotionType == E_MotionType::Walk || blackBoard.MotionType == E_MotionType::Run;

    WeaponBase* weapon = GetCurrentWeapon();
    if (weapon == nullptr) return;
    weapon->SetMoveDispersion(MoveDispersion.Dispersion);
    weapon->SetShootDispersion(std::clamp(ShootDispersion.Dispersion, 0.f, 1.f));

    // A busy weapon leaves the trigger desire set, so a pull made meanwhile can still fire once
    // the weapon is free.
    if (weapon->IsBusy() || !blackBoard.Desires.WeaponTriggerOn) return;
    if (weapon->ClipAmmo() > 0) {
        if (weapon->FireStartupDone()) {
            if (auto* attack = AgentActionFactory::Create<AgentActionAttack>(E_AgentActionType::Attack)) {
                attack->AttackDir = blackBoard.FireDir;
                blackBoard.ActionAdd(attack);
            }
        } else {
            // During spin-up no attack action is posted, but HandleFire still renews LastFireTime,
            // so dispersion grows as it does for shots.
            HandleFire();
        }
    }
    // Ends the pull after one attempt, even on an empty clip; a full-auto weapon keeps the desire
    // and fires again when no longer busy.
    if (!weapon->IsFullAuto()) blackBoard.Desires.WeaponTriggerOn = false;
}

// ----- Player -----

void ComponentWeaponsPlayer::Initialize() {
    ComponentWeapons::Initialize();
    Game* game = Game::Instance();
    if (game == nullptr) return;
    PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    // The upgrades add rather than multiply: one gives 1.25, both give 1.5.
    float modifier = 1.f;
    if (record.Upgrades.ContainsUpgrade(E_UpgradeID::Ammo1)) modifier += kAmmoUpgrade;
    if (record.Upgrades.ContainsUpgrade(E_UpgradeID::AmmoExclusive)) modifier += kAmmoUpgrade;
    std::vector<E_WeaponID> ids;
    WeaponManager* pool = WeaponManager::Instance();
    if (pool == nullptr && !record.EquipList.Weapons.empty())
        Log::Error(E_LogGroup::Quill, "ComponentWeaponsPlayer::Initialize(): the level has no WeaponManager; the "
                                      "player carries no weapons");
    for (const PPIWeaponData& entry : record.EquipList.Weapons) {
        // An entry still carried is skipped and stays out of ids, so it would neither reach the
        // HUD nor be put in hand; Deactivate has to empty the list first.
        if (pool == nullptr || GetWeapon(entry.ID) != nullptr) continue;
        WeaponBase* weapon = pool->GetWeapon(entry.ID, entry.UpgradeLevel, modifier);
        if (weapon == nullptr) continue;  // the pool has logged why
        AddWeapon(weapon);
        weapon->AddToOwner(Owner());
        // The first weapon the pool actually supplies goes in hand, which is the second entry if
        // the first yields null.
        if (ids.empty()) CurrentWeapon = entry.ID;
        ids.push_back(entry.ID);
    }
    Adopt(ids);
}

// CurrentWeapon must be set before this call. With no ids it is None, and the HUD gets an empty
// list.
void ComponentWeaponsPlayer::Adopt(const std::vector<E_WeaponID>& ids) {
    GuiHUD* hud = GuiHUD::Instance();
    if (hud != nullptr) hud->SetWeapons(ids);
    SetDefaultWeaponToHand(CurrentWeapon);
    SetWeaponLoaded();
    if (hud != nullptr) hud->OnCurrentWeaponChanged(CurrentWeapon);
}

void ComponentWeaponsPlayer::DbgInitialize() {
    ComponentWeapons::Initialize();
    std::vector<E_WeaponID> ids;
    for (const auto& [id, weapon] : m_Weapons) {
        if (WeaponBase* live = weapon.Get()) live->AddToOwner(Owner());
        if (ids.empty()) CurrentWeapon = id;
        ids.push_back(id);
    }
    Adopt(ids);
}

void ComponentWeaponsPlayer::Activate(SpawnPoint* /*spawn*/) {}

void ComponentWeaponsPlayer::Deactivate() {
    WeaponManager* pool = WeaponManager::Instance();
    for (const auto& [id, weapon] : m_Weapons) {
        if (pool != nullptr && weapon.Get() != nullptr) pool->Return(weapon.Get());
        else if (WeaponBase* live = weapon.Get()) live->RemoveFromOwner();  // the level's pool has gone
    }
    m_Weapons.clear();
    CurrentWeapon = E_WeaponID::None;
}

void ComponentWeaponsPlayer::LateUpdate() {
    // Runs first, so a last round fired this frame already counts in the ammunition test below.
    ComponentWeapons::LateUpdate();
    const WeaponBase* weapon = GetCurrentWeapon();
    if (weapon == nullptr || weapon->HasAnyAmmo() || weapon->IsBusy()) return;
    E_WeaponID best = E_WeaponID::None;
    int bestTotal = 0;
    for (const auto& [id, candidate] : m_Weapons) {
        const WeaponBase* live = candidate.Get();
        if (live == nullptr) continue;
        // An unlimited reserve always has rounds to give.
        const int total = live->WeaponAmmo() == WeaponBase::kUnlimited ? INT32_MAX : live->ClipAmmo() + live->WeaponAmmo();
        // Strictly greater from zero: a weapon without rounds is never chosen, and a tie goes to
        // the one added earlier. With 6 + 24 rounds in one and 30 + 0 in a later one, the first
        // wins.
        if (total > bestTotal) {
            best = id;
            bestTotal = total;
        }
    }
    ComponentPlayer* player = Player::Instance();
    if (best == E_WeaponID::None || player == nullptr || !player->CanChangeWeapon()) return;
    // Goes through the control hub's callback instead of SwitchWeapons, so the change takes the
    // same route as one the player asks for. If CanChangeWeapon refuses, the search simply runs
    // again next frame.
    player->Controls.ChangeWeaponDelegate(best);
    if (GuiHUD* hud = GuiHUD::Instance()) hud->OnCurrentWeaponChanged(best);
}

void ComponentWeaponsAI::Activate(SpawnPoint* /*spawn*/) {}

}  // namespace game
