#pragma once
// A beam that casts along its forward each frame, remembers the first thing it touches and
// stretches its mesh to it: the beam shader reads "_Scaling" (the forward direction in the beam's
// own space, then the beam length in metres). The laser cutter reads the contact after the cast and
// sets the reach.
//
// Level data: {"type": "DirectionalMeshSensor", "fields": {"m_MaxLength": 2}}.

#include <vector>

#include "game/combat/HitInfo.h"
#include "game/foundation/Engine.h"

namespace game {

class DirectionalMeshSensor : public Component {
public:
    static constexpr float kNoContact = -1.f;  // contact distance when nothing was touched

    void Awake() override;
    // Casts and stretches the beam.
    void Update() override;

    // The contact distance of the last cast is at least 0.
    bool HitFound() const { return m_HitInfo.data.distance >= 0.f; }
    HitInfo GetHitInfo() const { return m_HitInfo; }
    const HitInfo& LastHit() const { return m_HitInfo; }
    // The beam length drawn last, metres.
    float BeamLength() const { return m_BeamLength; }

    float m_MaxLength = 2.f;      // metres; 0 or less casts nothing
    bool m_IgnoreTriggers = true;  // trigger colliders are passed through
    int m_LayerMask = 1;          // kept for the data; the cast uses the default mask
    HitInfo m_HitInfo;            // the last contact; distance kNoContact when there is none
    Ref<MeshRenderer> m_Renderer;  // the beam mesh; its own when not set

private:
    void Cast();

    std::vector<HitInfo> m_Hits;  // kept between casts so that a cast allocates nothing
    float m_BeamLength = 0.f;
};

}  // namespace game
