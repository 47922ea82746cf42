#pragma once
// Marks level geometry that NavMesh::BuildFromScene puts into the navigation mesh: a box centred on
// m_Center, or an explicit triangle list, both in the object's local space (they follow its
// transform at build time; moving the object later changes nothing until the next build).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshBuilder;

class NavMeshSurfaceSource : public Component {
public:
    enum class Shape {
        Box = 0,   // m_Center, m_Size
        Mesh = 1,  // m_Vertices, m_Indices
    };

    // ----- Level data -----
    Shape m_Shape = Shape::Box;
    Vector3 m_Center;                 // local, metres
    Vector3 m_Size = Vector3::One();  // local, full edge lengths in metres
    std::vector<Vector3> m_Vertices;  // local, for Shape::Mesh
    std::vector<int> m_Indices;       // three per triangle, clockwise seen from the walkable side
    int m_Area = 0;                   // navigation area, 0..15 (NavMesh::GetAreaFromName)

    // Adds this source's geometry, in world space, named after the object.
    void AppendTo(NavMeshBuilder& builder) const;

    void Awake() override;
};

}  // namespace engine
