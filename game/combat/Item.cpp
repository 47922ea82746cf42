#include "game/combat/Item.h"

#include "engine/data/Instantiate.h"
#include "game/characters/AgentHuman.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/ItemSettingsManager.h"

namespace game {

Item::Item(AgentHuman* owner, E_ItemID id, int count)
    : m_Owner(owner), m_ID(id), m_Count(count), m_Settings(ItemSettingsManager::Instance().Get(id)) {}

const ItemSettings* Item::Settings() const {
    return m_Settings.Get();
}

bool Item::IsAvailableForUse() const {
    const ItemSettings* settings = Settings();
    return !m_Destroyed && settings != nullptr && (m_Count > 0 || settings->InfiniteUse) &&
           Time::TimeSinceLevelLoad() >= m_RechargeUntil;
}

void Item::Use(const Vector3& position, const Vector3& direction) {
    if (!IsAvailableForUse()) return;
    const ItemSettings& settings = *Settings();
    if (!settings.InfiniteUse) --m_Count;
    m_RechargeUntil = Time::TimeSinceLevelLoad() + settings.Timer;
    switch (settings.ItemBehaviour) {
        case E_ItemBehaviour::Heal:
            if (AgentHuman* owner = m_Owner.Get()) owner->Heal(settings.HealHP);
            break;
        case E_ItemBehaviour::Throw:
        case E_ItemBehaviour::Place:
            if (settings.SpawnObject != nullptr) {
                const Vector3 facing = direction.SqrMagnitude() > 1e-8f ? direction : Vector3::Forward();
                engine::Instantiate(*settings.SpawnObject, position, Quaternion::LookRotation(facing));
            }
            break;
        default:
            break;
    }
}

void Item::ReviveAndKill() {
    AgentHuman* owner = m_Owner.Get();
    const ItemSettings* settings = Settings();
    if (m_Destroyed || owner == nullptr || settings == nullptr) return;
    owner->StartRevival(settings->HealHP);
    if (!settings->InfiniteUse && m_Count > 0) --m_Count;
}

void Item::Update() {}

void Item::AddToHand(Transform* hand) {
    const ItemSettings* settings = Settings();
    if (m_Destroyed || hand == nullptr || settings == nullptr || settings->SpawnObject == nullptr) return;
    SceneObject& copy = engine::Instantiate(*settings->SpawnObject);
    copy.SetActiveRecursively(true);
    Transform& transform = copy.GetTransform();
    transform.SetParent(hand, false);
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetRotation(Quaternion::Identity());
    m_SpawnedSceneObject = &copy;
}

void Item::Destroy() {
    m_Destroyed = true;
    m_Owner = nullptr;
    m_SpawnedSceneObject = nullptr;
}

}  // namespace game
