#pragma once
// Builds flat-shaded low-poly meshes out of (tapered) boxes, each box bound wholly to one bone or
// node: every face has its own four vertices with the face normal and the box's colour.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/Vec3.h"

namespace contentgen {

class Skeleton;

struct Colour {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
};

struct Box {
    std::string bone;  // the bone it moves with; its centre is relative to that bone's rest origin
    Vec3 centre;       // metres
    Vec3 size;         // metres, full extents along x, y, z
    Colour colour;
    float topScale = 1.f;    // the +Y face's x and z extents are multiplied by this (tapered limbs)
    float frontScale = 1.f;  // the +Z face's x and y extents are multiplied by this (wedges, muzzles)
};

struct MeshData {
    std::vector<float> positions;  // xyz per vertex, model space at rest
    std::vector<float> normals;    // xyz
    std::vector<float> colours;    // rgba
    std::vector<uint8_t> joints;   // 4 per vertex; only the first is used, weight 1
    std::vector<float> weights;    // 4 per vertex
    std::vector<uint16_t> indices;

    size_t VertexCount() const { return positions.size() / 3; }
};

class MeshBuilder {
public:
    // `skeleton` places each box at its bone's rest position and gives its joint index; `jointOf`
    // maps skeleton indices to skin joint indices (skin joints skip anchors).
    MeshBuilder(const Skeleton& skeleton, std::vector<int> jointOf);
    // Without a skeleton: boxes are placed where they say, relative to the node they are added for.
    MeshBuilder() = default;

    void Add(const Box& box);
    const MeshData& Data() const { return m_data; }

private:
    void AddFace(const Vec3 (&corners)[4], const Colour& colour, uint8_t joint);

    const Skeleton* m_skeleton = nullptr;
    std::vector<int> m_jointOf;
    MeshData m_data;
};

}  // namespace contentgen
