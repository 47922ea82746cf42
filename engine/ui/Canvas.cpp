#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/ComponentType.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const EnumType<RenderMode> s_renderMode("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                       {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                       {"WorldSpace", RenderMode::WorldSpace}});
const auto s_type = ComponentType<Canvas>("Canvas")
                        .Field("renderMode", &Canvas::renderMode)
                        .Field("worldCamera", &Canvas::worldCamera)
                        .Field("planeDistance", &Canvas::planeDistance)
                        .Field("sortingOrder", &Canvas::sortingOrder)
                        .Field("referenceResolution", &Canvas::referenceResolution)
                        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Hooks the layout pass into the current runtime once (a new runtime gets it again: the token
// dies with the old runtime's hook list).
void HookLayout() {
    static std::weak_ptr<int> hooked;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !hooked.expired()) return;
    auto token = std::make_shared<int>(0);
    runtime->LayoutHooks().Add([token] { Canvas::ForceUpdateCanvases(); });
    hooked = token;
}

UiAffine LocalAffine(const Transform& t) {
    const Matrix4x4 m = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    return {m(0, 0), m(0, 1), m(1, 0), m(1, 1), m(0, 3), m(1, 3)};
}

Rect BoundsOf(const UiAffine& m, const Rect& r) {
    const Vector2 p[4] = {m.Apply({r.XMin(), r.YMin()}), m.Apply({r.XMin(), r.YMax()}), m.Apply({r.XMax(), r.YMax()}),
                          m.Apply({r.XMax(), r.YMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::max(x0, std::min(a.XMax(), b.XMax())), y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Color32 Tint(Color32 v, const Color& c) {
    auto mul = [](uint8_t byte, float f) {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * static_cast<float>(byte)));
    };
    return {mul(v.r, c.r), mul(v.g, c.g), mul(v.b, c.b), mul(v.a, c.a)};
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool UiAffine::Invert(Vector2 p, Vector2& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    const float x = p.x - tx, y = p.y - ty;
    out = {(d * x - b * y) / det, (-c * x + a * y) / det};
    return true;
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    HookLayout();
    // A new canvas mostly comes with a new scene: the materials of images gone with the old one go.
    Graphic::ReleaseUnusedMaterials();
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    EnsureRenderer();
}

void Canvas::OnEnable() {
    HookLayout();
    if (MeshRenderer* renderer = m_renderer.Get()) renderer->SetEnabled(IsRootCanvas());
}

void Canvas::OnDisable() {
    if (MeshRenderer* renderer = m_renderer.Get()) renderer->SetEnabled(false);
    if (Camera* camera = m_ownCamera.Get()) camera->SetEnabled(false);
}

void Canvas::OnDestroy() {
    std::erase(Registry(), this);
    if (SceneObject* cameraObject = m_ownCamera ? &m_ownCamera->Owner() : nullptr) Destroy(*cameraObject);
}

void Canvas::EnsureRenderer() {
    if (m_renderer) return;
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = &Owner().AddComponent<MeshFilter>();
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = &Owner().AddComponent<MeshRenderer>();
    renderer->SetCastShadows(false);
    renderer->SetReceiveShadows(false);
    m_mesh = Mesh::Create("Canvas " + Name());
    m_mesh->MarkDynamic();
    filter->SetSharedMesh(m_mesh);
    m_renderer = renderer;
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
        if (t->Owner().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const { return m_scale; }

Camera* Canvas::DrawingCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera))
        return m_ownCamera.Get();
    return worldCamera.Get();
}

void Canvas::EnsureOverlayCamera(bool wanted) {
    if (!wanted) {
        if (Camera* camera = m_ownCamera.Get()) camera->SetEnabled(false);
        return;
    }
    if (!m_ownCamera) {
        SceneObject& object = SceneObject::Create("UI Camera (" + Name() + ")", &Owner().GetScene());
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetClearFlags(CameraClearFlags::Depth);
        camera.SetNearClipPlane(0.1f);
        camera.SetFarClipPlane(2.f * kOverlayCameraDistance);
        m_ownCamera = &camera;
    }
    Camera& camera = *m_ownCamera;
    if (!camera.Enabled()) camera.SetEnabled(true);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    camera.SetOrthographicSize(h * 0.5f);
    camera.SetDepth(kOverlayCameraDepth + static_cast<float>(sortingOrder));
    camera.SetCullingMask(1u << static_cast<unsigned>(Owner().Layer()));
    const Vector3 position{w * 0.5f, h * 0.5f, -kOverlayCameraDistance};
    if (camera.GetTransform().Position() != position) camera.GetTransform().SetPosition(position);
}

void Canvas::Place(Rect& rootRect, float& pixelsPerUnit) {
    RectTransform& rt = *GetComponent<RectTransform>();
    Transform& t = GetTransform();
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const bool overlay = renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !camera);
    EnsureOverlayCamera(overlay);
    if (renderMode == RenderMode::WorldSpace) {
        m_scale = 1.f;
        pixelsPerUnit = 1.f;
        rootRect = rt.GetRect();
        return;
    }
    const float w = camera ? static_cast<float>(camera->PixelWidth()) : static_cast<float>(Screen::Width());
    const float h = camera ? static_cast<float>(camera->PixelHeight()) : static_cast<float>(Screen::Height());
    float scale = 1.f;
    if (referenceResolution.x > 0.f && referenceResolution.y > 0.f) {
        const float byWidth = std::log2(w / referenceResolution.x), byHeight = std::log2(h / referenceResolution.y);
        scale = std::exp2(byWidth + (byHeight - byWidth) * Mathf::Clamp01(matchWidthOrHeight));
    }
    m_scale = scale;
    pixelsPerUnit = scale;
    const Vector2 size{w / scale, h / scale};
    if (rt.anchorMin != Vector2(0.f, 0.f) || rt.anchorMax != Vector2(0.f, 0.f) || rt.pivot != Vector2(0.5f, 0.5f)) {
        rt.anchorMin = rt.anchorMax = {0.f, 0.f};
        rt.pivot = {0.5f, 0.5f};
    }
    rt.sizeDelta = size;
    rootRect = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);

    Vector3 position, scale3;
    Quaternion rotation = Quaternion::Identity();
    if (overlay) {
        position = {w * 0.5f, h * 0.5f, 0.f};
        scale3 = {scale, scale, 1.f};
    } else {
        const Transform& ct = camera->GetTransform();
        rotation = ct.Rotation();
        position = ct.Position() + ct.Forward() * planeDistance;
        const float viewHeight = camera->Orthographic()
                                     ? 2.f * camera->OrthographicSize()
                                     : 2.f * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        const float unit = viewHeight / h * scale;
        scale3 = {unit, unit, unit};
    }
    if (t.Parent() == nullptr) {
        if (t.LocalPosition() != position) t.SetLocalPosition(position);
        if (!(t.LocalRotation() == rotation)) t.SetLocalRotation(rotation);
        if (t.LocalScale() != scale3) t.SetLocalScale(scale3);
    } else {
        if (t.Position() != position) t.SetPosition(position);
        t.SetRotation(rotation);
        const Vector3 parentScale = t.Parent()->LossyScale();
        const Vector3 local{scale3.x / parentScale.x, scale3.y / parentScale.y, scale3.z / parentScale.z};
        if (t.LocalScale() != local) t.SetLocalScale(local);
    }
}

