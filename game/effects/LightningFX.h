#pragma once
// Electric arcs inside a box around the object: at creation a mesh of m_MaxLines straight lines
// between random points on opposite faces of the box, 32 segments each, drawn with an own copy of
// the material "effects/m_lightning_bolt". The lines never change; their shader widens, bends and
// switches them on and off from the values set here on the material after every frame.
//
// Mesh layout, per line j and segment a, first vertex b = 128 j + 4 a: b, b+1 at the segment's
// start, b+2, b+3 at its end; normals the segment's vector; first texture coordinates (distance
// along the line, +1/-1 for the strip's side); second (j, a / 32 at the start, (a + 1) / 32 at the
// end); triangles (b, b+1, b+2) and (b+2, b+1, b+3).
//
// Level data: {"type": "LightningFX", "fields": {"m_Extents": [1, 2, 0.5], "m_MaxLines": 8}}.

#include <array>
#include <memory>

#include "engine/math/Vector4.h"
#include "game/foundation/Engine.h"

namespace game {

class LightningFX : public Component {
public:
    struct S_EmitPlaneInfo {
        Vector3 m_Base;   // the face's centre
        Vector3 m_AxisU;  // the face's half-size axes
        Vector3 m_AxisV;
    };

    static constexpr int m_MaxLineSegments = 32;
    static constexpr const char* kMaterialPath = "effects/m_lightning_bolt";

    Vector3 m_Extents{3.f, 3.f, 3.f};  // the box, local space, centred on the object
    bool m_EmitPlaneX = true;
    bool m_EmitPlaneY = false;
    bool m_EmitPlaneZ = false;
    bool m_EmitParallelLines = true;  // both ends at the same place on their faces
    int m_MaxLines = 20;
    engine::Vector4 m_NoiseAmplitudes{2.f, 1.f, 0.5f, 0.125f};
    engine::Vector4 m_NoiseFrequencies{4.f, 8.f, 16.f, 32.f};
    engine::Vector4 m_NoiseSpeeds{3.2f, 2.3f, 0.5f, 1.f};
    Vector2 m_Amplitude{0.2f, 0.01f};
    Vector2 m_DurationOnOff{0.1f, 2.f};  // seconds on, seconds off
    float m_LinesWidth = 0.2f;
    float m_InvWaveSpeed = 0.025f;
    Color m_Color{0.4f, 0.4980392f, 0.9921569f, 1.f};

    // Builds the mesh and the material (the material's absence fails the creation).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Sets the material values.
    void LateUpdate() override;

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    const std::shared_ptr<Material>& GetMaterialCopy() const { return m_Material; }
    int NumEmitPlanes() const { return m_NumEmitPlanes; }
    int NumEmitAxes() const { return m_NumEmitAxes; }
    const S_EmitPlaneInfo& EmitPlane(int i) const { return m_EmitPlanes[static_cast<size_t>(i)]; }

    // Lays line `index` from `start` to `end` over segments [firstSegment, firstSegment + numSegments),
    // collapsing the segments before the first onto the start. Index below m_MaxLines and at least one
    // segment are asserted.
    void SetupLineSegmentLinear(int index, int firstSegment, int numSegments, Vector3 start, Vector3 end);

private:
    void BuildEmitPlanes();
    void BuildMesh();
    void PickLineEnds(Vector3& start, Vector3& end);
    void SetMaterialValues();

    std::shared_ptr<Material> m_Material;
    Ref<MeshFilter> m_MeshFilter;
    Ref<MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Mesh> m_Mesh;
    std::array<S_EmitPlaneInfo, 6> m_EmitPlanes{};
    int m_NumEmitPlanes = 0;
    int m_NumEmitAxes = 0;
    // The mesh's arrays, kept so a line can be laid again.
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uv;
    std::vector<Vector2> m_Uv2;
};

}  // namespace game
