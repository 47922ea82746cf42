#pragma once
// A dynamic obstacle (a door, a barricade): a box of m_Size centred on m_Center in the object's
// local space. When carving, and enabled on an active object, it cuts a hole into the navigation
// mesh: the tiles it reaches are built again from the level geometry with the box's outline seen
// from above (its convex hull) removed from every surface on which an agent's body would meet the
// box (surfaces from agentHeight below the box's bottom up to its top); the hole then grows by the
// agent radius, as at any wall. When the obstacle goes, stops carving or moves by more than
// m_CarvingMoveThreshold (metres, or degrees of turn), the tiles are built again. A tile takes
// about a millisecond; agents whose paths crossed a rebuilt tile plan again. A non-carving obstacle
// does nothing (agents do not steer around obstacles).

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshObstacle : public Component {
public:
    // ----- Level data -----
    Vector3 m_Center;                 // local, metres
    Vector3 m_Size = Vector3::One();  // local, full edge lengths in metres
    bool m_Carving = false;
    float m_CarvingMoveThreshold = 0.1f;  // metres (and degrees of turn) before re-carving

    bool Carving() const { return m_Carving; }
    void SetCarving(bool carving);
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 size);

    // The box's corners in world space (corner i: bit 0 = +x, bit 1 = +y, bit 2 = +z).
    void WorldCorners(Vector3 (&corners)[8]) const;
    // Its shape is cut into the installed navigation mesh now.
    bool IsCarvingMesh() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Recarve();

    Vector3 m_carvedPosition;
    Quaternion m_carvedRotation = Quaternion::Identity();
    Vector3 m_carvedScale = Vector3::One();
};

}  // namespace engine
