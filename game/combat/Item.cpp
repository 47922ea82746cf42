/*
 * Takes a carried gadget from charged to spent and back: Update refills the timer,
 * IsAvailableForUse tests it, and Use empties it and picks the behaviour, which calls CountUse
 * once it has acted. Use does not ask IsAvailableForUse itself, so that check rests with the
 * caller. A throw also needs AddToHand beforehand, because it launches the copy held in the hand,
 * while a placement creates its own. Boosters bypass this path: the constructor puts a callback
 * into one of the owner's modifier lists and Destroy takes it out.
 */
#include "game/combat/Item.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitDetection.h"
#include "game/core/Game.h"
#include "game/core/TimeManager.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The layers a placement looks for ground in: the default ones, all but "Ignore Raycast".
constexpr std::uint32_t kPlaceLayers = static_cast<std::uint32_t>(HitDetection::kDefaultLayersMask);

}  // namespace

Item::Item(AgentHuman* owner, E_ItemID id, int count)
    : m_Owner(owner), m_ID(id), m_Count(count), m_Settings(ItemSettingsManager::Instance().Get(id)) {
    m_DataForSpawnedObject.Owner = owner;
    if (const ItemSettings* settings = Settings()) m_Timer = settings->Timer;  // starts charged
    // Has to follow the initialiser list, since it reads both m_Owner and m_Settings.
    AddModifier();
}

const ItemSettings* Item::Settings() const {
    return m_Settings.Get();
}

// Registers at most one callback, in the list that fits the behaviour, and keeps the token needed
// to remove it. The callbacks capture this item's address, so the item must not move while
// registered, and Destroy has to run before its storage goes away.
void Item::AddModifier() {
    AgentHuman* owner = m_Owner.Get();
    const ItemSettings* settings = Settings();
    if (owner == nullptr || settings == nullptr) return;
    switch (settings->ItemBehaviour) {
        case E_ItemBehaviour::IncreaseMoney:
            m_ModifierToken = owner->ModifierMoney.Add([this](int money) { return ModifierMoney(money); });
            break;
        case E_ItemBehaviour::IncreaseXp:
            m_ModifierToken = owner->ModifierExperience.Add([this](int exp) { return ModifierExperience(exp); });
            break;
        case E_ItemBehaviour::IncreaseSpeed:
            m_ModifierToken = owner->ModifierSpeed.Add([this](float speed) { return ModifierSpeed(speed); });
            break;
        case E_ItemBehaviour::IncreaseDamage:
            m_ModifierToken = owner->ModifierDamage.Add([this](float damage) { return ModifierDamage(damage); });
            break;
        default:
            break;
    }
}

// The token belongs to the list it came from, so the list is chosen by the same behaviour as in
// AddModifier. Token 0 stands for no entry, which makes a second call do nothing.
void Item::RemoveModifier() {
    AgentHuman* owner = m_Owner.Get();
    const ItemSettings* settings = Settings();
    if (m_ModifierToken == 0 || owner == nullptr || settings == nullptr) return;
    switch (settings->ItemBehaviour) {
        case E_ItemBehaviour::IncreaseMoney: owner->ModifierMoney.Remove(m_ModifierToken); break;
        case E_ItemBehaviour::IncreaseXp: owner->ModifierExperience.Remove(m_ModifierToken); break;
        case E_ItemBehaviour::IncreaseSpeed: owner->ModifierSpeed.Remove(m_ModifierToken); break;
        case E_ItemBehaviour::IncreaseDamage: owner->ModifierDamage.Remove(m_ModifierToken); break;
        default: break;
    }
    m_ModifierToken = 0;
}

int Item::ModifierMoney(int money) const {
    // Money boosters act through the mission's gameplay values (their money factor), not here.
    return money;
}

// Rounds up to a whole point: a factor of 1.25 on 5 experience gives 6.25 and returns 7. Without
// settings the factor is 1 and the amount is unchanged.
int Item::ModifierExperience(int experience) const {
    const ItemSettings* settings = Settings();
    const float factor = settings != nullptr ? settings->PowerUpModifier : 1.f;
    return static_cast<int>(std::ceil(factor * static_cast<float>(experience)));
}

float Item::ModifierSpeed(float speed) const {
    const ItemSettings* settings = Settings();
    return settings != nullptr ? settings->PowerUpModifier * speed : speed;
}

