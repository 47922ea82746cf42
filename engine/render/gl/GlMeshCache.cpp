/*
 * Keeps vertex and index buffers for meshes and refreshes them when a mesh has changed. Prepare
 * compares the entry with the mesh and then does nothing, sends one range of vertices again, or
 * uploads everything; both upload paths go through Pack, which leaves its result in a shared
 * scratch buffer. PrepareSkinned builds on Prepare and adds positions and normals blended on the
 * CPU, written to one stream buffer that all skinned meshes share. Prune deletes entries that have
 * not been asked for lately.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlShaderProgram.h"

namespace engine {

namespace {

// The layout of one vertex in the buffer: 14 floats make 56 bytes and the colour 4 more, 60 in
// all. BindStatic takes its offsets from here and Pack fills it, so a new field needs a change in
// both.
struct PackedVertex {
    float position[3];
    float normal[3];
    float tangent[4];
    float uv0[2];
    float uv1[2];
    uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 60, "the vertex layout below assumes no padding");

// With a buffer bound, OpenGL reads the pointer argument as a byte offset into that buffer.
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

GLenum ModeOf(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Triangles: return GL_TRIANGLES;
        case MeshTopology::Lines: return GL_LINES;
        case MeshTopology::LineStrip: return GL_LINE_STRIP;
        case MeshTopology::Points: return GL_POINTS;
    }
    return GL_TRIANGLES;
}

// Points attributes 2..5 (and 0..1 unless `skipPositionNormal`) at the static vertex buffer.
void BindStatic(GLuint vertices, bool skipPositionNormal) {
    // The vertex array being set up must already be bound. glVertexAttribPointer records the
    // buffer bound to GL_ARRAY_BUFFER at the time of the call, so this bind has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    const GLsizei stride = sizeof(PackedVertex);
    if (!skipPositionNormal) {
        glEnableVertexAttribArray(GlShaderProgram::kPosition);
        glVertexAttribPointer(GlShaderProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(GlShaderProgram::kNormal);
        glVertexAttribPointer(GlShaderProgram::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, normal)));
    }
    glEnableVertexAttribArray(GlShaderProgram::kTangent);
    glVertexAttribPointer(GlShaderProgram::kTangent, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, tangent)));
    glEnableVertexAttribArray(GlShaderProgram::kTexCoord0);
    glVertexAttribPointer(GlShaderProgram::kTexCoord0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, uv0)));
    glEnableVertexAttribArray(GlShaderProgram::kTexCoord1);
    glVertexAttribPointer(GlShaderProgram::kTexCoord1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, uv1)));
    glEnableVertexAttribArray(GlShaderProgram::kColor);
    // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(GlShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(PackedVertex, color)));
}

}  // namespace

GlMeshCache::GlMeshCache() { glGenBuffers(1, &m_skinStream); }

// Deletes OpenGL objects, so the context must still be current here.
GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : m_entries) Destroy(entry);
    glDeleteBuffers(1, &m_skinStream);
}

// Resetting the entry returns its names to 0, which Prepare takes as not uploaded. The shared skin
// stream belongs to the cache and is not touched.
void GlMeshCache::Destroy(Entry& entry) {
    if (entry.vertexArray != 0) glDeleteVertexArrays(1, &entry.vertexArray);
    if (entry.skinnedArray != 0) glDeleteVertexArrays(1, &entry.skinnedArray);
    if (entry.vertices != 0) glDeleteBuffers(1, &entry.vertices);
    if (entry.indices != 0) glDeleteBuffers(1, &entry.indices);
    entry = Entry{};
}

// Needs first <= end and end within the mesh's vertices. The scratch is sized to exactly this
// range because the callers use its size as the upload's byte count: vertices 10 to 14 give 4 * 60
// = 240 bytes, with vertex 10 at the start.
void GlMeshCache::Pack(const Mesh& mesh, size_t first, size_t end) {
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& tangents = mesh.Tangents();
    const auto& uv0 = mesh.Uv();
    const auto& uv1 = mesh.Uv2();
    const auto& colors = mesh.Colors32();
    m_scratch.resize((end - first) * sizeof(PackedVertex));
    auto* out = reinterpret_cast<PackedVertex*>(m_scratch.data());
    for (size_t i = first; i < end; ++i) {
        PackedVertex& v = out[i - first];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        // Each optional array is tested per vertex, so one that is missing or too short falls back
        // to neutral values instead of being read past its end.
        const Vector3 normal = i < normals.size() ? normals[i] : Vector3(0.f, 0.f, -1.f);
        v.normal[0] = normal.x;
        v.normal[1] = normal.y;
        v.normal[2] = normal.z;
        const Vector4 tangent = i < tangents.size() ? tangents[i] : Vector4(1.f, 0.f, 0.f, 1.f);
        v.tangent[0] = tangent.x;
        v.tangent[1] = tangent.y;
        v.tangent[2] = tangent.z;
        v.tangent[3] = tangent.w;
        v.uv0[0] = i < uv0.size() ? uv0[i].x : 0.f;
        v.uv0[1] = i < uv0.size() ? uv0[i].y : 0.f;
        v.uv1[0] = i < uv1.size() ? uv1[i].x : 0.f;
        v.uv1[1] = i < uv1.size() ? uv1[i].y : 0.f;
        const Color32 c = i < colors.size() ? colors[i] : Color32(255, 255, 255, 255);
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
    }
}

void GlMeshCache::UploadWritten(const Mesh& mesh, Entry& e, int first, int end) {
    if (end > first) {
        Pack(mesh, static_cast<size_t>(first), static_cast<size_t>(end));
        glBindBuffer(GL_ARRAY_BUFFER, e.vertices);
        // The range goes back to its own place in the existing store: first = 10 writes from byte
        // 600. Indices and submeshes are not sent, so this serves only changes to vertex values.
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(static_cast<size_t>(first) * sizeof(PackedVertex)),
                        static_cast<GLsizeiptr>(m_scratch.size()), m_scratch.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    e.version = mesh.Version();
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const size_t n = static_cast<size_t>(mesh.VertexCount());
    const auto& positions = mesh.Vertices();
    Pack(mesh, 0, n);
    m_indexScratch.clear();
    e.submeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const std::vector<int>& indices = mesh.GetIndices(s);
        Range range;
        // Taken before this submesh's indices are appended, so it is where they start: submeshes
        // of 6 and 3 indices begin at bytes 0 and 24.
        range.byteOffset = m_indexScratch.size() * sizeof(uint32_t);
        range.count = static_cast<int>(indices.size());
        range.mode = ModeOf(mesh.GetTopology(s));
        for (int index : indices) m_indexScratch.push_back(static_cast<uint32_t>(index));
        e.submeshes.push_back(range);
    }

    // Names are made once and kept by later uploads. The vertex arrays refer to the buffers by
    // name, so new data can replace the old without setting up the attributes again.
    if (e.vertexArray == 0) {
        glGenVertexArrays(1, &e.vertexArray);
        glGenBuffers(1, &e.vertices);
        glGenBuffers(1, &e.indices);
        glBindVertexArray(e.vertexArray);
        BindStatic(e.vertices, false);
        // The index buffer binding is stored in the vertex array, so it must be made while that
        // array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
        glBindVertexArray(0);
    }
    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, e.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_scratch.size()), m_scratch.data(), usage);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Binding the vertex array makes GL_ELEMENT_ARRAY_BUFFER mean this entry's index buffer for
    // the upload below.
    glBindVertexArray(e.vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indexScratch.size() * sizeof(uint32_t)),
                 m_indexScratch.data(), usage);
    glBindVertexArray(0);
    e.version = mesh.Version();
    // Kept for comparison in Prepare and never read through, since the mesh may have released that
    // memory by then.
    e.source = positions.data();
    e.vertexCount = static_cast<int>(n);
}

// The returned pointer stays valid while other meshes are added, because unordered_map does not
// move its elements, but not after Prune has erased the entry.
const GlMeshCache::Entry* GlMeshCache::Prepare(const Mesh& mesh, int frame) {
    if (!mesh.IsConsistent()) return nullptr;
    Entry& e = m_entries[&mesh];
    e.lastFrame = frame;
    // A different array address or vertex count means the store no longer fits the mesh, so
    // versions are compared only when both agree.
    if (e.vertexArray == 0 || e.source != mesh.Vertices().data() || e.vertexCount != mesh.VertexCount()) {
        Upload(mesh, e);
    } else if (e.version != mesh.Version()) {
        // Only some vertices written in place since the upload: those go up again.
        int first = 0, end = 0;
        if (mesh.WrittenSince(e.version, first, end)) {
            UploadWritten(mesh, e, first, end);
        } else {
            Upload(mesh, e);
        }
    }
    return &e;
}

// The stream buffer holds one mesh at a time: draw the returned entry before preparing the next
// skinned mesh, which overwrites it.
const GlMeshCache::Entry* GlMeshCache::PrepareSkinned(const Mesh& mesh, const std::vector<Matrix4x4>& skin, int frame) {
    const Entry* prepared = Prepare(mesh, frame);
    if (prepared == nullptr) return nullptr;
    Entry& e = m_entries[&mesh];
    if (e.skinnedArray == 0) {
        glGenVertexArrays(1, &e.skinnedArray);
        glBindVertexArray(e.skinnedArray);
        // Positions and normals are skipped here because they come from the stream buffer, as six
        // floats per vertex; the other attributes still come from the mesh's own buffer.
        BindStatic(e.vertices, true);
        glBindBuffer(GL_ARRAY_BUFFER, m_skinStream);
        const GLsizei stride = 6 * sizeof(float);
        glEnableVertexAttribArray(GlShaderProgram::kPosition);
        glVertexAttribPointer(GlShaderProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
        glEnableVertexAttribArray(GlShaderProgram::kNormal);
        glVertexAttribPointer(GlShaderProgram::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
        glBindVertexArray(0);
    }
    Skin(mesh, skin, m_skinPositions, m_skinNormals);
    const size_t n = m_skinPositions.size();
    m_skinInterleaved.resize(n * 6);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 normal = i < m_skinNormals.size() ? m_skinNormals[i] : Vector3(0.f, 0.f, -1.f);
        float* v = &m_skinInterleaved[i * 6];
        v[0] = m_skinPositions[i].x;
        v[1] = m_skinPositions[i].y;
        v[2] = m_skinPositions[i].z;
        v[3] = normal.x;
        v[4] = normal.y;
        v[5] = normal.z;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_skinStream);
    // A fresh store each draw: the driver need not wait for the previous draw reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_skinInterleaved.size() * sizeof(float)),
                 m_skinInterleaved.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return &e;
}

void GlMeshCache::Skin(const Mesh& mesh, const std::vector<Matrix4x4>& skin, std::vector<Vector3>& positions,
                       std::vector<Vector3>& normals) {
    const auto& source = mesh.Vertices();
    const auto& sourceNormals = mesh.Normals();
    const auto& weights = mesh.BoneWeights();
    const size_t n = source.size();
    positions.resize(n);
    // Normals are skinned for the whole mesh or not at all: a count that differs from the vertex
    // count gives an empty result.
    normals.resize(sourceNormals.size() == n ? n : 0);
    const int bones = static_cast<int>(skin.size());
    for (size_t i = 0; i < n; ++i) {
        // Vertices beyond the end of the weights keep their unskinned place.
        if (i >= weights.size()) {
            positions[i] = source[i];
            if (!normals.empty()) normals[i] = sourceNormals[i];
            continue;
        }
        const BoneWeight& w = weights[i];
        Matrix4x4 m = Matrix4x4::Zero();
        for (int k = 0; k < 4; ++k) {
            const float weight = w.weight[static_cast<size_t>(k)];
            if (weight == 0.f) continue;
            const int bone = w.boneIndex[static_cast<size_t>(k)];
            const Matrix4x4& b = bone >= 0 && bone < bones ? skin[static_cast<size_t>(bone)] : Matrix4x4::Identity();
            // Adds up the matrices first and transforms once. Weights 0.75 and 0.25 on bones moved
            // by 4 and 0 along x give a shift of 3.
            for (int j = 0; j < 16; ++j) m.m[j] += b.m[j] * weight;
        }
        const Vector3 p = source[i];
        positions[i] = Vector3(m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12],
                               m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
                               m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]);
        if (!normals.empty()) {
            const Vector3 q = sourceNormals[i];
            // Leaves out elements 12 to 14, the translation, since a normal is a direction.
            const Vector3 r(m.m[0] * q.x + m.m[4] * q.y + m.m[8] * q.z, m.m[1] * q.x + m.m[5] * q.y + m.m[9] * q.z,
                            m.m[2] * q.x + m.m[6] * q.y + m.m[10] * q.z);
            const float length = r.Magnitude();
            // A blend can cancel a normal to almost nothing; the source normal is then kept
            // instead of dividing by about zero.
            normals[i] = length > 1e-12f ? r / length : q;
        }
    }
}

void GlMeshCache::Prune(int frame, int idleFrames) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // With idleFrames 60, an entry last used in frame 100 goes in frame 161. The second test
        // drops entries from a higher frame number, as after the counter has started again.
        if (frame - it->second.lastFrame > idleFrames || frame < it->second.lastFrame) {
            Destroy(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
