/*
 * Builds a fixed mesh of straight line strips once, in Awake, and afterwards only feeds values to
 * the material that animates it. BuildEmitPlanes turns the box into pairs of opposite faces,
 * PickLineEnds draws a random point on each face of a pair, and SetupLineSegmentLinear writes the
 * line between them into the vertex arrays. The box, the emit planes and the line count are
 * therefore read at creation, while the noise, colour, width and timing fields are read again
 * every frame.
 */
#include "game/effects/LightningFX.h"

#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

// Neighbouring segments share no vertices, because each vertex carries its own segment's direction
// and number.
constexpr int kVerticesPerSegment = 4;
constexpr int kIndicesPerSegment = 6;
constexpr int kVerticesPerLine = LightningFX::m_MaxLineSegments * kVerticesPerSegment;  // 128
constexpr int kIndicesPerLine = LightningFX::m_MaxLineSegments * kIndicesPerSegment;    // 192
constexpr int kAxisPicks = 9999;  // a line's axis is a whole number below this, modulo the axes

const auto s_type = ComponentType<LightningFX>("LightningFX")
                        .Field("m_Extents", &LightningFX::m_Extents)
                        .Field("m_EmitPlaneX", &LightningFX::m_EmitPlaneX)
                        .Field("m_EmitPlaneY", &LightningFX::m_EmitPlaneY)
                        .Field("m_EmitPlaneZ", &LightningFX::m_EmitPlaneZ)
                        .Field("m_EmitParallelLines", &LightningFX::m_EmitParallelLines)
                        .Field("m_MaxLines", &LightningFX::m_MaxLines)
                        .Field("m_NoiseAmplitudes", &LightningFX::m_NoiseAmplitudes)
                        .Field("m_NoiseFrequencies", &LightningFX::m_NoiseFrequencies)
                        .Field("m_NoiseSpeeds", &LightningFX::m_NoiseSpeeds)
                        .Field("m_Amplitude", &LightningFX::m_Amplitude)
                        .Field("m_DurationOnOff", &LightningFX::m_DurationOnOff)
                        .Field("m_LinesWidth", &LightningFX::m_LinesWidth)
                        .Field("m_InvWaveSpeed", &LightningFX::m_InvWaveSpeed)
                        .Field("m_Color", &LightningFX::m_Color);

}  // namespace

void LightningFX::Awake() {
    std::shared_ptr<Material> shared = Resources::Load<Material>(kMaterialPath);
    if (!shared) {
        Log::Error(E_LogGroup::Quill, "Cannot load lighting bolt material");
        DebugUtils::Assert(false);
    }
    // An own copy lets each object set its values without changing the loaded material that others
    // may use.
    m_Material = Material::CreateCopy(*shared);

    m_MeshFilter = GetComponent<MeshFilter>();
    // Components already on the object are reused; missing ones are added, so level data need not
    // list them.
    if (m_MeshFilter.IsNull()) m_MeshFilter = &Owner().AddComponent<MeshFilter>();
    m_MeshRenderer = GetComponent<MeshRenderer>();
    if (m_MeshRenderer.IsNull()) m_MeshRenderer = &Owner().AddComponent<MeshRenderer>();
    MeshRenderer& renderer = *m_MeshRenderer.Get();
    renderer.SetSharedMaterial(m_Material);
    renderer.SetEnabled(true);
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(false);

    // The order matters: BuildMesh picks its line ends from the planes, and the filter needs the
    // finished mesh.
    BuildEmitPlanes();
    BuildMesh();
    m_MeshFilter.Get()->SetSharedMesh(m_Mesh);
    SetMaterialValues();
}

void LightningFX::OnEnable() {
    if (MeshRenderer* renderer = m_MeshRenderer.Get()) renderer->SetEnabled(true);
}

void LightningFX::OnDisable() {
    if (MeshRenderer* renderer = m_MeshRenderer.Get()) renderer->SetEnabled(false);
}

void LightningFX::LateUpdate() {
    if (m_Material) SetMaterialValues();
}

