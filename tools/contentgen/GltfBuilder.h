#pragma once
// Collects a model's nodes, meshes, skin, material and clips and writes them as one binary glTF 2.0
// file (.glb: the JSON chunk and one binary buffer). Clip events and wrap modes go into each
// animation's "extras" (see README.md).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/contentgen/Clip.h"
#include "tools/contentgen/MeshBuilder.h"
#include "tools/contentgen/Vec3.h"

namespace contentgen {

class GltfBuilder {
public:
    GltfBuilder();
    ~GltfBuilder();

    // Node names are unique within a model. `parent` -1 makes a scene root.
    int AddNode(const std::string& name, int parent, const Vec3& translation = {},
                const Vec3& scale = {1.f, 1.f, 1.f});
    int FindNode(const std::string& name) const;
    const Vec3& NodeTranslation(int node) const { return m_nodes[static_cast<size_t>(node)].translation; }

    // One material: base colour white (the vertex colours carry the colours), rough, not metallic.
    int AddMaterial(const std::string& name, float roughness = 0.9f, float metallic = 0.f);
    // A mesh of one triangle primitive; `skinned` adds JOINTS_0 and WEIGHTS_0.
    int AddMesh(const std::string& name, const MeshData& mesh, int material, bool skinned);
    void SetMesh(int node, int mesh, int skin = -1);
    // Inverse bind matrices from the joints' model-space rest positions (rest rotations are
    // identities and rest scales are taken as 1).
    int AddSkin(const std::string& name, const std::vector<int>& jointNodes,
                const std::vector<Vec3>& restPositions, int skeletonRoot);

    // Body clips key the rotation of every node of `bodyNodes` and the translation of `rootNode`
    // (its rest translation plus the pose's offset × `scale`); other clips key only the rotations
    // and scales their poses name.
    void AddAnimation(const Clip& clip, const std::vector<int>& bodyNodes, int rootNode, float scale);

    std::vector<uint8_t> ToGlb() const;

private:
    struct Node {
        std::string name;
        int parent = -1;
        Vec3 translation;
        Vec3 scale{1.f, 1.f, 1.f};
        int mesh = -1;
        int skin = -1;
    };

    // Appends bytes (padded to 4) and returns the bufferView index.
    int AddView(const void* data, size_t bytes, int target);
    int AddAccessor(int view, size_t byteOffset, int componentType, size_t count, const char* type);

    std::vector<Node> m_nodes;
    std::map<std::string, int> m_nodeByName;
    struct Arrays;  // the JSON arrays of meshes, materials, skins, accessors, views, animations
    std::unique_ptr<Arrays> m_json;
    std::vector<uint8_t> m_binary;
};

}  // namespace contentgen
