/*
 * Turns three flags into one open or closed HUD panel: the trigger callbacks keep the zone flag,
 * UpdateFacing the gaze flag, and Update, the script calls and purchases the enabled flag.
 * DialogStateChanged combines them and hands the HUD a callback that ends in IngameBuyFinished,
 * which checks the offer again, charges, delivers and starts the cooldown. The cooldown is stored
 * as a target value of the mission's kill counter, so no timer runs; Update compares the two and
 * enables the station again. Prices are worked out from the player's current state at each call
 * and are not cached.
 */
#include "game/hud/IngameBuy.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Instantiate.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/NESController.h"
#include "game/core/NESEventAttribute.h"
#include "game/core/TimeManager.h"
#include "game/foundation/MiscUtils.h"
#include "game/foundation/SceneObjectExtension.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The strings are the values level data uses for m_Type, so renaming one cuts off the levels that
// carry it.
const EnumType<IngameBuyType> s_buyType("IngameBuyType", {{"RestoreHealth", IngameBuyType::RestoreHealth},
                                                          {"RefillAmmo", IngameBuyType::RefillAmmo},
                                                          {"PowerUp", IngameBuyType::PowerUp},
                                                          {"UnlockArea", IngameBuyType::UnlockArea}});

// The quoted names are the keys of the level data and must stay as spelled there, m_ColldownWaves
// included.
const auto s_type = ComponentType<IngameBuy>("IngameBuy")
                        .Field("m_Type", &IngameBuy::m_Type)
                        .Field("m_BaseCostInMoneyBags", &IngameBuy::m_BaseCostInMoneyBags)
                        .Field("m_WavesToEnableFirstTime", &IngameBuy::m_WavesToEnableFirstTime)
                        .Field("m_ColldownWaves", &IngameBuy::m_ColldownWaves)
                        .Field("m_Enabled", &IngameBuy::m_Enabled)
                        .Method("EnableIngameBuy", &IngameBuy::EnableIngameBuy)
                        .Method("Enable", &IngameBuy::Enable);

// IngameBuyFinished sends "AreaUnlocked" by the same literal, so the two spellings have to change
// together.
const auto& s_events = NESEventAttribute::Declare<IngameBuy>({"AreaUnlocked"});
const auto& s_enableAction = NESActionAttribute::Declare<IngameBuy>("EnableIngameBuy");

// The power-ups a station may offer, with their icons.
struct PowerupIcon {
    E_ItemID item;
    const char* icon;
};
constexpr PowerupIcon kPowerups[] = {
    {E_ItemID::BoosterDamage, "DamageBoosterIcon"},
    {E_ItemID::BoosterSpeed, "SpeedBoosterIcon"},
    {E_ItemID::BigHeads, "BigHeadsIcon"},
};

// Angle between two directions seen from above, 0 to 180 degrees. Dropping y keeps the camera's
// tilt and the station's height out of the test: (0, 5, 1) against (1, 0, 0) flattens to a dot
// product of 0 and gives 90.
float FlatAngleDegrees(Vector3 a, Vector3 b) {
    a.y = 0.f;
    b.y = 0.f;
    const float la = a.Magnitude(), lb = b.Magnitude();
    if (la <= 1e-6f || lb <= 1e-6f) return 0.f;  // straight above or below: counts as facing
    // Rounding can push the cosine of parallel vectors just past 1, where acos yields NaN and the
    // cone test would fail for a player looking straight at the station.
    const float c = std::clamp(Vector3::Dot(a, b) / (la * lb), -1.f, 1.f);
    return std::acos(c) * 180.f / 3.14159265358979f;
}

}  // namespace

AgentHuman* IngameBuy::PlayerAgent() {
    ComponentPlayer* player = Player::Instance();
    return player != nullptr ? player->Owner() : nullptr;
}

// The clock of the cooldowns. Without a game it reads 0, so a cooldown with a positive target does
// not advance.
int IngameBuy::CurrentKills() {
    const Game* game = Game::Instance();
    return game != nullptr ? game->MissionResultData.KilledZombies : 0;
}