float Item::ModifierDamage(float damage) const {
    const ItemSettings* settings = Settings();
    return settings != nullptr ? settings->PowerUpModifier * damage : damage;
}

bool Item::IsAvailableForUse() const {
    const ItemSettings* settings = Settings();
    if (m_Destroyed || settings == nullptr) return false;
    switch (settings->ItemBehaviour) {
        case E_ItemBehaviour::Throw:
        case E_ItemBehaviour::Place:
        case E_ItemBehaviour::ReviveAndKillAll:
            if (m_Count == 0) return false;
            break;
        case E_ItemBehaviour::Heal: {
            if (m_Count == 0) return false;
            const AgentHuman* owner = m_Owner.Get();
            if (owner == nullptr || owner->IsFullyHealed()) return false;
            break;
        }
        default:
            break;
    }
    // Exact equality works here because the constructor starts the timer at this very value and
    // Update caps it there with std::min. A kind whose Timer is 0 is ready again straight after a
    // use.
    return m_Timer == settings->Timer;
}

void Item::Update() {
    const ItemSettings* settings = Settings();
    if (m_Destroyed || m_Active || settings == nullptr) return;
    // With a Timer of 10 and a RechargeModificator of 2 the refill takes 5 seconds. The cap
    // matters beyond tidiness, as IsAvailableForUse would fail on any overshoot.
    if (m_Timer < settings->Timer)
        m_Timer = std::min(m_Timer + settings->RechargeModificator * Time::DeltaTime(), settings->Timer);
}

void Item::Use(const Vector3& position, const Vector3& direction) {
    const ItemSettings* settings = Settings();
    if (m_Destroyed || settings == nullptr) return;
    if (settings->ItemUse == E_ItemUse::Passive) return;
    // Emptied before the behaviour runs, so a use that achieves nothing, such as a placement that
    // finds no ground, still costs a full recharge although no use is counted. The same holds when
    // the switch throws.
    m_Timer = 0.f;
    switch (settings->ItemBehaviour) {
        case E_ItemBehaviour::Throw: ThrowObject(position, direction); break;
        case E_ItemBehaviour::Place: PlaceObject(position, direction); break;
        case E_ItemBehaviour::Heal: Heal(); break;
        case E_ItemBehaviour::SloMotion: SloMotion(); break;
        default:
            throw UnknownBehaviour("Item (" + EnumText::Name(m_ID) + ") : Unknown behaviour" +
                                   EnumText::Name(settings->ItemBehaviour));
    }
}

// Without a Game instance the two records are skipped, but the recharge and the count are still
// spent.
void Item::CountUse() {
    if (Game* game = Game::Instance()) {
        game->MissionResultData.ItemUsed(m_ID);
        game->PlayerPersistentInfo().AddItemUse(m_ID);
    }
    // Use has done this already for its behaviours; ReviveAndKill does not pass through Use and
    // relies on this line.
    m_Timer = 0.f;
    --m_Count;
}

void Item::Heal() {
    AgentHuman* owner = m_Owner.Get();
    const ItemSettings* settings = Settings();
    if (m_Count == 0 || owner == nullptr || settings == nullptr) return;
    owner->Heal(settings->HealHP);
    CountUse();
}

void Item::SloMotion() {
    if (m_Count == 0) return;
    if (TimeManager* time = TimeManager::Instance())
        time->SetTimeScale(kSloMotionScale, kSloMotionBlendIn, kSloMotionBlendOut, kSloMotionHold, true);
    CountUse();
}

Vector3 Item::ThrowDirection(const Vector3& dir) {
    // A direction of almost no length gives no rotation to look along, so it is replaced by the
    // world's forward axis.
    const Vector3 facing = dir.SqrMagnitude() > 1e-8f ? dir : Vector3::Forward();
    const Vector3 euler = Quaternion::LookRotation(facing).EulerAngles();
    // Pitch grows downwards, so subtracting lifts the aim: a level aim at 0 becomes -15 and leaves
    // 15 degrees above the horizon, while one pointing 10 degrees down leaves 5 degrees above it.
    return Quaternion::Euler(euler.x - kThrowRaise, euler.y, 0.f) * Vector3::Forward();
}

