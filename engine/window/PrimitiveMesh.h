#pragma once
// Builds a simple mesh for the MeshFilter on its object (added when missing) on Awake, so scene
// files can show geometry without a mesh file: a quad in the object's XY plane facing -Z (towards
// a camera looking along +Z), or a box. Every vertex has the colour m_Color, so vertex-colour
// shaders ("Sprites/Default", "UI/Default") show it as given; normals point out of each face and
// texture coordinates run 0..1 across each face. Data fields: m_Shape ("Quad" or "Cube"), m_Size
// (full edge lengths in local units; a quad uses x and y), m_Color.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

enum class PrimitiveShape { Quad, Cube };

class PrimitiveMesh final : public Component {
public:
    PrimitiveShape Shape() const { return m_shape; }
    void SetShape(PrimitiveShape shape) { m_shape = shape; }
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size) { m_size = size; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    // A new mesh of the shape (named "Quad" or "Cube").
    static std::shared_ptr<Mesh> Build(PrimitiveShape shape, Vector3 size, Color color);
    // Builds the mesh now and hands it to the MeshFilter (Awake does this).
    void Rebuild();

    void Awake() override { Rebuild(); }

private:
    // The class's data fields by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    PrimitiveShape m_shape = PrimitiveShape::Quad;
    Vector3 m_size{1.f, 1.f, 1.f};
    Color m_color = Color::White();
};

}  // namespace engine
