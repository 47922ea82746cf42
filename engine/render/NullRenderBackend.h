#pragma once
// A backend that draws nothing and records every call it gets, for headless runs and tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

enum class RenderCallType {
    BeginFrame,
    BeginCamera,
    DrawMesh,
    DrawParticles,
    DrawLines,
    DrawDebugLines,
    EndCamera,
    DrawMeshNow,
    Blit,
    Present,
};

const char* RenderCallTypeName(RenderCallType type);

struct RenderCall {
    RenderCallType type = RenderCallType::BeginFrame;
    // Identities only: compare them, never follow them after the call.
    const Camera* camera = nullptr;          // the camera drawing (also for draws inside it)
    const void* object = nullptr;            // the renderer or particle system; null otherwise
    const Mesh* mesh = nullptr;
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;  // Blit, or the target of BeginCamera
    std::string cameraName;                  // the camera's object
    std::string objectName;                  // the drawing object's name
    std::string meshName;
    uint64_t meshVersion = 0;
    std::string materialName;
    std::string shaderName;
    int queue = 0;
    int submesh = 0;
    int layer = 0;
    int pass = -1;
    int count = 0;                           // particles, line points or debug segments
    Matrix4x4 matrix;                        // object to world (view for BeginCamera)
};

class NullRenderBackend final : public RenderBackend {
public:
    // clearEachFrame: BeginFrame drops what was recorded (a headless run's memory stays flat);
    // false keeps everything until Clear().
    explicit NullRenderBackend(bool clearEachFrame = true) : m_clearEachFrame(clearEachFrame) {}

    const std::vector<RenderCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }
    void SetClearEachFrame(bool on) { m_clearEachFrame = on; }
    int Count(RenderCallType type) const;
    // The calls of one type, in order.
    std::vector<const RenderCall*> Of(RenderCallType type) const;
    // Names of the objects of the DrawMesh calls, in draw order (optionally of one camera).
    std::vector<std::string> DrawnObjects(const Camera* camera = nullptr) const;
    int FrameCount() const { return m_frames; }

    void BeginFrame() override;
    void BeginCamera(const CameraDraw& camera) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawParticles(const ParticleDraw& draw) override;
    void DrawLines(const LineDraw& draw) override;
    void DrawDebugLines(const std::vector<DebugLineSegment>& segments) override;
    void EndCamera(const CameraDraw& camera) override;
    void DrawMeshNow(const MeshDraw& draw) override;
    void Blit(const BlitDraw& blit) override;
    void Present() override;

private:
    RenderCall& Add(RenderCallType type);
    void Describe(RenderCall& call, const Material* material) const;

    std::vector<RenderCall> m_calls;
    const Camera* m_camera = nullptr;
    std::string m_cameraName;
    bool m_clearEachFrame = true;
    int m_frames = 0;
};

}  // namespace engine