// Prepares what the panel reads and, for a station that opens later, the first cooldown:
// m_WavesToEnableFirstTime = 2 asks for 2 * 25 = 50 further kills. A type outside TextIds gets
// description 0 instead of reading past the array.
void IngameBuy::Start() {
    const size_t type = static_cast<size_t>(m_Type);
    m_Description = type < TextIds.size() ? TextIds[type] : 0;
    m_NESController = SceneObjectExtension::GetFirstComponentUpward<NESController>(Owner());
    LoadIcons();
    m_BoughtSound = Resources::Load<AudioClip>(kBoughtSound);
    if (m_WavesToEnableFirstTime > 0) SetCoolDown(static_cast<float>(m_WavesToEnableFirstTime * kKillsPerWave));
}

void IngameBuy::OnDestroy() {
    // The HUD was given this station's pointer when the panel opened, so an open panel has to be
    // closed before the station goes.
    if (m_Visible)
        if (GuiHUD* hud = GuiHUD::Instance()) hud->HideIngameBuy(this);
    m_Visible = false;
    for (const Ref<SceneObject>& icon : m_IconObjects)
        if (SceneObject* object = icon.Get()) Destroy(*object);
    m_IconObjects.clear();
    m_Icons.clear();
}

void IngameBuy::AddIcon(const char* name) {
    const std::string path = std::string(kIconFolder) + name;
    const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(path);
    GUIBase_Widget* widget = nullptr;
    if (prefab) {
        SceneObject& object = Instantiate(*prefab);
        object.SetActive(false);  // a template of material settings, never drawn itself
        // Recorded before the widget is looked up, so that OnDestroy also removes an object whose
        // prefab turned out to have no GUIBase_Widget.
        m_IconObjects.emplace_back(&object);
        widget = object.GetComponent<GUIBase_Widget>();
    }
    if (widget == nullptr) {
        PlatformLog::Warning(std::string("Missing inagame buy icon: ") + name);
        return;
    }
    m_Icons.emplace_back(widget);
}

void IngameBuy::LoadIcons() {
    switch (m_Type) {
        case IngameBuyType::RestoreHealth: AddIcon("RestoreHealthIcon"); break;
        case IngameBuyType::RefillAmmo: AddIcon("RefillAmmoIcon"); break;
        case IngameBuyType::UnlockArea: AddIcon("UnlockAreaIcon"); break;
        // The offer is fixed once, when the icons load: power-ups already in the equip list are
        // left out and the rest are shuffled. If all three are equipped the list stays empty and
        // IsBusy holds the station closed for good.
        case IngameBuyType::PowerUp: {
            m_Powerups.clear();
            const Game* game = Game::Instance();
            for (const PowerupIcon& p : kPowerups) {
                if (game != nullptr && game->PlayerPersistentInfo().EquipList.ContainsItem(p.item)) continue;
                m_Powerups.push_back(p.item);
            }
            MiscUtils::Shuffle(m_Powerups);
            // Icons are added in the shuffled order because GetIcon picks from m_Icons with the
            // same index that picks the offer from m_Powerups.
            for (E_ItemID item : m_Powerups) {
                const auto found = std::find_if(std::begin(kPowerups), std::end(kPowerups),
                                                [item](const PowerupIcon& p) { return p.item == item; });
                if (found == std::end(kPowerups)) {
                    PlatformLog::Warning("Unknown powerup ID!");
                    continue;
                }
                AddIcon(found->icon);
            }
            break;
        }
        default: PlatformLog::Warning("Unknown ingame buy type"); break;
    }
}

// Only the player's own character controller counts; other colliders entering the volume must not
// open the panel.
void IngameBuy::OnTriggerEnter(Collider& other) {
    const AgentHuman* agent = PlayerAgent();
    if (agent == nullptr || &other != static_cast<Collider*>(agent->CharacterController())) return;
    m_TriggerActivated = true;
    DialogStateChanged();
}

void IngameBuy::OnTriggerExit(Collider& other) {
    const AgentHuman* agent = PlayerAgent();
    if (agent == nullptr || &other != static_cast<Collider*>(agent->CharacterController())) return;
    m_TriggerActivated = false;
    DialogStateChanged();
}