void Canvas::ForceUpdateCanvases() {
    // Copy: a pass may make objects (an overlay's camera), never canvases, but stay safe.
    const std::vector<Canvas*>& all = Registry();
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* canvas = all[i];
        if (!canvas->IsAwake() || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        canvas->Rebuild(true);
    }
}

void Canvas::Rebuild(bool buildMesh) {
    EnsureRenderer();
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_vertices.clear();
        m_elements.clear();
        m_hits.clear();
        m_texts.clear();
        m_staleText = false;
        Rect rootRect;
        float pixelsPerUnit = 1.f;
        Place(rootRect, pixelsPerUnit);
        RectTransform& rt = *GetComponent<RectTransform>();
        const Rect noClip;
        // The canvas's own graphic, then its tree.
        m_group = GroupState{};
        BeginGroup(rt.GetSiblings().group);
        if (Graphic* graphic = rt.GetSiblings().graphic; graphic && graphic->IsActiveAndEnabled())
            Emit(*graphic, UiAffine{}, rootRect, false, noClip, pixelsPerUnit);
        Walk(GetTransform(), UiAffine{}, rootRect, false, noClip, pixelsPerUnit);
        for (const auto& [text, rect] : m_texts)
            if (!text->IsMeshCurrent(rect)) m_staleText = true;
        if (!m_staleText) break;  // a font atlas started again during the pass: lay the texts out once more
    }
    // Glyphs the pass rendered into the font atlases go to the renderer with this frame.
    for (const auto& [text, rect] : m_texts)
        if (const std::shared_ptr<Font>& font = text->GetFont()) font->ApplyAtlas();
    m_stats.graphics = static_cast<int>(m_elements.size());
    m_stats.meshChanged = buildMesh && BuildMesh();
}

