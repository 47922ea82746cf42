#pragma once
// The render pass. Made once per runtime (after the Runtime, destroyed before it) with the backend
// that draws; it hooks itself into the runtime's frame:
//   frame start    backend BeginFrame
//   render hooks   every enabled camera by depth: cull, sort, draw, image effects; then each
//                  renderer's visibility is updated (OnBecameVisible / OnBecameInvisible)
//   frame end      backend Present (after the GUI pass)
//
// Per camera: renderers that are enabled on active objects, whose layer is in the camera's culling
// mask and whose world bounds meet the camera's view volume are drawn (likewise particle systems
// with particles and a material). Draws go by render queue; queues up to Shader::kMaxOpaqueQueue
// front to back, higher ones by sorting order, then back to front. Distance is along the view axis
// for orthographic cameras and from the camera position otherwise; equal keys keep creation order.
// Debug lines are drawn by the main camera (or, without one, the first camera drawing to the screen).

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Component;
class Runtime;
class Renderer;

class RenderSystem {
public:
    struct FrameStats {
        int cameras = 0;
        int draws = 0;   // meshes, particle systems and lines handed to the backend
        int culled = 0;  // renderers outside a camera's view volume (per camera)
    };

    // Hooks into Runtime::Current(), which must exist. One render system at a time.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();

    RenderBackend& Backend() { return *m_backend; }
    template <class T>
    T* BackendAs() {
        return dynamic_cast<T*>(m_backend.get());
    }

    // What the render hook runs.
    void RenderFrame();
    // One camera now, whether enabled or not (Camera::Render).
    void RenderCamera(Camera& camera);
    const FrameStats& LastFrame() const { return m_lastStats; }

    // While a camera's image effect runs: the owner of the next effect still listed on the camera
    // (null when the running effect is the last, or the next has no owner).
    Component* NextImageEffectOwner() const { return m_nextEffectOwner; }
    // Called by a running image effect that is not the last one: it wrote nothing into its
    // destination, and its source goes on to the next effect unchanged (which then does the
    // effect's work in its own draw). Ignored for the last effect, which must write the target.
    void PassImageOn() { m_passImageOn = true; }

    // Back to the start-up state of everything the render layer keeps process-wide: global shader
    // values and keywords, fog, quality level, screen size override and sleep setting, debug lines,
    // the temporary texture pool and the active render target.
    static void ResetGlobals();

private:
    struct DrawItem;
    void Collect(const Camera& camera, const CameraDraw& view);
    void Dispatch();

    std::unique_ptr<RenderBackend> m_backend;
    Runtime* m_runtime = nullptr;
    EventToken m_frameStartToken, m_renderToken, m_frameEndToken;
    // Lists of the pass, kept from frame to frame so that a steady frame allocates nothing.
    std::vector<DrawItem> m_items;
    std::vector<std::vector<Vector3>> m_linePoints;  // per line draw of the camera under way; the
    size_t m_lineCount = 0;                          // first m_lineCount are in use
    std::vector<Camera*> m_cameras;
    std::vector<Ref<Camera>> m_cameraOrder;
    std::vector<Ref<Renderer>> m_renderers;
    bool m_inRenderFrame = false;
    const Camera* m_debugCamera = nullptr;
    Component* m_nextEffectOwner = nullptr;
    bool m_passImageOn = false;
    bool m_inFrame = false;
    FrameStats m_stats;
    FrameStats m_lastStats;
};

}  // namespace engine