void Item::ThrowObject(const Vector3& position, const Vector3& direction) {
    // The copy comes from an earlier AddToHand. If there is none, nothing is thrown and no use is
    // counted.
    SceneObject* copy = m_SpawnedSceneObject.Get();
    if (m_Count == 0 || copy == nullptr) return;
    m_DataForSpawnedObject.Pos = position;
    m_DataForSpawnedObject.Dir = ThrowDirection(direction);
    // Detached before the message goes out, so the gadget no longer follows the hand when its Init
    // runs.
    copy->GetTransform().SetParent(nullptr, true);
    // The copy is released: from now on it belongs to its own logic.
    m_SpawnedSceneObject = nullptr;
    copy->SendMessage("Init", m_DataForSpawnedObject);
    CountUse();
}

void Item::PlaceObject(const Vector3& position, const Vector3& direction) {
    const ItemSettings* settings = Settings();
    if (m_Count == 0 || settings == nullptr || settings->SpawnObject == nullptr) return;
    // The copy the use put in the hand only shows the gadget: a new one is placed on the ground,
    // and a live gadget must not stay in the hand.
    if (SceneObject* held = m_SpawnedSceneObject.Get()) engine::Destroy(*held);
    // The hand is empty from here on even if no ground is found below; another AddToHand is needed
    // to show the gadget again.
    m_SpawnedSceneObject = nullptr;
    // The ray starts one length of direction ahead of the given position, which is one metre for a
    // unit vector, and reaches kPlaceRayLength below that point.
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(position + direction, Vector3::Down(), kPlaceRayLength, kPlaceLayers);
    // The nearest flat solid surface: the physics scene's order may put the floor under a table
    // before the table's top.
    const engine::RaycastHit* ground = nullptr;
    for (const engine::RaycastHit& hit : hits) {
        const Collider* collider = hit.GetCollider();
        if (collider == nullptr || collider->IsTrigger()) continue;
        // A slope of 45 degrees has a dot product of about 0.71 and is accepted; one of 60 degrees
        // has 0.5 and is passed over.
        if (Vector3::Dot(hit.normal, Vector3::Up()) <= kPlaceMinUpDot) continue;
        // The pointer refers to an element of hits, so that vector must stay untouched until the
        // point has been read.
        if (ground == nullptr || hit.distance < ground->distance) ground = &hit;
    }
    if (ground == nullptr) return;
    m_DataForSpawnedObject.Pos = ground->point;
    m_DataForSpawnedObject.Dir = direction;
    SceneObject& placed = engine::Instantiate(*settings->SpawnObject);
    placed.SetActiveRecursively(true);
    placed.BroadcastMessage("Init", m_DataForSpawnedObject);
    CountUse();
}

// Checks neither the count nor the recharge, so the caller has to ask IsAvailableForUse first,
// which tests both for this behaviour.
void Item::ReviveAndKill() {
    AgentHuman* owner = m_Owner.Get();
    const ItemSettings* settings = Settings();
    if (m_Destroyed || owner == nullptr || settings == nullptr) return;
    CountUse();
    owner->StartRevival(settings->HealHP);
}

void Item::AddToHand(Transform* hand) {
    const ItemSettings* settings = Settings();
    if (m_Destroyed || hand == nullptr || settings == nullptr || settings->SpawnObject == nullptr) return;
    // One copy per item: a throw cut short must not leave its copy behind for each retry.
    if (SceneObject* held = m_SpawnedSceneObject.Get()) engine::Destroy(*held);
    SceneObject& copy = engine::Instantiate(*settings->SpawnObject);
    copy.SetActiveRecursively(true);
    Transform& transform = copy.GetTransform();
    transform.SetParent(hand, false);
    // Local position is relative to the parent, so zero means the hand itself only after
    // SetParent.
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetRotation(Quaternion::Identity());
    m_SpawnedSceneObject = &copy;
}

void Item::RemoveFromHand() {
    if (SceneObject* held = m_SpawnedSceneObject.Get()) held->GetTransform().SetParent(nullptr, true);
}

void Item::Destroy() {
    // Must come before m_Owner is cleared, because the removal reaches the modifier list through
    // the owner.
    RemoveModifier();
    if (SceneObject* held = m_SpawnedSceneObject.Get()) engine::Destroy(*held);
    m_Destroyed = true;
    m_Owner = nullptr;
    m_DataForSpawnedObject.Owner = nullptr;
    m_SpawnedSceneObject = nullptr;
}

}  // namespace game