void Canvas::Walk(Transform& parent, const UiAffine& parentToCanvas, const Rect& parentRect, bool clipped,
                  const Rect& clip, float pixelsPerUnit) {
    for (Transform* child : parent.Children()) {
        SceneObject& object = child->Owner();
        if (!object.ActiveSelf()) continue;
        RectTransform* rt = object.GetComponent<RectTransform>();
        if (!rt) continue;
        const RectTransform::Siblings& siblings = rt->GetSiblings();
        if (siblings.fitter && siblings.fitter->Enabled()) siblings.fitter->Fit(parentRect);
        rt->ApplyLayout(parentRect);
        const Vector2 size{(rt->anchorMax.x - rt->anchorMin.x) * parentRect.width + rt->sizeDelta.x,
                           (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height + rt->sizeDelta.y};
        const Rect rect(-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y);
        if (siblings.layoutGroup && siblings.layoutGroup->Enabled()) siblings.layoutGroup->Arrange(*child, rect);
        const UiAffine toCanvas = parentToCanvas * LocalAffine(*child);
        bool childClipped = clipped;
        Rect childClip = clip;
        if (siblings.mask && siblings.mask->Enabled()) {
            const Rect own = BoundsOf(toCanvas, rect);
            childClip = clipped ? Intersect(clip, own) : own;
            childClipped = true;
        }
        const GroupState outer = BeginGroup(siblings.group);
        if (siblings.graphic && siblings.graphic->Enabled())
            Emit(*siblings.graphic, toCanvas, rect, childClipped, childClip, pixelsPerUnit);
        if (!child->Children().empty()) Walk(*child, toCanvas, rect, childClipped, childClip, pixelsPerUnit);
        EndGroup(outer);
    }
}

void Canvas::Emit(Graphic& graphic, const UiAffine& toCanvas, const Rect& rect, bool clipped, const Rect& clip,
                  float pixelsPerUnit) {
    Text* text = dynamic_cast<Text*>(&graphic);
    if (text) {
        const float elementScale = std::sqrt(std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
        text->SetPixelsPerUnit(pixelsPerUnit * (elementScale > 0.f ? elementScale : 1.f));
    }
    UiQuadList& quads = graphic.CachedQuads();
    if (!graphic.IsMeshCurrent(rect)) {
        quads.Clear();
        graphic.PopulateMesh(quads, rect);
    }
    if (text) m_texts.push_back({text, rect});

    if (graphic.raycastTarget && m_group.blocksRaycasts)
        m_hits.push_back({Ref<Graphic>(&graphic), toCanvas, rect, clipped, clip});

    const std::shared_ptr<Material>& material = graphic.GetMaterial();
    const std::vector<UiVertex>& local = quads.Vertices();
    Color shown = graphic.ShownColor();
    shown.a *= m_group.alpha;
    if (!material || local.empty() || shown.a <= 0.f) return;
    const size_t first = m_vertices.size();
    const bool cut = clipped && toCanvas.AxisAligned();
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    bool any = false;
    for (size_t q = 0; q + 3 < local.size(); q += 4) {
        UiVertex v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = local[q + static_cast<size_t>(k)];
            v[k].position = toCanvas.Apply(v[k].position);
            v[k].color = Tint(v[k].color, shown);
        }
        if (clipped) {
            float qx0 = v[0].position.x, qx1 = qx0, qy0 = v[0].position.y, qy1 = qy0;
            for (const UiVertex& corner : v) {
                qx0 = std::min(qx0, corner.position.x), qx1 = std::max(qx1, corner.position.x);
                qy0 = std::min(qy0, corner.position.y), qy1 = std::max(qy1, corner.position.y);
            }
            if (qx1 <= clip.XMin() || qx0 >= clip.XMax() || qy1 <= clip.YMin() || qy0 >= clip.YMax()) continue;
            if (cut && qx1 > qx0 && qy1 > qy0) {
                // An axis-aligned quad: cut it to the mask, its texture coordinates in proportion.
                const Vector2 uvAtMin = v[0].uv, uvAtMax = v[2].uv;  // corners 0 and 2 are opposite
                const Vector2 p0 = v[0].position, p2 = v[2].position;
                for (UiVertex& corner : v) {
                    const float cx = std::clamp(corner.position.x, clip.XMin(), clip.XMax());
                    const float cy = std::clamp(corner.position.y, clip.YMin(), clip.YMax());
                    const float tx = p2.x != p0.x ? (cx - p0.x) / (p2.x - p0.x) : 0.f;
                    const float ty = p2.y != p0.y ? (cy - p0.y) / (p2.y - p0.y) : 0.f;
                    corner.position = {cx, cy};
                    corner.uv = {uvAtMin.x + (uvAtMax.x - uvAtMin.x) * tx, uvAtMin.y + (uvAtMax.y - uvAtMin.y) * ty};
                }
            }
        }
        for (const UiVertex& corner : v) {
            if (!any) {
                x0 = x1 = corner.position.x;
                y0 = y1 = corner.position.y;
                any = true;
            }
            x0 = std::min(x0, corner.position.x), x1 = std::max(x1, corner.position.x);
            y0 = std::min(y0, corner.position.y), y1 = std::max(y1, corner.position.y);
            m_vertices.push_back(corner);
        }
    }
    if (!any) return;
    Element element;
    element.material = material.get();
    element.shared = &material;
    element.firstVertex = first;
    element.vertexCount = m_vertices.size() - first;
    element.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
    m_elements.push_back(element);
}

Canvas::GroupState Canvas::BeginGroup(const CanvasGroup* group) {
    const GroupState saved = m_group;
    if (!group || !group->Enabled()) return saved;
    const float alpha = Mathf::Clamp01(group->alpha);
    if (group->ignoreParentGroups) {
        m_group = {alpha, group->blocksRaycasts};
    } else {
        m_group = {m_group.alpha * alpha, m_group.blocksRaycasts && group->blocksRaycasts};
    }
    return saved;
}

bool Canvas::BuildMesh() {
    const size_t n = m_elements.size();
    // Depth: one more than anything of another material it overlaps, as deep as anything of its
    // own material it overlaps; batches then go by depth.
    m_depth.assign(n, 0);
    m_firstSeen.clear();
    m_order.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Element& e = m_elements[i];
        int depth = 0;
        for (size_t j = 0; j < i; ++j) {
            const Element& o = m_elements[j];
            if (!e.bounds.Overlaps(o.bounds)) continue;
            depth = std::max(depth, m_depth[j] + (o.material != e.material ? 1 : 0));
        }
        m_depth[i] = depth;
        m_order[i] = static_cast<int>(i);
        if (std::find(m_firstSeen.begin(), m_firstSeen.end(), e.material) == m_firstSeen.end())
            m_firstSeen.push_back(e.material);
    }
    auto rank = [&](const Material* m) {
        return static_cast<int>(std::find(m_firstSeen.begin(), m_firstSeen.end(), m) - m_firstSeen.begin());
    };
    std::sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const size_t ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
        if (m_depth[ia] != m_depth[ib]) return m_depth[ia] < m_depth[ib];
        const int ra = rank(m_elements[ia].material), rb = rank(m_elements[ib].material);
        if (ra != rb) return ra < rb;
        return a < b;
    });

    m_positions.clear();
    m_uv.clear();
    m_colors.clear();
    size_t batches = 0;
    const Material* current = nullptr;
    auto batchMaterialsDiffer = false;
    for (int index : m_order) {
        const Element& e = m_elements[static_cast<size_t>(index)];
        if (batches == 0 || e.material != current) {
            ++batches;
            current = e.material;
            if (m_triangles.size() < batches) m_triangles.emplace_back();
            m_triangles[batches - 1].clear();
            if (m_batchMaterials.size() < batches || m_batchMaterials[batches - 1].get() != e.material) {
                if (m_batchMaterials.size() < batches) m_batchMaterials.resize(batches);
                m_batchMaterials[batches - 1] = *e.shared;
                batchMaterialsDiffer = true;
            }
        }
        std::vector<int>& triangles = m_triangles[batches - 1];
        for (size_t v = e.firstVertex; v + 4 <= e.firstVertex + e.vertexCount; v += 4) {
            const int base = static_cast<int>(m_positions.size());
            for (size_t k = 0; k < 4; ++k) {
                const UiVertex& vertex = m_vertices[v + k];
                m_positions.push_back({vertex.position.x, vertex.position.y, 0.f});
                m_uv.push_back(vertex.uv);
                m_colors.push_back(vertex.color);
            }
            // Corners: lower left, upper left, upper right, lower right.
            for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
        }
    }
    if (m_batchMaterials.size() != batches) {
        m_batchMaterials.resize(batches);
        batchMaterialsDiffer = true;
    }
    m_stats.batches = static_cast<int>(batches);
    m_stats.vertices = static_cast<int>(m_positions.size());

    MeshRenderer* renderer = m_renderer.Get();
    if (renderer) {
        if (renderer->SortingOrder() != sortingOrder) renderer->SetSortingOrder(sortingOrder);
        if (batchMaterialsDiffer || renderer->GetSharedMaterials().size() != batches) {
            renderer->SetSharedMaterials(m_batchMaterials);
        } else {
            const auto& shown = renderer->GetSharedMaterials();
            for (size_t i = 0; i < batches; ++i)
                if (shown[i] != m_batchMaterials[i]) {
                    renderer->SetSharedMaterials(m_batchMaterials);
                    break;
                }
        }
    }

    bool same = SameBytes(m_positions, m_mesh->Vertices()) && SameBytes(m_uv, m_mesh->Uv()) &&
                SameBytes(m_colors, m_mesh->Colors32()) && m_mesh->SubMeshCount() == static_cast<int>(std::max<size_t>(1, batches));
    for (size_t i = 0; same && i < batches; ++i) same = SameBytes(m_triangles[i], m_mesh->GetIndices(static_cast<int>(i)));
    if (same) return false;
    m_triangles.resize(batches);
    m_mesh->SwapTriangleArrays(m_positions, m_uv, m_colors, m_triangles);
    return true;
}

