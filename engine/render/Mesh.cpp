/*
 * Stores mesh geometry, fills it from JSON documents, and tracks its changes so a renderer can
 * tell what to upload again. The loader checks the whole document first, then builds the mesh
 * through the same public setters that game code uses. Those setters measure against the current
 * positions, so positions go in first, then the other per-vertex arrays and the indices. Whole
 * replacements and in-place writes both advance one version counter, but only in-place writes
 * leave a record of the range they touched. Bounds and the cached consistency result are kept in
 * step with that counter.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderJson.h"

namespace engine {

namespace {

// Small fixed meshes of the content, "Resources/<path>.mesh.json":
//   { "name": "Quad",                          default: the file's name
//     "vertices": [[x, y, z], ...],
//     "uv": [[u, v], ...], "uv2": [[u, v], ...],   optional, as many as the vertices
//     "triangles": [0, 1, 2, ...] }            three indices a triangle, inside the vertices
// A damaged file logs one error naming it and gives no mesh.
std::shared_ptr<Resource> MeshFromJson(std::string_view path, const std::string& bytes) {
    const std::string where = "Resources/" + std::string(path) + ".mesh.json";
    const auto fail = [&](const std::string& what) {
        PlatformLog::Error("Mesh ... " + where + ": " + what + "; the mesh is not loaded");
        return std::shared_ptr<Resource>();
    };
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Parse(bytes, doc, error)) return fail(error);
    if (!doc.is_object()) return fail("expected an object with \"vertices\" and \"triangles\"");
    // Flattens an array of points into one float list, so three positions become nine floats. A
    // missing key counts as success and leaves the list empty, which is how the optional arrays
    // are told from malformed ones.
    const auto points = [&](const char* key, size_t width, std::vector<float>& out) {
        const auto it = doc.find(key);
        if (it == doc.end()) return true;
        if (!it->is_array()) return false;
        for (const nlohmann::json& p : *it) {
            // Sized for the widest point read here, three floats; a two-float read leaves the last
            // one unused.
            float v[3] = {0.f, 0.f, 0.f};
            if (!RenderJson::ReadFloats(p, width, width, v)) return false;
            out.insert(out.end(), v, v + width);
        }
        return true;
    };
    std::vector<float> vertices, uv, uv2;
    if (!points("vertices", 3, vertices)) return fail("\"vertices\" must be an array of [x, y, z]");
    if (!points("uv", 2, uv)) return fail("\"uv\" must be an array of [u, v]");
    if (!points("uv2", 2, uv2)) return fail("\"uv2\" must be an array of [u, v]");
    // Without "vertices" the count is 0, so any triangle index below is refused and only an empty
    // triangle list passes.
    const size_t count = vertices.size() / 3;
    // Compares entries, not floats: four vertices need eight uv floats, since 8 / 2 = 4.
    if ((!uv.empty() && uv.size() / 2 != count) || (!uv2.empty() && uv2.size() / 2 != count))
        return fail("\"uv\" and \"uv2\" need one entry per vertex");
    std::vector<int> triangles;
    const auto tris = doc.find("triangles");
    if (tris == doc.end() || !tris->is_array() || tris->size() % 3 != 0)
        return fail("\"triangles\" must be an array of vertex indices, three a triangle");
    for (const nlohmann::json& index : *tris) {
        // The integer test comes first, so 1.5 or a string is refused before get converts it. The
        // range is compared in 64 bits, so a huge index cannot wrap into a valid int before the
        // check.
        if (!index.is_number_integer() || index.get<int64_t>() < 0 || index.get<int64_t>() >= static_cast<int64_t>(count))
            return fail("triangle index " + JsonFile::Excerpt(index) + " is not a vertex index");
        triangles.push_back(index.get<int>());
    }
    // Takes the part after the last slash: "Shapes/Quad" gives "Quad", and a path without a slash
    // is used whole.
    std::string name = std::string(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    if (const auto it = doc.find("name"); it != doc.end() && it->is_string()) name = it->get<std::string>();
    auto mesh = Mesh::Create(name);
    std::vector<Vector3> v3;
    for (size_t i = 0; i < count; ++i) v3.emplace_back(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]);
    // Must precede the uv and triangle calls, which are checked against the number of positions
    // the mesh holds at that moment.
    mesh->SetVertices(std::move(v3));
    const auto toVec2 = [](const std::vector<float>& in) {
        std::vector<Vector2> out;
        for (size_t i = 0; i + 1 < in.size(); i += 2) out.emplace_back(in[i], in[i + 1]);
        return out;
    };
    if (!uv.empty()) mesh->SetUv(toVec2(uv));
    if (!uv2.empty()) mesh->SetUv2(toVec2(uv2));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Registers the loader as a side effect of initialising this constant; the value itself carries no
// information.
const bool s_loader = [] {
    Resources::RegisterLoader(ResourceLoader{".mesh.json", &MeshFromJson});
    return true;
}();

}  // namespace

// The version counters, write ring and spare index lists are left out on purpose and start from
// their defaults. The copy therefore begins at version 1 with no recorded writes, and its first
// IsConsistent() call does the full check.
Mesh::Mesh(const Mesh& other)
    : Resource(),  // a copy is not the loaded file: no resource path
      m_name(other.m_name),
      m_vertices(other.m_vertices),
      m_normals(other.m_normals),
      m_tangents(other.m_tangents),
      m_uv(other.m_uv),
      m_uv2(other.m_uv2),
      m_colors(other.m_colors),
      m_boneWeights(other.m_boneWeights),
      m_bindposes(other.m_bindposes),
      m_submeshes(other.m_submeshes),
      m_bounds(other.m_bounds),
      m_dynamic(other.m_dynamic) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->m_name = std::move(name);
    return mesh;
}

// Shared path of the per-vertex setters except the positions. An empty array is accepted at any
// vertex count and removes that attribute; a wrong length leaves both the old array and the
// version as they were.
template <class T>
void Mesh::SetArray(std::vector<T>& target, std::vector<T> values, const char* what) {
    if (!values.empty() && values.size() != m_vertices.size()) {
        PlatformLog::Error(std::string("Mesh::Set") + what + "() ... mesh '" + m_name + "' has " +
                           std::to_string(m_vertices.size()) + " vertices; " + std::to_string(values.size()) +
                           " values given (set the vertices first, then arrays of the same length)");
        return;
    }
    target = std::move(values);
    Changed();
}

// Other per-vertex arrays and the indices stay as they are. If the new length differs, the mesh
// can be inconsistent until they are replaced too, and IsConsistent() reports that.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) { SetArray(m_normals, std::move(normals), "Normals"); }
void Mesh::SetTangents(std::vector<Vector4> tangents) { SetArray(m_tangents, std::move(tangents), "Tangents"); }
void Mesh::SetUv(std::vector<Vector2> uv) { SetArray(m_uv, std::move(uv), "Uv"); }
void Mesh::SetUv2(std::vector<Vector2> uv) { SetArray(m_uv2, std::move(uv), "Uv2"); }
void Mesh::SetColors32(std::vector<Color32> colors) { SetArray(m_colors, std::move(colors), "Colors"); }
void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) { SetArray(m_boneWeights, std::move(weights), "BoneWeights"); }

// Only converts to bytes; the length check and the version change happen in SetColors32.
void Mesh::SetColors(const std::vector<Color>& colors) {
    std::vector<Color32> bytes;
    bytes.reserve(colors.size());
    for (const Color& c : colors) bytes.push_back(c.ToColor32());
    SetColors32(std::move(bytes));
}

std::vector<Color> Mesh::Colors() const {
    std::vector<Color> out;
    out.reserve(m_colors.size());
    for (const Color32& c : m_colors) out.push_back(Color(c));
    return out;
}

// Held per bone, so the length is not compared with the vertex count.
void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
    m_bindposes = std::move(bindposes);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    m_submeshes.resize(static_cast<size_t>(std::max(1, count)));
    Changed();
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> out;
    for (const SubMesh& s : m_submeshes)
        if (s.topology == MeshTopology::Triangles) out.insert(out.end(), s.indices.begin(), s.indices.end());
    return out;
}

// All checks run before the first change, so a refused call leaves the submeshes intact. Indices
// are checked against the current positions only, so a later SetVertices with fewer vertices can
// leave them out of range.
bool Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int submesh, bool calculateBounds, bool onlySubmesh) {
    auto fail = [&](const std::string& why) {
        PlatformLog::Error("Mesh::SetIndices() ... mesh '" + m_name + "', submesh " + std::to_string(submesh) + ": " + why +
                           "; the indices were not changed");
        return false;
    };
    if (submesh < 0) return fail("a negative submesh index");
    if (topology == MeshTopology::Triangles && indices.size() % 3 != 0)
        return fail(std::to_string(indices.size()) + " indices are not whole triangles");
    if (topology == MeshTopology::Lines && indices.size() % 2 != 0)
        return fail(std::to_string(indices.size()) + " indices are not whole lines");
    const int count = VertexCount();
    for (int i : indices) {
        if (i < 0 || i >= count)
            return fail("index " + std::to_string(i) + " lies outside the " + std::to_string(count) + " vertices");
    }
    // Drops the other submeshes before the growth step below, which can then add empty ones again
    // if the target is not submesh 0.
    if (onlySubmesh) m_submeshes.resize(1);
    // Setting submesh 3 on a mesh with one submesh grows it to four; submeshes 1 and 2 stay empty
    // triangle lists.
    if (static_cast<size_t>(submesh) >= m_submeshes.size()) m_submeshes.resize(static_cast<size_t>(submesh) + 1);
    m_submeshes[static_cast<size_t>(submesh)].indices = std::move(indices);
    m_submeshes[static_cast<size_t>(submesh)].topology = topology;
    if (calculateBounds) RecalculateBounds();
    Changed();
    return true;
}

bool Mesh::SwapTriangleArrays(std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color32>& colors,
                              std::vector<std::vector<int>>& triangles) {
    auto fail = [&](const std::string& why) {
        PlatformLog::Error("Mesh::SwapTriangleArrays() ... mesh '" + m_name + "': " + why + "; the mesh was not changed");
        return false;
    };
    // Lengths and indices are checked against the incoming vertices, not the ones held now,
    // because both are exchanged together. Normals, tangents, second uvs and bone weights are not
    // part of the exchange and keep their old lengths.
    const size_t count = vertices.size();
    if (!uv.empty() && uv.size() != count) return fail("the texture coordinates do not match the vertices");
    if (!colors.empty() && colors.size() != count) return fail("the colours do not match the vertices");
    for (const std::vector<int>& list : triangles) {
        if (list.size() % 3 != 0) return fail(std::to_string(list.size()) + " indices are not whole triangles");
        for (int i : list)
            if (i < 0 || static_cast<size_t>(i) >= count)
                return fail("index " + std::to_string(i) + " lies outside the " + std::to_string(count) + " vertices");
    }
    m_vertices.swap(vertices);
    m_uv.swap(uv);
    m_colors.swap(colors);
    const size_t submeshes = std::max<size_t>(1, triangles.size());
    // Going from three submeshes to one parks two index lists here; going back to three takes both
    // out again, so their memory is reused.
    while (m_submeshes.size() > submeshes) {
        m_spareIndices.push_back(std::move(m_submeshes.back().indices));
        m_submeshes.pop_back();
    }
    while (m_submeshes.size() < submeshes) {
        m_submeshes.emplace_back();
        if (!m_spareIndices.empty()) {
            m_submeshes.back().indices = std::move(m_spareIndices.back());
            m_spareIndices.pop_back();
        }
    }
    for (size_t i = 0; i < m_submeshes.size(); ++i) {
        if (i < triangles.size()) {
            // The caller receives the list this submesh held, old contents included, so it must be
            // cleared before being refilled.
            m_submeshes[i].indices.swap(triangles[i]);
        } else {
            // Reached only when the caller passes no lists at all: the one submesh that must
            // remain is emptied.
            m_submeshes[i].indices.clear();
        }
        m_submeshes[i].topology = MeshTopology::Triangles;
    }
    RecalculateBounds();
    Changed();
    return true;
}

const std::vector<int>& Mesh::GetIndices(int submesh) const {
    // Static, so the reference returned for a missing submesh stays valid after the call.
    static const std::vector<int> none;
    if (submesh < 0 || submesh >= SubMeshCount()) return none;
    return m_submeshes[static_cast<size_t>(submesh)].indices;
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    // A missing submesh reports Triangles as its topology, passes this test and gets its empty
    // result from GetIndices.
    if (GetTopology(submesh) != MeshTopology::Triangles) return {};
    return GetIndices(submesh);
}

MeshTopology Mesh::GetTopology(int submesh) const {
    if (submesh < 0 || submesh >= SubMeshCount()) return MeshTopology::Triangles;
    return m_submeshes[static_cast<size_t>(submesh)].topology;
}

// Holds only until the next recalculation: SetVertices, SwapTriangleArrays and, by default,
// SetIndices replace these bounds, and Clear resets them.
void Mesh::SetBounds(const Bounds& bounds) {
    m_bounds = bounds;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
    } else {
        // Starts from the first vertex rather than the origin, so a mesh lying away from the
        // origin does not get bounds stretched to include it.
        Vector3 lo = m_vertices.front(), hi = m_vertices.front();
        for (const Vector3& v : m_vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        m_bounds.SetMinMax(lo, hi);
    }
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_vertices.size());
    for (const SubMesh& s : m_submeshes) {
        if (s.topology != MeshTopology::Triangles) continue;
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            const auto a = static_cast<size_t>(s.indices[i]), b = static_cast<size_t>(s.indices[i + 1]),
                       c = static_cast<size_t>(s.indices[i + 2]);
            // Indices may have gone stale since they were set, when the positions were replaced by
            // a shorter array; such triangles add nothing.
            if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
            // Length is twice the area: larger faces weigh more.
            const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            // The sum is per index, so triangles sharing a vertex index are smoothed together,
            // while vertices duplicated at one position keep separate normals.
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals) n = n.Normalized();
    m_normals = std::move(normals);
    Changed();
}

void Mesh::Clear(bool /*keepVertexLayout*/) {
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_uv.clear();
    m_uv2.clear();
    m_colors.clear();
    m_boneWeights.clear();
    // One empty triangle submesh remains, keeping the rule that a mesh has at least one.
    m_submeshes.assign(1, SubMesh{});
    m_bounds = Bounds();
    Changed();
}