// Opposite faces sit side by side, at 2k and 2k + 1 for the k-th enabled axis, and PickLineEnds
// relies on that. With only X and Z enabled, Z is axis 1 and takes entries 2 and 3. Three axes
// fill the six entries exactly.
void LightningFX::BuildEmitPlanes() {
    // Half the extents, so that factors from -1 to 1 along U and V cover a whole face: an extent
    // of 3 reaches from -1.5 to 1.5.
    const Vector3 h = m_Extents * 0.5f;
    m_NumEmitPlanes = 0;
    m_NumEmitAxes = 0;
    auto add = [&](Vector3 base, Vector3 u, Vector3 v) {
        m_EmitPlanes[static_cast<size_t>(m_NumEmitPlanes++)] = {base, u, v};
        m_EmitPlanes[static_cast<size_t>(m_NumEmitPlanes++)] = {base * -1.f, u, v};
        ++m_NumEmitAxes;
    };
    if (m_EmitPlaneX) add({h.x, 0.f, 0.f}, {0.f, 0.f, h.z}, {0.f, h.y, 0.f});
    if (m_EmitPlaneY) add({0.f, h.y, 0.f}, {h.x, 0.f, 0.f}, {0.f, 0.f, h.z});
    if (m_EmitPlaneZ) add({0.f, 0.f, h.z}, {h.x, 0.f, 0.f}, {0.f, h.y, 0.f});
}

void LightningFX::PickLineEnds(Vector3& start, Vector3& end) {
    // With no plane enabled the modulo below would divide by zero; each line shrinks to a point at
    // the object's centre instead.
    if (m_NumEmitAxes == 0) {
        start = end = Vector3::Zero();
        return;
    }
    const int axis = Random::Range(0, kAxisPicks) % m_NumEmitAxes;
    float r1 = Random::Range(-1.f, 1.f);
    float r2 = Random::Range(-1.f, 1.f);
    const S_EmitPlaneInfo& first = m_EmitPlanes[static_cast<size_t>(2 * axis)];
    start = first.m_Base + first.m_AxisU * r1 + first.m_AxisV * r2;
    // Keeping r1 and r2 makes the line parallel to its axis. For the X faces of a 3 x 3 x 3 box,
    // r1 = 0.5 and r2 = -1 give (1.5, -1.5, 0.75) and (-1.5, -1.5, 0.75).
    if (!m_EmitParallelLines) {
        r1 = Random::Range(-1.f, 1.f);
        r2 = Random::Range(-1.f, 1.f);
    }
    const S_EmitPlaneInfo& second = m_EmitPlanes[static_cast<size_t>(2 * axis + 1)];
    end = second.m_Base + second.m_AxisU * r1 + second.m_AxisV * r2;
}

void LightningFX::BuildMesh() {
    // A negative line count from the level data gives an empty mesh.
    const int lines = std::max(0, m_MaxLines);
    const size_t vertexCount = static_cast<size_t>(lines) * kVerticesPerLine;
    m_Vertices.assign(vertexCount, Vector3::Zero());
    m_Normals.assign(vertexCount, Vector3::Zero());
    m_Uv.assign(vertexCount, Vector2::Zero());
    m_Uv2.assign(vertexCount, Vector2::Zero());
    std::vector<int> indices(static_cast<size_t>(lines) * kIndicesPerLine);
    for (int j = 0; j < lines; ++j) {
        for (int a = 0; a < m_MaxLineSegments; ++a) {
            const int b = kVerticesPerLine * j + kVerticesPerSegment * a;
            int* i = &indices[static_cast<size_t>(kIndicesPerLine * j + kIndicesPerSegment * a)];
            i[0] = b;
            i[1] = b + 1;
            i[2] = b + 2;
            i[3] = b + 2;
            i[4] = b + 1;
            i[5] = b + 3;
        }
    }
    for (int j = 0; j < lines; ++j) {
        Vector3 start, end;
        PickLineEnds(start, end);
        // m_Mesh is still null here, so the call fills only the arrays, and the upload happens
        // once, below, for all lines together.
        SetupLineSegmentLinear(j, 0, m_MaxLineSegments, start, end);
    }
    m_Mesh = Mesh::Create("lightning");
    // The vertex arrays are passed without a move because later calls of SetupLineSegmentLinear
    // write into them again; the indices are not needed after this and are moved.
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetNormals(m_Normals);
    m_Mesh->SetUv(m_Uv);
    m_Mesh->SetUv2(m_Uv2);
    m_Mesh->SetTriangles(std::move(indices));
    m_Mesh->RecalculateBounds();
}

