/*
 * Draws the scene once per frame from the runtime's hooks, turning scene objects into backend draw
 * calls. RenderFrame walks the cameras; for each, RenderCamera picks a target, has Collect cull
 * and sort what is visible into m_items, has Dispatch hand those items to the backend, and then
 * runs the camera's image effects from texture to texture. The item and line-point lists are
 * members that are refilled for each camera, so a Dispatch must directly follow its own Collect.
 * Renderers marked as seen on the way get their visibility messages after the last camera.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteManager.h"

namespace engine {

namespace {
// Not owning: the constructor sets it and the destructor clears it.
RenderSystem* s_current = nullptr;
}  // namespace

// One pending draw of the camera under way. Its pointers own nothing, so whatever they point to
// has to stay alive from Collect to the end of Dispatch. Which ones are set depends on kind:
// meshes use mesh, submesh and skin, particles use system, lines use renderer and lineIndex.
struct RenderSystem::DrawItem {
    enum class Kind { Mesh, Particles, Lines };
    Kind kind = Kind::Mesh;
    const Renderer* renderer = nullptr;
    const ParticleSystem* system = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const std::vector<Matrix4x4>* skin = nullptr;
    Matrix4x4 matrix;
    int submesh = 0;
    int layer = 0;
    int queue = 0;
    int sortingOrder = 0;
    // Signed depth for an orthographic camera, squared distance otherwise, so values compare only
    // within one camera's list.
    float distance = 0.f;
    size_t sequence = 0;
    // An index and not a pointer, because m_linePoints may grow during Collect and move the lists
    // it holds.
    size_t lineIndex = 0;
};

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend)) {
    assert(m_backend && "a render system needs a backend");
    assert(s_current == nullptr && "only one RenderSystem at a time");
    m_runtime = Runtime::Current();
    assert(m_runtime && "make the Runtime before the RenderSystem");
    s_current = this;
    // With asserts compiled out a missing runtime gets this far. No hooks are added then, and the
    // destructor skips removing them because m_runtime is null.
    if (m_runtime == nullptr) {
        PlatformLog::Error("RenderSystem ... made without a Runtime; nothing will be drawn until frames run");
        return;
    }
    m_frameStartToken = m_runtime->FrameStartHooks().Add([this] {
        m_inFrame = true;
        m_backend->BeginFrame();
    });
    // The hooks capture this, so they must be removed before the object goes; the destructor does
    // that through the tokens.
    m_renderToken = m_runtime->RenderHooks().Add([this] { RenderFrame(); });
    m_frameEndToken = m_runtime->FrameEndHooks().Add([this] {
        if (!m_inFrame) m_backend->BeginFrame();  // made during a frame: that frame is complete now
        m_backend->Present();
        m_inFrame = false;
    });
}

RenderSystem::~RenderSystem() {
    // The stored pointer is compared, not followed, until it is known to be the current runtime.
    // If another runtime, or none, is current, the hooks are left alone.
    if (Runtime::Current() == m_runtime && m_runtime != nullptr) {
        m_runtime->FrameStartHooks().Remove(m_frameStartToken);
        m_runtime->RenderHooks().Remove(m_renderToken);
        m_runtime->FrameEndHooks().Remove(m_frameEndToken);
    }
    if (s_current == this) s_current = nullptr;
    RenderTexture::SetActive(nullptr);
}

RenderSystem* RenderSystem::Current() { return s_current; }

void RenderSystem::ResetGlobals() {
    RenderState::Global().Reset();
    RenderSettings::Reset();
    QualitySettings::Reset();
    Screen::Reset();
    DebugLines::Clear();
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseAllTemporaries();
}

void RenderSystem::RenderFrame() {
    // The frame-start hook has normally opened the frame. A render system made after that hook
    // ran, or a direct call outside a frame, opens it here, and m_inFrame stops the frame-end hook
    // from opening it twice.
    if (!m_inFrame) {
        m_backend->BeginFrame();
        m_inFrame = true;
    }
    // The lists are the render system's own, unless a pass runs inside another one.
    const bool nested = m_inRenderFrame;
    // An inner pass that refilled m_cameraOrder or m_renderers would invalidate the iterators of
    // the outer pass still looping over them, so it works on these locals.
    std::vector<Camera*> nestedCameras;
    std::vector<Ref<Camera>> nestedOrder;
    std::vector<Ref<Renderer>> nestedRenderers;
    std::vector<Camera*>& cameras = nested ? nestedCameras : m_cameras;
    std::vector<Ref<Camera>>& order = nested ? nestedOrder : m_cameraOrder;
    std::vector<Ref<Renderer>>& renderers = nested ? nestedRenderers : m_renderers;
    m_inRenderFrame = true;

    m_stats = FrameStats{};
    Camera::AllCameras(cameras);
    m_debugCamera = Camera::Main();
    // Without a main camera the debug lines go to the first camera in the list that has no target
    // texture. If there is none, m_debugCamera stays null and they are not drawn.
    if (m_debugCamera == nullptr) {
        for (const Camera* c : cameras) {
            if (!c->TargetTexture()) {
                m_debugCamera = c;
                break;
            }
        }
    }
    // Cameras may be switched off by image effects or messages; hold them by handle.
    order.assign(cameras.begin(), cameras.end());
    for (const Ref<Camera>& camera : order)
        if (Camera* c = camera.Get()) RenderCamera(*c);
    m_debugCamera = nullptr;

    // Visibility, and its messages, which may destroy or make renderers.
    const std::vector<Renderer*>& all = Renderer::All();
    // Copied into handles because the registry's list of raw pointers can change while messages
    // are sent. Running this after all cameras means a renderer seen by any one of them counts as
    // visible, with at most one message per pass.
    renderers.assign(all.begin(), all.end());
    for (const Ref<Renderer>& r : renderers)
        if (Renderer* renderer = r.Get()) renderer->FinishPass();

    RenderTexture::CollectTemporaries();
    // LastFrame() reads this copy, so it does not show the counts of a pass that is still running.
    m_lastStats = m_stats;
    // Only the outermost pass clears the flag; an inner one leaves it set for the pass around it.
    m_inRenderFrame = nested;
}

// Draws the scene either straight into the camera's target or into a temporary, then lets each
// image effect read one texture and write the next until the target is reached. The render texture
// active at entry is active again on return.
void RenderSystem::RenderCamera(Camera& camera) {
    ++m_stats.cameras;
    // Null when the camera has no target texture, which means the screen.
    RenderTexture* const finalTarget = camera.TargetTexture().get();
    // The camera's own list: effects added while it is walked run from the next frame.
    const Camera::ImageEffectWalk walk(camera);
    const size_t slots = camera.ImageEffectSlots();
    const bool withEffects = camera.HasImageEffects();
    const int width = std::max(1, camera.PixelWidth()), height = std::max(1, camera.PixelHeight());
    // Finds the next slot that still holds an effect, or returns slots when there is none. With 4
    // slots of which 1 and 3 are filled, nextLive(1) is 3 and nextLive(3) is 4. It looks at the
    // list afresh on each call, since a running effect may empty later slots.
    auto nextLive = [&](size_t from) {
        for (size_t j = from + 1; j < slots; ++j)
            if (camera.ImageEffectAt(j) != nullptr) return j;
        return slots;
    };
    // An effect that draws over the image in place, when it is the last one, has the image before
    // it drawn straight into the target (for a camera whose image covers its whole target).
    const Rect viewport = camera.GetRect();
    const bool wholeTarget = viewport.x == 0.f && viewport.y == 0.f && viewport.width == 1.f && viewport.height == 1.f;
    auto lastDrawingOver = [&](size_t slot) {
        return wholeTarget && slot < slots && nextLive(slot) == slots && camera.ImageEffectDrawsOverAt(slot);
    };
    size_t firstLive = 0;
    while (firstLive < slots && camera.ImageEffectAt(firstLive) == nullptr) ++firstLive;
    // A single effect that draws over in place needs no temporary: the scene goes straight to the
    // target. With an ordinary effect A followed by such an effect B, the scene goes to a
    // temporary, A writes the target, and B gets the target as source and destination. Only this
    // first temporary asks for a depth buffer, as scene geometry is drawn into it.
    const bool intoTemporary = withEffects && !lastDrawingOver(firstLive);
    RenderTexture* target = intoTemporary ? RenderTexture::GetTemporary(width, height, 24) : finalTarget;

    CameraDraw view;
    view.camera = &camera;
    view.view = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix();
    view.position = camera.GetTransform().Position();
    // The temporary is exactly the size of the camera's pixel area, so drawing starts at its
    // origin; the real target needs the camera's own offset.
    view.pixelRect = intoTemporary ? Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)) : camera.PixelRect();
    view.target = target;
    view.clearFlags = camera.ClearFlags();
    view.backgroundColor = camera.BackgroundColor();
    view.cullingMask = camera.CullingMask();
    view.orthographic = camera.Orthographic();

    RenderTexture* const previous = RenderTexture::Active();
    RenderTexture::SetActive(target);
    m_backend->BeginCamera(view);
    Collect(camera, view);
    Dispatch();
    if (&camera == m_debugCamera) {
        const std::vector<DebugLineSegment>& segments = DebugLines::Segments();
        if (!segments.empty()) m_backend->DrawDebugLines(segments);
    }
    m_backend->EndCamera(view);

    // Each effect reads the image so far and writes the next; the last writes the camera's target.
    // An effect may remove later ones as it runs: "last" is the last one still listed.
    // An effect that is not the last may pass its source on unchanged (PassImageOn): the next one
    // then reads it and does both effects' work in one draw.
    // An effect followed only by one drawing over in place writes the target, which that one is
    // then handed as both its source and its destination.
    RenderTexture* source = target;
    for (size_t i = 0; i < slots && withEffects; ++i) {
        const ImageEffect* effect = camera.ImageEffectAt(i);
        if (effect == nullptr) continue;
        // Looked up before the effect runs, because it decides the destination. If the effect then
        // removes all later ones, the image is left in a temporary and the copy after the loop
        // delivers it.
        const size_t next = nextLive(i);
        const bool last = next == slots;
        RenderTexture* destination = last || lastDrawingOver(next) ? finalTarget : RenderTexture::GetTemporary(width, height, 0);
        RenderTexture::SetActive(destination);
        m_nextEffectOwner = last ? nullptr : camera.ImageEffectOwnerAt(next);
        // Cleared before each effect so that a request made earlier cannot apply to this one.
        m_passImageOn = false;
        // A throwing effect ends only its own work: the code below still resets the owner,
        // releases the temporary and moves on to the next effect.
        try {
            (*effect)(source, destination);
        } catch (const std::exception& e) {
            PlatformLog::Error("RenderSystem ... image effect " + std::to_string(i) + " of camera '" + camera.Name() +
                               "' failed: " + e.what());
        } catch (...) {
            PlatformLog::Error("RenderSystem ... image effect " + std::to_string(i) + " of camera '" + camera.Name() +
                               "' failed with an unknown exception");
        }
        m_nextEffectOwner = nullptr;
        // Passed on: the source goes to the next effect (or, should the running one have removed
        // every later one, is copied to the target below).
        if (m_passImageOn && !last) {
            m_passImageOn = false;
            // The unwritten destination goes back to the pool while source stays as it is, so the
            // next effect reads the same image. If destination is the camera's own target and not
            // a pool texture, the release does nothing.
            RenderTexture::ReleaseTemporary(destination);
            continue;
        }
        m_passImageOn = false;
        // Source can be the camera's target or null here; ReleaseTemporary ignores anything that
        // is not in the pool.
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    // Every effect went during the walk before writing the target: the image still has to get there.
    if (withEffects && source != finalTarget) {
        Graphics::Blit(source, finalTarget);
        RenderTexture::ReleaseTemporary(source);
    }
    RenderTexture::SetActive(previous);
}

// Fills m_items with what this camera can see, in draw order. Cheap tests (enabled, layer,
// materials) come before the mesh lookup and the bounds test, and only objects failing the bounds
// test count as culled.
void RenderSystem::Collect(const Camera& camera, const CameraDraw& view) {
    m_items.clear();
    m_lineCount = 0;  // the point lists keep their storage
    const Frustum frustum = camera.WorldFrustum();
    const Vector3 forward = camera.GetTransform().Forward();
    const bool orthographic = view.orthographic;
    size_t sequence = 0;
    // Only the order matters, so the perspective case skips the square root: an offset of (3, 4,
    // 0) gives 25. For an orthographic camera a point 5 units ahead gives 5, and one behind gives
    // a negative value.
    auto distanceTo = [&](const Vector3& point) {
        const Vector3 d = point - view.position;
        return orthographic ? Vector3::Dot(d, forward) : d.SqrMagnitude();
    };
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // amount, is undefined. Layer 5 tests bit value 32.
    auto inMask = [&](int layer) { return layer >= 0 && layer < 32 && (view.cullingMask & (1u << layer)) != 0; };

    for (Renderer* r : Renderer::All()) {
        if (!r->IsActiveAndEnabled()) continue;
        const int layer = r->Owner().Layer();
        if (!inMask(layer)) continue;
        const auto& materials = r->GetSharedMaterials();
        if (materials.empty()) continue;

        const Mesh* mesh = nullptr;
        const std::vector<Matrix4x4>* skin = nullptr;
        auto* lines = dynamic_cast<LineRenderer*>(r);
        auto* sprites = dynamic_cast<SpriteManager*>(r);
        // Keeps the mesh alive for this loop step only; the draw item stores the raw pointer, so
        // the renderer must still hold the mesh when Dispatch runs.
        std::shared_ptr<Mesh> held;
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            held = mr->DrawnMesh();
        } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            held = sr->GetSharedMesh();
        } else if (sprites != nullptr) {
            if (sprites->SpriteCount() == 0) continue;
            held = sprites->SpriteMesh();
        } else if (lines == nullptr) {
            continue;  // a renderer kind this pass does not know
        }
        if (lines == nullptr) {
            if (!held || held->VertexCount() == 0 || !held->IsConsistent()) continue;
            mesh = held.get();
        } else if (lines->PositionCount() < 2 || !materials.front()) {
            continue;
        }
        const Bounds bounds = r->GetBounds();
        if (!frustum.Intersects(bounds)) {
            ++m_stats.culled;
            continue;
        }
        // Marked once the bounds test passes, before materials are looked at one by one, so a
        // renderer whose material slots are all null still counts as visible.
        r->MarkSeen();
        const float distance = distanceTo(bounds.center);
        // The sprite batch is laid out in world space for the camera drawing it.
        if (sprites != nullptr) sprites->FaceCamera(camera.GetTransform().Right(), camera.GetTransform().Up());

        if (lines != nullptr) {
            DrawItem item;
            item.kind = DrawItem::Kind::Lines;
            item.renderer = r;
            item.material = materials.front().get();
            item.layer = layer;
            item.queue = item.material->RenderQueue();
            item.sortingOrder = r->SortingOrder();
            item.distance = distance;
            item.sequence = sequence++;
            item.lineIndex = m_lineCount++;
            // Grows only when a camera has more lines than any before it. The first line takes
            // list 0 and the second list 1; the next camera starts at 0 again and reuses their
            // storage.
            if (item.lineIndex == m_linePoints.size()) m_linePoints.emplace_back();
            lines->WorldPositions(m_linePoints[item.lineIndex]);
            m_items.push_back(item);
            continue;
        }
        if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(r)) skin = &sr->SkinMatrices();
        const int submeshes = mesh->SubMeshCount();
        // Pairs materials with submeshes by index. With 2 submeshes and 3 materials there are 3
        // draws, the third repeating submesh 1 with the extra material. With 3 submeshes and 2
        // materials the third submesh has no material and is skipped.
        const int draws = std::max(submeshes, static_cast<int>(materials.size()));
        for (int i = 0; i < draws; ++i) {
            if (i >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(i)]) continue;
            const int submesh = std::min(i, submeshes - 1);
            if (mesh->GetIndices(submesh).empty()) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Mesh;
            item.renderer = r;
            item.mesh = mesh;
            item.material = materials[static_cast<size_t>(i)].get();
            item.skin = skin;
            // Sprite vertices are already in world space, so the object's own matrix would move
            // them twice.
            item.matrix = sprites != nullptr ? Matrix4x4::Identity() : r->GetTransform().LocalToWorldMatrix();
            item.submesh = submesh;
            item.layer = layer;
            item.queue = item.material->RenderQueue();
            item.sortingOrder = r->SortingOrder();
            item.distance = distance;
            item.sequence = sequence++;
            m_items.push_back(item);
        }
    }

    // Particle systems take sequence numbers after all renderers, so on equal keys they are drawn
    // after them. They are not marked as seen.
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (!ps->IsActiveAndEnabled() || ps->ParticleCount() == 0 || !ps->GetSharedMaterial()) continue;
        const int layer = ps->Owner().Layer();
        if (!inMask(layer)) continue;
        const Bounds bounds = ps->GetBounds();
        if (!frustum.Intersects(bounds)) {
            ++m_stats.culled;
            continue;
        }
        DrawItem item;
        item.kind = DrawItem::Kind::Particles;
        item.system = ps;
        item.material = ps->GetSharedMaterial().get();
        item.matrix = ps->SimulationToWorld();
        item.layer = layer;
        item.queue = item.material->RenderQueue();
        item.sortingOrder = ps->SortingOrder();
        item.distance = distanceTo(bounds.center);
        item.sequence = sequence++;
        m_items.push_back(item);
    }

    // Front to back lets the depth test reject hidden opaque pixels, while blended surfaces need
    // the far ones drawn first. Sequence is unique within the list, so no two items compare equal
    // and the result does not depend on std::sort being unstable.
    std::sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue > Shader::kMaxOpaqueQueue) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.distance != b.distance) return a.distance > b.distance;
        } else if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.sequence < b.sequence;
    });
}

// Hands the sorted items to the backend in order. The draws carry pointers into m_linePoints and
// into scene objects; the next Collect overwrites the point lists, so they hold for this camera
// only.
void RenderSystem::Dispatch() {
    for (const DrawItem& item : m_items) {
        ++m_stats.draws;
        switch (item.kind) {
            case DrawItem::Kind::Mesh: {
                MeshDraw draw;
                draw.mesh = item.mesh;
                draw.matrix = item.matrix;
                draw.material = item.material;
                draw.submesh = item.submesh;
                draw.layer = item.layer;
                draw.queue = item.queue;
                draw.renderer = item.renderer;
                draw.skinMatrices = item.skin;
                m_backend->DrawMesh(draw);
                break;
            }
            case DrawItem::Kind::Particles: {
                ParticleDraw draw;
                draw.system = item.system;
                draw.particles = &item.system->Particles();
                draw.matrix = item.matrix;
                draw.material = item.material;
                draw.layer = item.layer;
                draw.queue = item.queue;
                m_backend->DrawParticles(draw);
                break;
            }
            case DrawItem::Kind::Lines: {
                // The cast needs no check: Collect sets Kind::Lines only for renderers that its
                // dynamic_cast found to be a LineRenderer.
                const auto* lines = static_cast<const LineRenderer*>(item.renderer);
                LineDraw draw;
                draw.renderer = lines;
                draw.positions = &m_linePoints[item.lineIndex];
                draw.startWidth = lines->StartWidth();
                draw.endWidth = lines->EndWidth();
                draw.startColor = lines->StartColor();
                draw.endColor = lines->EndColor();
                draw.loop = lines->Loop();
                draw.material = item.material;
                draw.layer = item.layer;
                draw.queue = item.queue;
                m_backend->DrawLines(draw);
                break;
            }
        }
    }
}

}  // namespace engine