bool Mesh::CheckWrite(int start, int count, size_t size, const char* what) const {
    // The sign tests come first because a negative int would turn into a huge size_t. The end is
    // exclusive: with 10 values, start 8 and count 2 fits, count 3 does not.
    if (start >= 0 && count >= 0 && static_cast<size_t>(start) + static_cast<size_t>(count) <= size) return true;
    PlatformLog::Error(std::string("Mesh::Write") + what + "() ... mesh '" + m_name + "': values " +
                       std::to_string(start) + ".." + std::to_string(static_cast<long long>(start) + count) +
                       " do not lie inside its " + std::to_string(size) + " values; nothing written");
    return false;
}

// Counterpart of Changed() for in-place writes: it leaves m_wholeVersion alone, which lets
// WrittenSince look back past this write.
void Mesh::Written(int start, int count) {
    // A write keeps the lengths and the indices: a consistency worked out before still holds.
    const bool checked = m_checkedVersion == m_version;
    ++m_version;
    if (checked) m_checkedVersion = m_version;
    // The ring has 16 slots, so version 20 goes to slot 4 and overwrites the record of version 4.
    m_writes[m_version % kWrites] = Write{m_version, start, start + count};
}

bool Mesh::WriteVertices(int start, const Vector3* values, int count) {
    if (!CheckWrite(start, count, m_vertices.size(), "Vertices")) return false;
    // An empty write returns before Written(), so the version stays and nothing is uploaded again.
    if (count == 0) return true;
    // Widens the current bounds instead of scanning all vertices, so the cost depends on count
    // alone. Moving an outer vertex inwards leaves the bounds larger than needed until
    // RecalculateBounds().
    Vector3 lo = m_bounds.Min(), hi = m_bounds.Max();
    for (int i = 0; i < count; ++i) {
        m_vertices[static_cast<size_t>(start + i)] = values[i];
        lo = Vector3::Min(lo, values[i]);
        hi = Vector3::Max(hi, values[i]);
    }
    m_bounds.SetMinMax(lo, hi);
    Written(start, count);
    return true;
}