bool Canvas::ScreenToCanvasPoint(Vector2 screen, Vector2& out) const {
    const Transform& t = GetTransform();
    Camera* camera = DrawingCamera();
    if (!camera) {
        const Vector3 local = t.InverseTransformPoint({screen.x, screen.y, 0.f});
        out = {local.x, local.y};
        return true;
    }
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.f});
    const Vector3 normal = t.Forward();
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(t.Position() - ray.origin, normal) / along;
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    out = {local.x, local.y};
    return true;
}

bool Canvas::ScreenPointToLocalPoint(const Transform& target, Vector2 screen, Vector2& out) {
    const Canvas* root = nullptr;
    for (const Transform* t = &target; t != nullptr; t = t->Parent())
        if (const Canvas* canvas = t->Owner().GetComponent<Canvas>()) root = canvas;
    if (!root) return false;
    Vector2 onCanvas;
    if (!root->ScreenToCanvasPoint(screen, onCanvas)) return false;
    const Vector3 world = root->GetTransform().TransformPoint({onCanvas.x, onCanvas.y, 0.f});
    const Vector3 local = target.InverseTransformPoint(world);
    out = {local.x, local.y};
    return true;
}

void Canvas::Raycast(Vector2 screen, std::vector<RaycastHit>& out) const {
    Vector2 point;
    if (!ScreenToCanvasPoint(screen, point)) return;
    for (size_t i = m_hits.size(); i-- > 0;) {
        const Hit& hit = m_hits[i];
        if (hit.clipped && !hit.clip.Contains(point)) continue;
        Vector2 local;
        if (!hit.toCanvas.Invert(point, local)) continue;
        if (local.x < hit.rect.XMin() || local.x > hit.rect.XMax() || local.y < hit.rect.YMin() || local.y > hit.rect.YMax())
            continue;
        Graphic* graphic = hit.graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        out.push_back({graphic, static_cast<int>(i)});
    }
}

}  // namespace engine
