#pragma once
// The GPU copies of meshes: one interleaved vertex buffer, one index buffer holding every submesh,
// and a vertex array per mesh, uploaded again when Mesh::Version() moves (only the vertices written in place, when that is all that changed). Skinned draws blend the
// bones on the CPU (Skin) into one shared streaming buffer that a second vertex array of the mesh
// reads positions and normals from. Needs a current OpenGL 3.3 context; main thread only.
//
// Arrays a mesh lacks get neutral values: normal (0, 0, -1) (facing a camera that looks along +Z),
// tangent (1, 0, 0, 1), texture coordinates 0, colour opaque white.
//
// Entries are keyed by the mesh's address and also remember the vertex buffer they were made from,
// so a later mesh at a reused address is uploaded anew; entries not used for `idleFrames` frames
// are dropped (Prune).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class GlMeshCache {
public:
    struct Range {
        uintptr_t byteOffset = 0;  // into the index buffer (32-bit indices)
        int count = 0;
        unsigned mode = 0;         // GL primitive
    };
    struct Entry {
        unsigned vertexArray = 0;
        unsigned skinnedArray = 0;  // made on the first skinned draw
        unsigned vertices = 0;
        unsigned indices = 0;
        std::vector<Range> submeshes;
        uint64_t version = 0;
        const void* source = nullptr;
        int vertexCount = 0;
        int lastFrame = 0;
    };

    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The uploaded mesh (made or refreshed now when needed); null for an inconsistent mesh.
    const Entry* Prepare(const Mesh& mesh, int frame);
    // Prepare, then the skinned positions and normals into the streaming buffer; the returned
    // entry's skinnedArray draws them.
    const Entry* PrepareSkinned(const Mesh& mesh, const std::vector<Matrix4x4>& skin, int frame);
    void Prune(int frame, int idleFrames);
    int EntryCount() const { return static_cast<int>(m_entries.size()); }

    // Linear blend skinning: each vertex by the weighted sum of its bones' matrices (a bone index
    // outside `skin` counts as the identity; weights are used as given). Normals are renormalised;
    // a mesh without normals gives none. Output vectors are reused (no allocation once grown).
    static void Skin(const Mesh& mesh, const std::vector<Matrix4x4>& skin, std::vector<Vector3>& positions,
                     std::vector<Vector3>& normals);

private:
    void Upload(const Mesh& mesh, Entry& entry);
    // The vertices [first, end) written in place since the entry's upload (Mesh::WrittenSince).
    void UploadWritten(const Mesh& mesh, Entry& entry, int first, int end);
    // Interleaves the mesh's vertices [first, end) into m_scratch.
    void Pack(const Mesh& mesh, size_t first, size_t end);
    static void Destroy(Entry& entry);

    std::unordered_map<const Mesh*, Entry> m_entries;
    unsigned m_skinStream = 0;
    std::vector<Vector3> m_skinPositions, m_skinNormals;
    std::vector<float> m_skinInterleaved;
    std::vector<unsigned char> m_scratch;
    std::vector<uint32_t> m_indexScratch;
};

}  // namespace engine