void LightningFX::SetupLineSegmentLinear(int index, int firstSegment, int numSegments, Vector3 start, Vector3 end) {
    DebugUtils::Assert(index >= 0 && index < m_MaxLines);
    DebugUtils::Assert(numSegments > 0);
    firstSegment = std::clamp(firstSegment, 0, m_MaxLineSegments);
    // The limit keeps the writes inside this line's 128 vertices; beyond it they would run into
    // the next line's or past the arrays.
    const int lastSegment = std::min(firstSegment + numSegments, m_MaxLineSegments);
    // For a full line of length 3 the step is 3 / 32 = 0.09375 long, and the 32nd segment ends at
    // `end`.
    const Vector3 step = (end - start) / static_cast<float>(m_MaxLineSegments);
    const float stepLength = step.Magnitude();
    const float segments = static_cast<float>(m_MaxLineSegments);
    auto lay = [&](int a, Vector3 from, Vector3 to, float along0, float along1) {
        const size_t b = static_cast<size_t>(kVerticesPerLine * index + kVerticesPerSegment * a);
        const Vector3 direction = to - from;
        // Both vertices of a pair lie on the line itself, so the strip has no width in the mesh.
        // The +1 and -1 in the texture coordinates tell the sides apart, and the normal carries
        // the segment's direction, not scaled to unit length.
        m_Vertices[b] = m_Vertices[b + 1] = from;
        m_Vertices[b + 2] = m_Vertices[b + 3] = to;
        for (size_t k = 0; k < 4; ++k) m_Normals[b + k] = direction;
        m_Uv[b] = {along0, 1.f};
        m_Uv[b + 1] = {along0, -1.f};
        m_Uv[b + 2] = {along1, 1.f};
        m_Uv[b + 3] = {along1, -1.f};
        const float line = static_cast<float>(index);
        m_Uv2[b] = m_Uv2[b + 1] = {line, static_cast<float>(a) / segments};
        m_Uv2[b + 2] = m_Uv2[b + 3] = {line, static_cast<float>(a + 1) / segments};
    };
    // Collapsed segments have all four vertices at the start and a zero normal, so the vertex and
    // index counts stay the same however much of the line is laid.
    for (int a = 0; a < firstSegment; ++a) lay(a, start, start, 0.f, 0.f);
    // The distance runs on from one segment to the next, so the texture coordinate has no jump at
    // the joints.
    float along = 0.f;
    for (int a = firstSegment; a < lastSegment; ++a) {
        const int k = a - firstSegment;
        const Vector3 from = start + step * static_cast<float>(k);
        const Vector3 to = start + step * static_cast<float>(k + 1);
        lay(a, from, to, along, along + stepLength);
        along += stepLength;
    }
    // Once the mesh exists, each call uploads the arrays of all lines, not just this one's part.
    if (m_Mesh) {
        m_Mesh->SetVertices(m_Vertices);
        m_Mesh->SetNormals(m_Normals);
        m_Mesh->SetUv(m_Uv);
        m_Mesh->SetUv2(m_Uv2);
    }
}

// Needs m_Material, which LateUpdate tests first. Awake calls it as well, so the first frame drawn
// already has its values.
void LightningFX::SetMaterialValues() {
    using engine::Vector4;
    m_Material->SetVector("_Duration", Vector4(m_DurationOnOff.x, m_DurationOnOff.y, 0.f, 0.f));
    m_Material->SetVector("_Amplitude", Vector4(m_Amplitude.x, m_Amplitude.y, 0.f, 0.f));
    m_Material->SetVector("_NoiseFreqs", m_NoiseFrequencies);
    m_Material->SetVector("_NoiseSpeeds", m_NoiseSpeeds);
    m_Material->SetVector("_NoiseAmps", m_NoiseAmplitudes);
    // Both sizes are converted before the division, so 1920 x 1080 gives about 1.78 and not 1; the
    // lower limit of 1 avoids dividing by a zero height.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    m_Material->SetVector("_OtherParams", Vector4(m_LinesWidth, m_InvWaveSpeed, aspect, 0.f));
    m_Material->SetColor("_Color", m_Color);
}

}  // namespace game
