#pragma once
// An oriented box: a centre, three unit axes and the half sizes along them.

#include <array>

#include "game/combat/Shape.h"

namespace game {

class ShapeBox : public Shape {
public:
    ShapeBox() = default;
    explicit ShapeBox(Vector3 Extents) : m_Extents(Extents) {}

    // The slab method. `Direction` need not be of unit length; the cast has no end along it. A
    // direction parallel to a pair of faces gives an infinite reciprocal on purpose: an origin
    // strictly between those faces leaves that axis unconstrained, one outside them misses.
    int RayCast(Vector3 Origin, Vector3 Direction, HitInfo* Hits) override;
    // The frame's columns are normalised, so a scaled bone turns the box without shearing the
    // contacts; the caller scales the extents (SetExtents) by the bone's scale.
    void SetFrame(const Matrix4x4& Frame) override;
    void SetPos(Vector3 Pos) override { m_Center = Pos; }
    void SetRot(Quaternion Rot) override;
    // The ray cast of the box grown by `Radius`, each contact snapped back onto this box; fails
    // (returns 0) when a contact near an edge or corner lies more than 1.3 x Radius off the box.
    int SphereCast(Vector3 Origin, Vector3 Direction, float Radius, HitInfo* Hits) override;

    void SetExtents(Vector3 Extents) { m_Extents = Extents; }
    // Moves the contact onto the box with the box's normal there; false when the point lies inside
    // the box or would move further than `MaxSnapDist` (metres).
    bool SnapToBox(HitInfo& Hit, float MaxSnapDist) const;

    // Face normals +X, -X, +Y, -Y, +Z, -Z of the box's frame: index 2k is axis k, 2k+1 its negation.
    std::array<Vector3, 6> m_Axis{};
    Vector3 m_Center;   // world
    Vector3 m_Extents;  // half sizes, metres
};

}  // namespace game
