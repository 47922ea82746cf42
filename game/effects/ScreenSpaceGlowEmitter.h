#pragma once
// A light source placed in a level whose glow the screen-space light pass (QVScreenSpaceVertexGridFX)
// may draw over the image: it faces along its object's forward axis and is seen from within a cone
// of m_ConeAngle degrees around it, up to m_MaxVisDist world units away, unless something on
// m_ColLayerMask lies between the camera and it. Every live emitter is listed in Instances(), in the
// order they were created, for their whole life and across all cameras.

#include <cstdint>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class ScreenSpaceGlowEmitter : public Component {
public:
    enum class GlowType : int32_t { Point = 0, Spot = 1 };

    GlowType m_GlowType = GlowType::Point;  // the pass does not use it
    Color m_Color = Color(1.f, 1.f, 1.f, 1.f);
    float m_Intensity = 1.f;         // colour multiplier
    float m_Radius = 5.f;            // glow size handed to the shader
    float m_MaxVisDist = 30.f;       // world units
    float m_ConeAngle = 30.f;        // degrees, full angle
    int m_InstanceID = -1;           // key of the pass's visibility cache
    uint32_t m_ColLayerMask = ~0u;   // layers that can hide the glow

    // Takes the next identifier and joins the list.
    void Awake() override;
    // Leaves the list.
    void OnDestroy() override;

    // The live emitters in creation order.
    static const std::vector<Ref<ScreenSpaceGlowEmitter>>& Instances() { return ms_Instances; }
    // The next identifier; starts at 0, never reset.
    static int InstanceCount() { return ms_InstCnt; }

private:
    static inline std::vector<Ref<ScreenSpaceGlowEmitter>> ms_Instances;
    static inline int ms_InstCnt = 0;
};

}  // namespace game
