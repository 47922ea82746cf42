#pragma once
// A link placed in level data: a jump, a climb or a door passage from m_Start to m_End that the
// navigation mesh cannot express. NavMesh::BuildFromScene builds it into the mesh from the two
// transforms' positions at build time; activation and the cost override can change at run time,
// the rest needs a rebuild. The object carrying the component is the link's owner, which game
// code inspects (marker components) when an agent reaches the link.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class OffMeshLink;
class SceneObject;
class Transform;

// What an agent knows about the link it is on.
struct OffMeshLinkData {
    bool valid = false;      // the agent is on a link
    bool activated = false;  // the link is usable now
    Vector3 startPos;        // where the agent entered (on the mesh)
    Vector3 endPos;          // where it leaves
    Ref<OffMeshLink> link;   // null for a link not made by a component
    Ref<SceneObject> owner;  // the link component's object
};

class OffMeshLink : public Component {
public:
    // ----- Level data -----
    Ref<Transform> m_Start;
    Ref<Transform> m_End;
    bool m_BiDirectional = true;
    bool m_Activated = true;      // run-time switch (doors open and close their links)
    float m_CostOverride = -1.f;  // >= 0: cost per metre of the link; < 0: its area's cost
    int m_Area = 0;               // navigation area, 0..15

    bool Activated() const { return m_Activated; }
    void SetActivated(bool activated);
    float CostOverride() const { return m_CostOverride; }
    void SetCostOverride(float cost);
    bool BiDirectional() const { return m_BiDirectional; }
    int Area() const { return m_Area; }
    // Activated, and the component enabled on an active object: agents may use the link.
    bool IsUsable() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