// m_TimeAngleOK measures the time since the gaze last left the cone, and the gaze is accepted once
// it is inside with more than 0.8 s on that clock. Looking away for 0.5 s therefore costs about
// 0.3 s more after looking back, while looking away for 2 s costs nothing.
void IngameBuy::UpdateFacing(float realDelta) {
    if (!m_TriggerActivated) {
        // Time outside the zone counts too, which is what lets a player who walks up facing the
        // station be accepted in the first frame inside.
        m_TimeAngleOK += realDelta;
        return;
    }
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const Transform& eye = camera->Owner().GetTransform();
    const float angle = FlatAngleDegrees(eye.Forward(), Owner().GetTransform().Position() - eye.Position());
    const bool inCone = angle < kFacingConeDegrees;
    const bool wasAccepted = m_AngleOK;
    if (inCone) {
        if (!m_AngleOK) {
            m_TimeAngleOK += realDelta;
            if (m_TimeAngleOK > kFacingDelay) m_AngleOK = true;
        }
    } else {
        // m_ImmediateAngleOK still holds the previous frame's cone result here, so the clock
        // restarts only in the frame the gaze leaves the cone and runs on in later ones. It must
        // be updated after this test.
        if (m_AngleOK || m_ImmediateAngleOK)
            m_TimeAngleOK = 0.f;
        else
            m_TimeAngleOK += realDelta;
        m_AngleOK = false;
    }
    m_ImmediateAngleOK = inCone;
    // Only a change of the accepted state re-evaluates the panel, so a panel closed by its own
    // callback does not reopen in the next frame.
    if (wasAccepted != m_AngleOK) DialogStateChanged();
}

void IngameBuy::Update() {
    UpdateFacing(TimeManager::RealFrameTime());
    // Ends the disabled state a purchase leaves behind. A health or ammo station also waits until
    // its price is above 0, so it stays disabled while the player has nothing to restore.
    if (!m_Enabled && !IsBusy() && !NothingToBuy()) {
        m_Enabled = true;
        DialogStateChanged();
    }
}

void IngameBuy::EnableIngameBuy(bool enable) {
    // A station the script switches off takes its open panel with it: the action key must not buy
    // from a station that is gone.
    if (!enable && m_Visible) {
        if (GuiHUD* hud = GuiHUD::Instance()) hud->HideIngameBuy(this);
        m_Visible = false;
    }
    // With the zone flag cleared, a station switched on again waits for a new OnTriggerEnter
    // before its panel can open.
    m_TriggerActivated = false;
    m_AngleOK = false;
    m_ImmediateAngleOK = false;
    m_Enabled = enable;
    Owner().SetActive(enable);
}

void IngameBuy::Enable(bool on) {
    m_Enabled = on;
    DialogStateChanged();
}

// Safe to call when nothing changed: m_Visible makes the HUD see one show per opening and one hide
// per closing.
void IngameBuy::DialogStateChanged() {
    GuiHUD* hud = GuiHUD::Instance();
    if (m_TriggerActivated && m_Enabled && m_AngleOK) {
        if (!m_Visible) {
            // The callback may arrive after the station is destroyed; the Ref then yields null and
            // the answer is dropped, where a captured this would dangle.
            const Ref<IngameBuy> self(this);
            if (hud != nullptr)
                hud->ShowIngameBuy(this, [self](bool buyPressed) {
                    if (IngameBuy* live = self.Get()) live->IngameBuyFinished(buyPressed);
                });
            m_Visible = true;
        }
    } else if (m_Visible) {
        if (hud != nullptr) hud->HideIngameBuy(this);
        m_Visible = false;
    }
}