bool Mesh::WriteUv(int start, const Vector2* values, int count) {
    // Measured against the uv array itself, so a mesh without uvs refuses any non-empty write;
    // SetUv has to create the array first.
    if (!CheckWrite(start, count, m_uv.size(), "Uv")) return false;
    if (count == 0) return true;
    std::copy(values, values + count, m_uv.begin() + start);
    Written(start, count);
    return true;
}

bool Mesh::WriteColors(int start, const Color* values, int count) {
    if (!CheckWrite(start, count, m_colors.size(), "Colors")) return false;
    if (count == 0) return true;
    for (int i = 0; i < count; ++i) m_colors[static_cast<size_t>(start + i)] = values[i].ToColor32();
    Written(start, count);
    return true;
}

// Merges the recorded ranges into one. Say the last whole change was version 5, then version 6
// wrote [10, 12) and version 7 wrote [40, 41). Asking from 5 gives [10, 41), including untouched
// vertices between; from 6 gives [40, 41); from 4 gives false. The range does not say which array
// was written. Use the outputs only when the result is true.
bool Mesh::WrittenSince(uint64_t version, int& first, int& end) const {
    first = end = 0;
    // Refuses versions this mesh has not reached, those before the last whole change, and those
    // more than 16 writes back, whose records have been overwritten.
    if (version > m_version || version < m_wholeVersion || m_version - version > kWrites) return false;
    bool any = false;
    for (uint64_t v = version + 1; v <= m_version; ++v) {
        const Write& w = m_writes[v % kWrites];
        // The slot must still belong to the version asked for; otherwise the range would come from
        // some other write.
        if (w.version != v) return false;
        first = any ? std::min(first, w.first) : w.first;
        end = any ? std::max(end, w.end) : w.end;
        any = true;
    }
    return true;
}

bool Mesh::IsConsistent() const {
    // The checked version starts at 0 and the mesh at 1, so the first call always computes. Later
    // calls reuse the result until something other than an in-place write changes the mesh.
    if (m_checkedVersion != m_version) {
        m_checkedVersion = m_version;
        m_consistent = CheckConsistency();
    }
    return m_consistent;
}

// Walks every index, hence the caching in IsConsistent(). Bindposes are not compared, as they
// count bones rather than vertices.
bool Mesh::CheckConsistency() const {
    const size_t n = m_vertices.size();
    auto fits = [n](size_t size) { return size == 0 || size == n; };
    if (!fits(m_normals.size()) || !fits(m_tangents.size()) || !fits(m_uv.size()) || !fits(m_uv2.size()) ||
        !fits(m_colors.size()) || !fits(m_boneWeights.size()))
        return false;
    for (const SubMesh& s : m_submeshes)
        for (int i : s.indices)
            if (i < 0 || static_cast<size_t>(i) >= n) return false;
    return true;
}

}  // namespace engine
