#pragma once
// On the object of a character's coarse collider: the dummy colliders under a root bone with the
// hit zone of each bone. For a contact of a cast with the coarse collider it tells which dummy
// collider is struck first, if any. The shapes follow their bones lazily, at most once a frame, at
// the first test after the frame's animation; nothing is allocated per test.
//
// Character data: {"type": "DummyColliderCollection", "fields": {"m_Root": {"ref": "<bone path>"}}}.

#include <array>
#include <vector>

#include "game/combat/DummyCollider.h"
#include "game/combat/HitInfo.h"

namespace game {

class DummyColliderCollection : public Component {
public:
    struct Record {
        Ref<DummyCollider> m_Collider;
        Ref<HitZone> m_HitZone;  // the zone on the same bone, or none
    };

    static constexpr Color Col{1.f, 0.5f, 0.2f, 0.3f};  // of the editor drawing

    // Collects the dummy colliders below m_Root, depth first, each child's descendants before it.
    void Awake() override;
    void LateUpdate() override { m_Dirty = true; }

    // True when a dummy collider is struck within `Distance` (along a unit `Direction`); `Hit` then
    // carries its point, normal, distance, collider and hit zone. The earliest first contact wins,
    // the earlier record on ties.
    bool VerifyRayCast(HitInfo& Hit, Vector3 Origin, Vector3 Direction, float Distance);
    bool VerifySphereCast(HitInfo& Hit, Vector3 Origin, float Radius, Vector3 Direction, float Distance);
    void UpdateTransforms();

    const std::vector<Record>& Records() const { return m_Records; }

    Ref<Transform> m_Root;
    bool m_Dirty = true;

private:
    void Collect(Transform& parent);
    template <class Cast>
    bool Verify(HitInfo& Hit, float Distance, Cast cast);

    std::array<Shape::HitInfo, 2> m_Hits{};
    std::vector<Record> m_Records;
};

}  // namespace game