// Computes the price from a base of money bags times money per zombie; with 2 bags and, say, 100
// per zombie the base is 200. Results are rounded down, so a very small need can cost 0, which
// callers treat as nothing to buy.
int IngameBuy::GetCost() const {
    AgentHuman* agent = PlayerAgent();
    if (agent == nullptr) return 0;
    const float base = static_cast<float>(m_BaseCostInMoneyBags) *
                       static_cast<float>(GameplayData::Instance().MoneyPerZombie());
    switch (m_Type) {
        case IngameBuyType::RestoreHealth: {
            // The base pays for 100 points of health: 50 missing points at a base of 200 cost 100,
            // and 150 missing points cost 300.
            const float missing = std::max(0.f, agent->BlackBoard.RealMaxHealth() - agent->BlackBoard.Health);
            return static_cast<int>(std::floor(missing / 100.f * base));
        }
        case IngameBuyType::RefillAmmo: {
            const ComponentWeapons* weapons = agent->GetComponent<ComponentWeapons>();
            if (weapons == nullptr) return 0;
            long have = 0, full = 0;
            for (const auto& [id, ref] : weapons->Weapons()) {
                const WeaponBase* weapon = ref.Get();
                // A weapon without a reserve limit never needs a refill and has no share of the price.
                if (weapon == nullptr || weapon->MaxAmmoInWeapon() < 0) continue;
                have += weapon->ClipAmmo() + weapon->WeaponAmmo();
                full += weapon->MaxAmmoInClip() + weapon->MaxAmmoInWeapon();
            }
            // No weapon with ammunition to refill: nothing to pay for (the panel reads "ammo full").
            if (full <= 0) return 0;
            // All weapons are pooled, clip and reserve together, so the price follows the total
            // share missing: 90 rounds of 120 leave 0.25, which is 50 at a base of 200. The lower
            // limit of 0 covers a player carrying more than the nominal maximum.
            const float share = 1.f - static_cast<float>(have) / static_cast<float>(full);
            return std::max(0, static_cast<int>(std::floor(share * base)));
        }
        case IngameBuyType::PowerUp:
        case IngameBuyType::UnlockArea: return static_cast<int>(std::floor(base));
    }
    return 0;
}

int IngameBuy::GetPPIMoney() const {
    const Game* game = Game::Instance();
    if (game == nullptr) return 0;
    const PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    return record.money() + record.roundMoney();
}

// Turns a number of kills into an absolute target. At 30 kills, SetCoolDown(50) stores start 30
// and target 80. Zero or less is stored as a marker instead, and rounding down makes even -0.5 a
// -1, so a fraction below zero still means never again.
void IngameBuy::SetCoolDown(float kills) {
    if (kills <= 0.f) {
        m_CooldownKills = static_cast<int>(std::floor(kills));
        m_StartCooldownKills = 0;
    } else {
        const int now = CurrentKills();
        m_CooldownKills = static_cast<int>(std::floor(static_cast<float>(now) + kills));
        m_StartCooldownKills = now;
    }
}

// The negative marker is tested first because the kill counter would otherwise pass it at once and
// free a single-use station.
bool IngameBuy::IsBusy() const {
    if (m_CooldownKills < 0) return true;
    if (CurrentKills() < m_CooldownKills) return true;
    return m_Type == IngameBuyType::PowerUp && m_Powerups.empty();
}

// Share of the cooldown served, from 0 to 1. With start 30 and target 80, 55 kills give 25 / 50 =
// 0.5. A target of 0 or below has no span to measure and reads as complete.
float IngameBuy::CoolDownProgress() const {
    if (m_CooldownKills <= 0) return 1.f;
    const int span = m_CooldownKills - m_StartCooldownKills;
    // A cooldown shorter than one kill is over as soon as it starts.
    if (span <= 0) return 1.f;
    return std::clamp(static_cast<float>(CurrentKills() - m_StartCooldownKills) / static_cast<float>(span), 0.f,
                      1.f);
}

bool IngameBuy::NothingToBuy() const {
    return (m_Type == IngameBuyType::RestoreHealth || m_Type == IngameBuyType::RefillAmmo) && GetCost() == 0;
}

// The order decides which reason the panel gets: a cooldown hides any question of price, and a
// price of 0 means full health or ammo for those stations but a free purchase for the other two
// types.
CanBuy IngameBuy::IsBuyPossible() const {
    if (IsBusy()) return CanBuy::CoolDown;
    const int cost = GetCost();
    if (cost > 0) return GetPPIMoney() < cost ? CanBuy::NotEnoughMoney : CanBuy::Yes;
    if (m_Type == IngameBuyType::RestoreHealth) return CanBuy::HealthFull;
    if (m_Type == IngameBuyType::RefillAmmo) return CanBuy::AmmoFull;
    return CanBuy::Yes;
}

