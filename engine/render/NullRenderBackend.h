#pragma once
// A backend that draws nothing and records every call it gets, for headless runs and tests.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

// A name as the null backend recorded it: one text shared by every call that names the same thing,
// so that a draw copies no string. Reads as a const std::string& (empty by default) and stays valid
// as long as the call that holds it.
class RecordedName {
public:
    RecordedName() = default;
    const std::string& Text() const { return m_text ? *m_text : Empty(); }
    operator const std::string&() const { return Text(); }
    bool empty() const { return Text().empty(); }

    friend bool operator==(const RecordedName& a, const RecordedName& b) { return a.Text() == b.Text(); }
    friend bool operator==(const RecordedName& a, std::string_view b) { return std::string_view(a.Text()) == b; }
    friend std::ostream& operator<<(std::ostream& out, const RecordedName& name);

private:
    friend class NullRenderBackend;
    explicit RecordedName(std::shared_ptr<const std::string> text) : m_text(std::move(text)) {}
    static const std::string& Empty();

    std::shared_ptr<const std::string> m_text;  // null: the empty name
};

struct RenderCall {
    RenderCallType type = RenderCallType::BeginFrame;
    // Identities only: compare them, never follow them after the call.
    const Camera* camera = nullptr;          // the camera drawing (also for draws inside it)
    const void* object = nullptr;            // the renderer or particle system; null otherwise
    const Mesh* mesh = nullptr;
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;  // Blit, or the target of BeginCamera
    RecordedName cameraName;                 // the camera's object
    RecordedName objectName;                 // the drawing object's name
    RecordedName meshName;
    uint64_t meshVersion = 0;
    RecordedName materialName;
    RecordedName shaderName;
    int queue = 0;
    int submesh = 0;
    int layer = 0;
    int pass = -1;
    int count = 0;                           // particles, line points or debug segments
    bool part = false;                       // a Blit of a part only: x, y, width, height (pixels)
    int x = 0, y = 0, width = 0, height = 0;
    Matrix4x4 matrix;                        // object to world (view for BeginCamera)
};

class NullRenderBackend final : public RenderBackend {
public:
    // clearEachFrame: BeginFrame drops what was recorded (a headless run's memory stays flat);
    // false keeps everything until Clear().
    explicit NullRenderBackend(bool clearEachFrame = true) : m_clearEachFrame(clearEachFrame) {}

    const std::vector<RenderCall>& Calls() const { return m_calls; }
    void Clear();
    void SetClearEachFrame(bool on) { m_clearEachFrame = on; }
    int Count(RenderCallType type) const;
    // The calls of one type, in order.
    std::vector<const RenderCall*> Of(RenderCallType type) const;
    // Names of the objects of the DrawMesh calls, in draw order (optionally of one camera).
    std::vector<std::string> DrawnObjects(const Camera* camera = nullptr) const;
    int FrameCount() const { return m_frames; }
    // Render textures wider or higher than this many pixels are refused (0 refuses every one);
    // negative, the start value, makes any size.
    void SetMaxRenderTextureSize(int pixels) { m_maxRenderTextureSize = pixels; }
    bool CanMakeRenderTexture(int width, int height, int depthBits, RenderTextureFormat format) override;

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
    void Describe(RenderCall& call, const Material* material);
    // The shared record of a name, made on its first use.
    RecordedName Intern(std::string_view name);

    std::vector<RenderCall> m_calls;
    // Every name recorded, keyed by a view of its own text. Names no call holds any more are
    // dropped when the record is cleared and the table has grown past kNameTableLimit.
    std::unordered_map<std::string_view, std::shared_ptr<const std::string>> m_names;
    static constexpr size_t kNameTableLimit = 4096;  // names
    const Camera* m_camera = nullptr;
    RecordedName m_cameraName;
    bool m_clearEachFrame = true;
    int m_frames = 0;
    int m_maxRenderTextureSize = -1;
};

}  // namespace engine
