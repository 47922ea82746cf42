#pragma once
// A fading line behind a shot: a world-space line renderer on the same object that shows fully for
// m_BeamNoFadeDuration seconds after InitTrail and then fades out over m_BeamFadeDuration seconds
// through the alpha of its material's "_TintColor". A bullet hides its trail's object at every
// init, so in play a trail stays hidden.
//
// Template data: {"type": "ProjectileTrail", "fields": {"m_BeamNoFadeDuration": 1, "m_BeamFadeDuration": 2}}
// beside a LineRenderer.

#include "game/foundation/Engine.h"

namespace engine {
class LineRenderer;
}

namespace game {

class ProjectileTrail : public Component {
public:
    void Awake() override;
    // Fades the line once its no-fade time has passed.
    void Update() override;

    // Starts the line at `pos` (world): two vertices, both there.
    void InitTrail(Vector3 pos);
    // Sets the last vertex to `pos` and adds another one there.
    void AddTrailPos(Vector3 pos);
    // Moves the last vertex to `pos`.
    void UpdateTrailPos(Vector3 pos);
    // True while the line has not faded out.
    bool IsVisible() const;

    float m_BeamNoFadeDuration = 1.f;  // seconds at full strength
    float m_BeamFadeDuration = 2.f;    // seconds of fading; 0: no fading
    float m_InitTimer = 0.f;           // seconds since level load at InitTrail
    Ref<engine::LineRenderer> m_LineRenderer;
    Vector3 m_TrailInitPos;
    int m_VertexCount = 0;
};

}  // namespace game