IngameBuy::Look IngameBuy::StationLook() const {
    if (!m_Enabled) return Look::Disabled;
    if (IsBusy() || NothingToBuy()) return Look::Busy;
    return Look::Ready;
}

// An index past the loaded icons yields null, so callers must be ready for a station without a
// picture.
GUIBase_Widget* IngameBuy::GetIcon() const {
    if (m_Icons.empty()) return nullptr;
    size_t index = 0;
    if (m_Type == IngameBuyType::PowerUp && m_ActualPowerup >= 0) index = static_cast<size_t>(m_ActualPowerup);
    return index < m_Icons.size() ? m_Icons[index].Get() : nullptr;
}

// Uses the same index rule as the purchase in IngameBuyFinished, so the name shown belongs to the
// power-up that will be granted.
int IngameBuy::GetAdditionalDescription() const {
    if (m_Type != IngameBuyType::PowerUp || m_Powerups.empty()) return 0;
    const size_t index = static_cast<size_t>(std::max(0, m_ActualPowerup)) % m_Powerups.size();
    const ItemSettings* settings = ItemSettingsManager::Instance().Get(m_Powerups[index]);
    return settings != nullptr ? settings->Name : 0;
}

void IngameBuy::IngameBuyFinished(bool buyPressed) {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->HideIngameBuy(this);
    m_Visible = false;
    // Checked again because health, ammo or money may have changed while the panel was open.
    if (!buyPressed || IsBuyPossible() != CanBuy::Yes) {
        PlatformLog::Info("IngameBuy exit");
        return;
    }
    // Read before the goods are delivered: once health or ammo is full, GetCost returns 0.
    const int cost = GetCost();
    if (Game* game = Game::Instance()) {
        // The whole price goes against the round money, even when only the sum with the record's
        // money covered it.
        game->PlayerPersistentInfo().AddRoundMoney(-cost);
        game->MissionResultData.SpentMoney += cost;
    }
    AgentHuman* agent = PlayerAgent();
    switch (m_Type) {
        case IngameBuyType::RestoreHealth:
            if (agent != nullptr) agent->BlackBoard.Health = agent->BlackBoard.RealMaxHealth();
            break;
        case IngameBuyType::RefillAmmo:
            if (ComponentWeapons* weapons = agent != nullptr ? agent->GetComponent<ComponentWeapons>() : nullptr) {
                for (const auto& [id, ref] : weapons->Weapons())
                    if (WeaponBase* weapon = ref.Get()) weapon->SetAmmo(weapon->MaxAmmoInClip(), weapon->MaxAmmoInWeapon());
            }
            break;
        case IngameBuyType::PowerUp:
            if (!m_Powerups.empty()) {
                const size_t index = static_cast<size_t>(std::max(0, m_ActualPowerup)) % m_Powerups.size();
                if (ComponentPlayer* player = Player::Instance()) player->AddPowerup(m_Powerups[index], kPowerupKills);
                // Moves on to the next offer and wraps: with three power-ups, index 2 is followed
                // by 0.
                m_ActualPowerup = static_cast<int>((index + 1) % m_Powerups.size());
            }
            break;
        case IngameBuyType::UnlockArea:
            if (NESController* controller = m_NESController.Get()) controller->SendGameEvent(this, "AreaUnlocked");
            break;
        default: PlatformLog::Warning("Unknown ingame buy type"); break;
    }
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && m_BoughtSound) gui->PlayOneShot(m_BoughtSound);
    // Has to be cleared here, since Update only enables a station it finds disabled, and
    // DialogStateChanged must not reopen the panel while the cooldown begins.
    m_Enabled = false;
    DialogStateChanged();
    // A negative setting is passed on as it is, because only its sign matters; 2 waves become 50
    // kills. With 0 the station is free again at the next Update that finds something to buy.
    SetCoolDown(m_ColldownWaves < 0.f ? m_ColldownWaves : m_ColldownWaves * static_cast<float>(kKillsPerWave));
}

}  // namespace game
