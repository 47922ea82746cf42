/*
 * Turns each box into 24 vertices and 36 indices, appended to one growing mesh. Adding a box first
 * settles its origin and joint, then shapes the corners and passes on six faces of four corners
 * each. Every face gets one normal, and its vertex arrays are filled in step, so that an index
 * means the same vertex in each of them.
 */
#include "tools/contentgen/MeshBuilder.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "tools/contentgen/Skeleton.h"

namespace contentgen {

namespace {}  // namespace

// Only the skeleton's address is kept, so it must outlive the builder. The map needs an entry for
// each bone that a box names.
MeshBuilder::MeshBuilder(const Skeleton& skeleton, std::vector<int> jointOf)
    : m_skeleton(&skeleton), m_jointOf(std::move(jointOf)) {}

void MeshBuilder::Add(const Box& box) {
    Vec3 origin;
    uint8_t joint = 0;
    if (m_skeleton) {
        const int bone = m_skeleton->Find(box.bone);
        // A negative map entry means the bone has no skin joint to follow. The throw comes before
        // any vertex is written.
        if (bone < 0 || m_jointOf[static_cast<size_t>(bone)] < 0)
            throw std::invalid_argument("MeshBuilder::Add(): no joint '" + box.bone + "'");
        origin = m_skeleton->RestPosition(bone);
        joint = static_cast<uint8_t>(m_jointOf[static_cast<size_t>(bone)]);
    }
    const Vec3 c = origin + box.centre;
    const Vec3 h = box.size * 0.5f;
    // Corner (sx, sy, sz) with each sign -1 or +1; the top and front faces are scaled.
    auto corner = [&](float sx, float sy, float sz) {
        float x = sx * h.x;
        float y = sy * h.y;
        float z = sz * h.z;
        // A corner both on top and in front takes both scales: half-width 0.1 with 0.5 and 0.3
        // gives 0.015.
        if (sy > 0.f) {
            x *= box.topScale;
            z *= box.topScale;
        }
        if (sz > 0.f) {
            x *= box.frontScale;
            y *= box.frontScale;
        }
        return Vec3{c.x + x, c.y + y, c.z + z};
    };
    // Faces wound counter-clockwise seen from outside.
    const float faces[6][4][3] = {
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},      // +X
        {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},  // -X
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},      // +Y
        {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},  // -Y
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},      // +Z
        {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},  // -Z
    };
    for (const auto& face : faces) {
        Vec3 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = corner(face[i][0], face[i][1], face[i][2]);
        AddFace(corners, box.colour, joint);
    }
}

void MeshBuilder::AddFace(const Vec3 (&corners)[4], const Colour& colour, uint8_t joint) {
    // Sums the normals of both triangles, because a box tapered at top and front can have faces
    // that are not flat.
    const Vec3 normal = Normalised(Cross(corners[1] - corners[0], corners[2] - corners[0]) +
                                   Cross(corners[2] - corners[0], corners[3] - corners[0]));
    const auto base = static_cast<uint16_t>(m_data.VertexCount());
    // Indices are 16-bit; the largest mesh that passes has 65532 vertices.
    if (m_data.VertexCount() + 4 > 65535) throw std::length_error("MeshBuilder::AddFace(): mesh too large");
    for (const Vec3& p : corners) {
        m_data.positions.insert(m_data.positions.end(), {Quantise(p.x), Quantise(p.y), Quantise(p.z)});
        m_data.normals.insert(m_data.normals.end(),
                              {Quantise(normal.x), Quantise(normal.y), Quantise(normal.z)});
        m_data.colours.insert(m_data.colours.end(), {colour.r, colour.g, colour.b, 1.f});
        m_data.joints.insert(m_data.joints.end(), {joint, 0, 0, 0});
        m_data.weights.insert(m_data.weights.end(), {1.f, 0.f, 0.f, 0.f});
    }
    const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (uint16_t i : quad) m_data.indices.push_back(static_cast<uint16_t>(base + i));
}

}  // namespace contentgen
