#pragma once
// A cheap soft blob shadow under a character: a plane just above the character's origin whose
// material shades it from three spheres at the pelvis and the feet, moved after each frame.
// Bones are found by path below the character; when one is missing the error is logged once and
// the character has no shadow.
//
// Level data: {"type": "CharacterShadow", "fields": {"m_Material": {"resource": ...},
// "m_ShadowPlaneMesh": {"resource": ...}}} on the character's root.

#include <memory>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class CharacterShadow : public Component {
public:
    // Makes the plane and binds the bones.
    void Awake() override;
    // The three spheres into the plane's own material.
    void LateUpdate() override;

    // The plane's object (the agent shows and hides it); null before Awake.
    SceneObject* ShadowPlane() const { return m_ShadowPlane.Get(); }
    bool InitOK() const { return m_InitOK; }

    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Mesh> m_ShadowPlaneMesh;
    float m_GroundOffset = 0.05f;         // metres above the origin; also lifts the pelvis sphere
    float m_PelvisAOSphereRadius = 0.4f;  // metres
    float m_FootAOSphereRadius = 0.4f;    // metres
    std::string m_PelvisBoneName = "pelvis";
    std::string m_RFootBoneName = "pelvis/Rthigh/Rcalf/Rfoot";
    std::string m_LFootBoneName = "pelvis/Lthigh/Lcalf/Lfoot";
    float m_AOPlaneScale = 1.f;

private:
    Ref<SceneObject> m_ShadowPlane;
    Ref<MeshRenderer> m_Renderer;
    Ref<Transform> m_Pelvis, m_LFoot, m_RFoot;
    bool m_InitOK = false;
};

}  // namespace game
