#pragma once
// A thrown bait: a physics body that bounces to rest and, for m_Timer seconds from the throw, is
// listed in its zone's important objects, where zombies looking for bait find it once it has
// nearly stopped. It does no damage and then removes itself.
//
// Template data: {"type": "ProjectileBait", "fields": {"m_Speed": 9, "m_Timer": 12,
// "m_ImportantObjectType": "Bait"}} beside a rigid body and a collider.

#include "game/ai/IImportantObject.h"
#include "game/combat/Item.h"
#include "game/combat/ThrownBody.h"
#include "game/foundation/Engine.h"

namespace game {

class GameZoneBase;

class ProjectileBait : public Component, public IImportantObject {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // "Init": the throw.
    void Init(const Item::InitData& data);
    // "DestroyBait": the bait's end.
    void DestroyBait();

    SceneObject* GetSceneObject() override { return &Owner(); }
    E_ImportantObjectType GetImportantObjectType() const override { return m_ImportantObjectType; }
    const ThrownBody& Thrown() const { return m_Thrown; }

    float m_Speed = 10.f;  // m/s at launch
    float m_Timer = 10.f;  // seconds from the throw to the bait's end
    int m_HitSoundLimit = 3;
    E_ImportantObjectType m_ImportantObjectType = E_ImportantObjectType::Grenade;
    Ref<Collider> m_WaterVolume;  // set by no code

private:
    ThrownBody m_Thrown;
    Ref<GameZoneBase> m_Zone;  // where it registered
};

}  // namespace game
