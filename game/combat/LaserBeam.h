#pragma once
// A laser line with a pulsing width and a dot where it strikes. It casts each frame along its
// forward, sets its line (in local space) to the contact and shows the dot there. Nothing creates
// one; it works wherever it is placed in a level or a template. Without a dot renderer it draws the
// line alone.
//
// Level data: {"type": "LaserBeam", "fields": {"m_BeamMaxLength": 8}} beside a LineRenderer, with
// a mesh renderer in a child for the dot.

#include "engine/physics/Physics.h"
#include "game/foundation/Engine.h"

namespace engine {
class LineRenderer;
}

namespace game {

class LaserBeam : public Component {
public:
    static constexpr float kDotBackOff = 0.01f;         // metres the dot sits in front of the contact
    static constexpr float kMainTexTilePerMetre = 0.1f;  // main texture repeats per metre of beam
    static constexpr float kNoiseScrollSpeed = -0.1f;    // noise texture offset per second
    static constexpr float kWidthJitter = 0.2f;          // share of the width span drawn at random each frame

    void Awake() override;
    void Update() override;

    const engine::RaycastHit& HitInfo() const { return m_HitInfo; }
    bool HasContact() const { return m_HasContact; }
    // The beam length drawn last, metres.
    float Length() const { return m_Length; }

    float m_BeamMinWidth = 0.1f;      // metres
    float m_BeamMaxWidth = 0.3f;      // metres
    float m_BeamMaxLength = 8.f;      // metres
    float m_BeamPulseDuration = 0.5f;  // rate factor of the width's pulse, per second
    Ref<engine::LineRenderer> m_BeamRenderer;
    Ref<MeshRenderer> m_DotRenderer;  // the first mesh renderer of its object or children

private:
    engine::RaycastHit m_HitInfo;
    bool m_HasContact = false;
    float m_Length = 0.f;
};

}  // namespace game
