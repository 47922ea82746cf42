/*
 * Lays out a tree of UI objects and draws it as one mesh per root canvas, with one sub-mesh per
 * run of equal materials. The runtime's layout hook calls ForceUpdateCanvases, and each root's
 * Rebuild then runs Place for its own size, Walk for the tree, Emit for each graphic and BuildMesh
 * for the batches. Work is kept between passes at each stage: quads and placed meshes in the
 * graphics, the element list in m_lastMesh. Raycast reads the hit list of the latest pass, so it
 * answers for the layout as it was then.
 */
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

// Holds raw pointers, so a canvas must leave the list before it dies; OnDestroy and the destructor
// both see to that, and erasing twice does no harm.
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
    // Once this function returns, the copy inside the lambda is the only strong reference, so
    // `hooked` expires exactly when the hook itself is destroyed.
    runtime->LayoutHooks().Add([token] { Canvas::ForceUpdateCanvases(); });
    hooked = token;
}

// All four corners are mapped because a rotation can make any of them the outermost. A 2 x 2
// square turned by 45 degrees gets bounds about 2.83 wide.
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
    // Rectangles that do not meet give an empty one, not a negative size: 0..10 against 20..30
    // yields x0 = 20 and x1 = max(20, 10) = 20.
    const float x1 = std::max(x0, std::min(a.XMax(), b.XMax())), y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Between two corners at `t` (0 at a, 1 at b): position, texture coordinates and colour.
UiVertex LerpVertex(const UiVertex& a, const UiVertex& b, float t) {
    // With `t` in 0..1 the result lies between x and y and fits a byte; from 0 to 255 at 0.25 it
    // is 63.75, rounded to 64.
    auto mix = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(
            Mathf::RoundToInt(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    UiVertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    v.uv = {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t};
    v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)};
    return v;
}

Color32 Tint(Color32 v, const Color& c) {
    // The factor is clamped first, so a colour component above 1 cannot overflow the byte. 255
    // times 0.78 is 198.9, stored as 199.
    auto mul = [](uint8_t byte, float f) {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * static_cast<float>(byte)));
    };
    return {mul(v.r, c.r), mul(v.g, c.g), mul(v.b, c.b), mul(v.a, c.a)};
}

// Compares raw memory, so T has to be a plain type without padding. Values that are equal but
// stored differently, such as 0 and -0, count as a change, which costs one extra mesh update and
// nothing else.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() {
    // The search keeps a canvas from being listed, and so rebuilt, twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    HookLayout();
    // A new canvas mostly comes with a new scene: the materials of images gone with the old one go.
    Graphic::ReleaseUnusedMaterials();
    // Place and Rebuild dereference the RectTransform without a check, so it has to exist before
    // the first pass.
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    EnsureRenderer();
}

void Canvas::OnEnable() {
    HookLayout();
    // A nested canvas keeps its renderer off, because its graphics end up in the root canvas's
    // mesh and would otherwise be drawn twice.
    if (MeshRenderer* renderer = m_renderer.Get()) renderer->SetEnabled(IsRootCanvas());
}

void Canvas::OnDisable() {
    if (MeshRenderer* renderer = m_renderer.Get()) renderer->SetEnabled(false);
    // A disabled canvas gets no more passes, so nothing else would turn its camera off. The next
    // pass after enabling turns it on again through EnsureOverlayCamera.
    if (Camera* camera = m_ownCamera.Get()) camera->SetEnabled(false);
}

void Canvas::OnDestroy() {
    std::erase(Registry(), this);
    // The camera sits on a scene object of its own, outside this canvas's tree, and would outlive
    // the canvas if it were not destroyed here.
    if (SceneObject* cameraObject = m_ownCamera ? &m_ownCamera->Owner() : nullptr) Destroy(*cameraObject);
}

// Uses a MeshFilter and MeshRenderer already on the object before adding new ones. The filter and
// m_mesh share one mesh, so what BuildMesh puts into m_mesh is what gets drawn.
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

// Looks at the parents only, and a Canvas component there counts even when disabled: a canvas
// below a disabled one does not start drawing by itself.
bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
        if (t->Owner().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const { return m_scale; }

// Screen-space camera mode without a camera falls back to the overlay's own camera, by the same
// test as in Place. The result is null for a world-space canvas with no camera set, which
// ScreenToCanvasPoint handles.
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
        // The camera stands kOverlayCameraDistance in front of the canvas plane at z = 0, so the
        // plane lies in the middle of the depth range.
        camera.SetFarClipPlane(2.f * kOverlayCameraDistance);
        m_ownCamera = &camera;
    }
    Camera& camera = *m_ownCamera;
    if (!camera.Enabled()) camera.SetEnabled(true);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // The orthographic size is half the visible height: a 1080-pixel screen gives 540, which makes
    // one world unit one pixel.
    camera.SetOrthographicSize(h * 0.5f);
    camera.SetDepth(kOverlayCameraDepth + static_cast<float>(sortingOrder));
    // The camera sees the canvas's own layer and no other.
    camera.SetCullingMask(1u << static_cast<unsigned>(Owner().Layer()));
    const Vector3 position{w * 0.5f, h * 0.5f, -kOverlayCameraDistance};
    if (camera.GetTransform().Position() != position) camera.GetTransform().SetPosition(position);
}

// Decides the root's size, scale and place in the world. In world space the RectTransform is taken
// as it is; in the screen modes its anchors, pivot, size, position, rotation and scale are
// overwritten in each pass, so values set there by hand do not last.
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
        // Width and height ratios are blended as logarithms, so that twice as wide and half as
        // high cancel out at 0.5. A 1920 x 1080 screen with reference 960 x 1080 gives 1 and 0; at
        // a match of 0.5 the scale is 2^0.5, about 1.414, and the canvas is about 1358 x 764
        // units. A reference of 0 or less on either axis leaves the scale at 1.
        scale = std::exp2(byWidth + (byHeight - byWidth) * Mathf::Clamp01(matchWidthOrHeight));
    }
    m_scale = scale;
    pixelsPerUnit = scale;
    const Vector2 size{w / scale, h / scale};
    if (rt.anchorMin != Vector2(0.f, 0.f) || rt.anchorMax != Vector2(0.f, 0.f) || rt.pivot != Vector2(0.5f, 0.5f)) {
        // With both anchors in one point, sizeDelta is the size itself, whatever the parent
        // measures; the centred pivot matches the rootRect set below.
        rt.anchorMin = rt.anchorMax = {0.f, 0.f};
        rt.pivot = {0.5f, 0.5f};
    }
    rt.sizeDelta = size;
    rootRect = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);

    Vector3 position, scale3;
    Quaternion rotation = Quaternion::Identity();
    if (overlay) {
        // Puts the lower left corner of the canvas at the world origin, so world x and y equal
        // screen pixels. EnsureOverlayCamera centres its camera on the same point.
        position = {w * 0.5f, h * 0.5f, 0.f};
        scale3 = {scale, scale, 1.f};
    } else {
        const Transform& ct = camera->GetTransform();
        rotation = ct.Rotation();
        position = ct.Position() + ct.Forward() * planeDistance;
        // The height the camera sees at planeDistance. With a 60 degree field of view and distance
        // 10 it is about 11.55; on 1080 pixels at scale 2, one canvas unit becomes about 0.0214
        // world units, and the canvas's 540 units fill the view exactly.
        const float viewHeight = camera->Orthographic()
                                     ? 2.f * camera->OrthographicSize()
                                     : 2.f * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        const float unit = viewHeight / h * scale;
        scale3 = {unit, unit, unit};
    }
    // Without a parent, local and world values are the same and are written only when they differ,
    // so a canvas at rest leaves its transform alone.
    if (t.Parent() == nullptr) {
        if (t.LocalPosition() != position) t.SetLocalPosition(position);
        if (!(t.LocalRotation() == rotation)) t.SetLocalRotation(rotation);
        if (t.LocalScale() != scale3) t.SetLocalScale(scale3);
    } else {
        if (t.Position() != position) t.SetPosition(position);
        t.SetRotation(rotation);
        // The wanted scale is a world scale, so the parent's is divided out: a wanted 2 under a
        // parent of scale 4 becomes a local 0.5.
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
        // Nested canvases are skipped because the walk of their root covers them. One that is not
        // awake may still lack the RectTransform that Rebuild needs.
        if (!canvas->IsAwake() || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        canvas->Rebuild(true);
    }
}

// The climb does not stop at the first canvas: it keeps the outermost, the one whose mesh holds
// the graphic. Nothing is rebuilt here; the flag makes the next pass fill all quads again, and it
// stays set until a pass that also builds the mesh. A component outside any canvas is ignored.
void Canvas::MarkDirty(Component& changed) {
    Canvas* root = nullptr;
    for (Transform* t = &changed.GetTransform(); t != nullptr; t = t->Parent())
        if (Canvas* canvas = t->Owner().GetComponent<Canvas>()) root = canvas;
    if (root) root->m_rebuildAll = true;
}

// Runs layout, hit list and, when `buildMesh` is true, the mesh. The lists are cleared at the
// start of each attempt and keep their memory, so a steady scene allocates little.
void Canvas::Rebuild(bool buildMesh) {
    EnsureRenderer();
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_elements.clear();
        m_hits.clear();
        m_texts.clear();
        m_staleText = false;
        Rect rootRect;
        float pixelsPerUnit = 1.f;
        Place(rootRect, pixelsPerUnit);
        m_pixelsPerUnit = pixelsPerUnit;
        // FindRect replays the visits of the previous pass by position, so the counter starts at 0
        // in each attempt.
        m_visit = 0;
        RectTransform& rt = *GetComponent<RectTransform>();
        Down root;
        root.rect = rootRect;
        root.order = sortingOrder;
        // The canvas's own graphic, then its tree.
        m_layered = false;
        const RectTransform::Siblings& own = rt.GetSiblings();
        ApplyGroup(own.group, root);
        if (own.graphic && own.graphic->IsActiveAndEnabled()) Emit(*own.graphic, own.text, root);
        Walk(GetTransform(), root);
        if (m_layered) SortByOrder();
        // Checked after the whole walk, because a later text can restart the atlas that an earlier
        // one has already taken its glyph coordinates from. There are at most two attempts, so
        // texts that keep displacing each other cannot loop forever.
        for (const auto& [text, rect] : m_texts)
            if (!text->IsMeshCurrent(rect)) m_staleText = true;
        if (!m_staleText) break;  // a font atlas started again during the pass: lay the texts out once more
    }
    // Glyphs the pass rendered into the font atlases go to the renderer with this frame.
    for (const auto& [text, rect] : m_texts)
        if (const std::shared_ptr<Font>& font = text->GetFont()) font->ApplyAtlas();
    m_laidOut = true;
    m_stats.graphics = static_cast<int>(m_elements.size());
    // A pass for layout only stops here, with rectangles and hits up to date and m_rebuildAll left
    // for the next full pass.
    if (!buildMesh) {
        m_stats.meshChanged = false;
        return;
    }
    if (MeshRenderer* renderer = m_renderer.Get(); renderer && renderer->SortingOrder() != sortingOrder)
        renderer->SetSortingOrder(sortingOrder);
    // The cheap tests come first: BuildMesh runs only after a forced rebuild, before the first
    // mesh, or when the element list differs. Its own result then tells whether the mesh data
    // really changed.
    m_stats.meshChanged = (m_rebuildAll || !m_meshBuilt || !SameAsLastMesh()) && BuildMesh();
    m_rebuildAll = false;
}

// Goes depth first with parents before children, which is also the drawing order: what comes later
// lies on top. `above` is the parent's state, copied for each child, so a mask, group or nested
// canvas affects its own subtree and not its siblings.
void Canvas::Walk(Transform& parent, const Down& above) {
    for (Transform* child : parent.Children()) {
        // ActiveSelf is enough, since inactive parents have already ended the walk above this
        // point.
        if (!child->Owner().ActiveSelf()) continue;
        RectTransform* rt = FindRect(*child);
        // An object without a RectTransform hides its whole subtree from the canvas.
        if (!rt) continue;
        const RectTransform::Siblings& siblings = rt->GetSiblings();
        Down here = above;  // what this object is, and hands down to its children
        if (Canvas* nested = siblings.canvas) {
            if (!nested->Enabled()) continue;  // a disabled nested canvas: nothing of it draws or takes the pointer
            here.order = nested->sortingOrder;
            // Sorting is needed only when some nested canvas has another order than the root;
            // otherwise the tree order already is the drawing order.
            if (here.order != sortingOrder) m_layered = true;
        }
        // The order matters: the fitter may change the size, ApplyLayout places the object with
        // it, and only then is the rectangle read and handed to the layout group, which places the
        // children before the walk reaches them.
        if (siblings.fitter && siblings.fitter->Enabled()) siblings.fitter->Fit(above.rect);
        rt->ApplyLayout(above.rect);
        const Vector2 size = rt->SizeIn(above.rect);
        // The origin of the rectangle is the pivot: 100 x 40 with pivot (0.5, 0.5) spans -50..50
        // and -20..20.
        here.rect = Rect(-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y);
        if (siblings.layoutGroup && siblings.layoutGroup->Enabled()) siblings.layoutGroup->Arrange(*child, here.rect);
        here.toCanvas = above.toCanvas * rt->LocalAffine();
        if (siblings.mask && siblings.mask->Enabled()) {
            // The mask is held as an upright rectangle in canvas space, so a rotated mask clips to
            // its bounds and not to its turned outline. Set before Emit, it also cuts the masked
            // object's own graphic.
            const Rect own = BoundsOf(here.toCanvas, here.rect);
            here.clip = above.clipped ? Intersect(above.clip, own) : own;
            here.clipped = true;
        }
        ApplyGroup(siblings.group, here);
        if (siblings.graphic && siblings.graphic->Enabled()) Emit(*siblings.graphic, siblings.text, here);
        if (!child->Children().empty()) Walk(*child, here);
    }
}

RectTransform* Canvas::FindRect(Transform& object) {
    // Components are only ever added at the end, and instance ids are never reused: the same
    // Transform with the same count and the same last component has the same RectTransform.
    const auto& components = object.Owner().Components();
    const size_t count = components.size();
    const int lastId = count == 0 ? 0 : components.back()->InstanceId();
    if (m_visit < m_visits.size()) {
        const Visit& last = m_visits[m_visit];
        // When an object is added or removed, the slots after it no longer match; they are looked
        // up once, overwritten below, and match again in the next pass. A missing RectTransform is
        // remembered as null in the same way.
        if (last.transform == &object && last.components == count && last.lastId == lastId) {
            ++m_visit;
            return last.rect;
        }
    }
    RectTransform* rect = object.Owner().GetComponent<RectTransform>();
    const Visit visit{&object, rect, count, lastId};
    if (m_visit < m_visits.size()) {
        m_visits[m_visit] = visit;
    } else {
        m_visits.push_back(visit);
    }
    ++m_visit;
    return rect;
}

// Brings one graphic up to date and records it, as a hit for the pointer and as an element for the
// mesh. Each stage is skipped when its inputs are the same as in the pass before, so an unchanged
// graphic costs only comparisons.
void Canvas::Emit(Graphic& graphic, Text* text, const Down& here) {
    const UiAffine& toCanvas = here.toCanvas;
    const Rect& rect = here.rect;
    const bool clipped = here.clipped;
    const Rect& clip = here.clip;
    if (text) {
        // The root of the determinant is the mean scale of the element: 4 along x and 1 along y
        // give 2. Glyphs are thus sized for the pixels they cover; a flattened element with 0
        // counts as 1.
        const float elementScale = std::sqrt(std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
        text->SetPixelsPerUnit(m_pixelsPerUnit * (elementScale > 0.f ? elementScale : 1.f));
    }
    // Quads in the graphic's own space: kept while the graphic says they are current, else filled
    // again and compared with the kept ones.
    bool quadsChanged = graphic.TakeDirty() || m_rebuildAll;
    if (quadsChanged || !graphic.IsMeshCurrent(rect)) {
        m_scratch.Clear();
        graphic.PopulateMesh(m_scratch, rect);
        UiQuadList& quads = graphic.CachedQuads();
        // When just the rectangle check failed, the new quads may turn out equal to the kept ones;
        // then quadsChanged stays false and the placed mesh below can be reused.
        if (quadsChanged || !quads.SameAs(m_scratch)) {
            quads.CopyFrom(m_scratch);
            quadsChanged = true;
        }
    }
    if (text) m_texts.push_back({text, rect});

    // Recorded before the early returns below, so a fully transparent graphic or one without a
    // material still takes the pointer.
    if (graphic.raycastTarget && here.raycasts)
        m_hits.push_back({Ref<Graphic>(&graphic), toCanvas, rect, clipped, clip, here.order, static_cast<int>(m_hits.size())});

    const std::shared_ptr<Material>& material = graphic.GetMaterial();
    Color shown = graphic.ShownColor();
    shown.a *= here.alpha;
    if (!material || shown.a <= 0.f) return;
    // Placed in the canvas: kept while the quads, the placement, the mask and the colour stay.
    UiPlacedMesh& placed = graphic.Placed();
    if (quadsChanged || !placed.valid || !(placed.toCanvas == toCanvas) || !(placed.rect == rect) ||
        placed.clipped != clipped || (clipped && !(placed.clip == clip)) || !(placed.shown == shown)) {
        PlaceQuads(graphic.CachedQuads(), toCanvas, clipped, clip, shown, placed);
        placed.valid = true;
        placed.toCanvas = toCanvas;
        placed.rect = rect;
        placed.clipped = clipped;
        placed.clip = clip;
        placed.shown = shown;
    }
    if (placed.indices.empty()) return;
    Element element;
    element.material = material.get();
    // Points at the graphic's own shared_ptr, as `placed` points at its mesh. Both are read by
    // BuildMesh at the end of the same pass and must not be followed later.
    element.shared = &material;
    element.placed = &placed;
    element.bounds = placed.bounds;
    element.order = here.order;
    element.sequence = static_cast<int>(m_elements.size());
    element.id = graphic.InstanceId();
    element.version = placed.version;
    m_elements.push_back(element);
}

void Canvas::PlaceQuads(const UiQuadList& quads, const UiAffine& toCanvas, bool clipped, const Rect& clip,
                        const Color& shown, UiPlacedMesh& out) {
    static uint64_t s_versions = 0;
    // The counter is shared by all canvases and graphics, so a version never names two different
    // meshes and SameAsLastMesh can compare numbers instead of vertices.
    out.version = ++s_versions;
    out.vertices.clear();
    out.indices.clear();
    const std::vector<UiVertex>& local = quads.Vertices();
    // Four corners make a quad; a remainder of fewer than four is ignored.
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
            // A quad that only touches the edge of the mask has no visible area and is dropped as
            // well.
            if (qx1 <= clip.XMin() || qx0 >= clip.XMax() || qy1 <= clip.YMin() || qy0 >= clip.YMax()) continue;
            // A quad fully inside skips the cutting and keeps its four shared corners.
            if (qx0 < clip.XMin() || qx1 > clip.XMax() || qy0 < clip.YMin() || qy1 > clip.YMax()) {
                // Partly outside: each of its two triangles is cut to the mask as a polygon.
                AddClippedTriangle(v[0], v[1], v[2], clip, out);
                AddClippedTriangle(v[0], v[2], v[3], clip, out);
                continue;
            }
        }
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        for (const UiVertex& corner : v) out.vertices.push_back(corner);
        // Corners: lower left, upper left, upper right, lower right.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
    }
    if (out.indices.empty()) {
        out.vertices.clear();
        out.bounds = Rect();
        return;
    }
    // Measured after clipping, so parts cut away do not count as overlap in BuildMesh and cannot
    // split batches.
    float x0 = out.vertices[0].position.x, x1 = x0, y0 = out.vertices[0].position.y, y1 = y0;
    for (const UiVertex& v : out.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    out.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
}

void Canvas::AddClippedTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Rect& clip,
                                UiPlacedMesh& out) {
    // Sutherland-Hodgman against the four edges of the mask; a triangle becomes at most 7 corners.
    UiVertex polygon[2][8];
    int count = 3;
    polygon[0][0] = a, polygon[0][1] = b, polygon[0][2] = c;
    int from = 0;
    for (int edge = 0; edge < 4 && count > 0; ++edge) {
        const bool alongX = edge < 2;
        const float limit = edge == 0 ? clip.XMin() : edge == 1 ? clip.XMax() : edge == 2 ? clip.YMin() : clip.YMax();
        const bool keepAbove = edge == 0 || edge == 2;
        auto inside = [&](const UiVertex& v) {
            const float value = alongX ? v.position.x : v.position.y;
            // Points exactly on the edge are inside, so a corner lying on the mask is kept as it
            // is.
            return keepAbove ? value >= limit : value <= limit;
        };
        const UiVertex* in = polygon[from];
        UiVertex* out = polygon[1 - from];
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const UiVertex& p = in[i];
            const UiVertex& q = in[(i + 1) % count];
            const bool pIn = inside(p), qIn = inside(q);
            // Keeping p before the crossing point preserves the order of the corners around the
            // polygon, which the area sum and the triangles below rely on.
            if (pIn) out[kept++] = p;
            if (pIn != qIn) {
                // p and q lie on opposite sides of the edge, so they differ along its axis.
                const float pv = alongX ? p.position.x : p.position.y, qv = alongX ? q.position.x : q.position.y;
                // From x = 0 to x = 10 with the limit at 4, t is 0.4; texture coordinates and
                // colour are taken at the same point, so the image does not shift at the cut.
                out[kept++] = LerpVertex(p, q, (limit - pv) / (qv - pv));
            }
        }
        count = kept;
        from = 1 - from;
    }
    if (count < 3) return;
    const UiVertex* kept = polygon[from];
    float twiceArea = 0.f;
    for (int i = 0; i < count; ++i) {
        const Vector2 p = kept[i].position, q = kept[(i + 1) % count].position;
        // The shoelace sum gives twice the signed area; its sign depends on the winding, hence the
        // fabs below.
        twiceArea += p.x * q.y - q.x * p.y;
    }
    if (std::fabs(twiceArea) <= kDegenerateArea) return;  // nothing of it shows
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (int i = 0; i < count; ++i) out.vertices.push_back(kept[i]);
    // A convex polygon splits into a fan around its first corner: 5 corners give (0,1,2), (0,2,3)
    // and (0,3,4).
    for (int i = 1; i + 1 < count; ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + static_cast<uint32_t>(i));
        out.indices.push_back(base + static_cast<uint32_t>(i + 1));
    }
}

void Canvas::SortByOrder() {
    // By sorting order, tree order within one; std::sort with a total order needs no buffer.
    std::sort(m_elements.begin(), m_elements.end(), [](const Element& a, const Element& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    // Raycast walks this list from the end, so hits have to follow the drawing order as the
    // elements do.
    std::sort(m_hits.begin(), m_hits.end(), [](const Hit& a, const Hit& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

// Compares by position, so a mere change of drawing order counts as different too. Moves, colours
// and clipping need no test of their own, since each gives the placed mesh a new version.
bool Canvas::SameAsLastMesh() const {
    if (m_elements.size() != m_lastMesh.size()) return false;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const Element& e = m_elements[i];
        const MeshEntry& last = m_lastMesh[i];
        if (e.id != last.id || e.version != last.version || e.material != last.material) return false;
    }
    return true;
}

// With origin 0 and cells 100 wide, bounds from 150 to 320 cover cells 1 to 3. The far edge of the
// whole area would fall one past the grid and is clamped into the last cell; when all bounds have
// no extent on an axis, everything lands in cell 0.
Canvas::CellRange Canvas::CellsOf(const Rect& bounds) const {
    auto cell = [](float value, float origin, float size) {
        const float at = size > 0.f ? (value - origin) / size : 0.f;
        return std::clamp(static_cast<int>(std::floor(at)), 0, kGridCells - 1);
    };
    return {cell(bounds.XMin(), m_gridOrigin.x, m_gridCell.x), cell(bounds.YMin(), m_gridOrigin.y, m_gridCell.y),
            cell(bounds.XMax(), m_gridOrigin.x, m_gridCell.x), cell(bounds.YMax(), m_gridOrigin.y, m_gridCell.y)};
}

// Stores all cell lists in one array: the items of cell c lie in m_cellItems from m_cellStart[c]
// up to, not including, m_cellStart[c + 1]. An element that spans several cells is listed in each.
void Canvas::BuildOverlapGrid() {
    const size_t n = m_elements.size();
    constexpr size_t kCells = static_cast<size_t>(kGridCells) * kGridCells;
    m_cellStart.assign(kCells + 1, 0);
    m_cellItems.clear();
    if (n == 0) return;
    Rect all = m_elements[0].bounds;
    for (const Element& e : m_elements) all = Rect::MinMaxRect(std::min(all.XMin(), e.bounds.XMin()), std::min(all.YMin(), e.bounds.YMin()),
                                                          std::max(all.XMax(), e.bounds.XMax()), std::max(all.YMax(), e.bounds.YMax()));
    m_gridOrigin = {all.XMin(), all.YMin()};
    m_gridCell = {all.width / kGridCells, all.height / kGridCells};
    // Counted, then filled in element order, so each cell lists its elements in draw order.
    m_cells.clear();
    for (const Element& e : m_elements) m_cells.push_back(CellsOf(e.bounds));
    for (const CellRange& r : m_cells) {
        // Counts go one slot too far on purpose, so that the running sum below turns them into
        // starts: counts 2, 0, 1 become 0, 2, 2, 3.
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx) ++m_cellStart[static_cast<size_t>(cy * kGridCells + cx) + 1];
    }
    for (size_t c = 0; c < kCells; ++c) m_cellStart[c + 1] += m_cellStart[c];
    m_cellItems.resize(m_cellStart[kCells]);
    // Write positions, moved forward while filling; m_cellStart itself must stay as it is for the
    // lookups in BuildMesh.
    m_cellFill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const CellRange& r = m_cells[i];
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx)
                m_cellItems[m_cellFill[static_cast<size_t>(cy * kGridCells + cx)]++] = static_cast<int>(i);
    }
}

void Canvas::ApplyGroup(const CanvasGroup* group, Down& here) {
    if (!group || !group->Enabled()) return;
    const float alpha = Mathf::Clamp01(group->alpha);
    // Alpha 0.5 inside a group of 0.5 gives 0.25, but 0.5 when the inner group ignores its
    // parents. Such a group also takes pointers again inside one that does not block raycasts.
    if (group->ignoreParentGroups) {
        here.alpha = alpha;
        here.raycasts = group->blocksRaycasts;
    } else {
        here.alpha *= alpha;
        here.raycasts = here.raycasts && group->blocksRaycasts;
    }
}

// Sorts the elements into batches, joins their vertices and indices, and gives the result to the
// mesh. Returns true only when the mesh was really replaced.
bool Canvas::BuildMesh() {
    m_meshBuilt = true;
    m_lastMesh.clear();
    for (const Element& e : m_elements) m_lastMesh.push_back({e.id, e.version, e.material});

    const size_t n = m_elements.size();
    // Depth: one more than anything of another material it overlaps, as deep as anything of its
    // own material it overlaps; batches then go by depth. What may overlap is found through a
    // grid of cells over the elements' bounds, each cell listing the elements that reach into it.
    BuildOverlapGrid();
    m_depth.assign(n, 0);
    // Holds for each element the last one it was compared with, so a pair that shares several
    // cells is tested once.
    m_seen.assign(n, -1);
    // Materials rank by their first appearance, remembered from pass to pass, so the batches keep
    // their order (and the renderer its material list) while an element comes and goes.
    if (m_firstSeen.size() > kRememberedMaterials) m_firstSeen.clear();
    m_order.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Element& e = m_elements[i];
        int depth = 0;
        const CellRange& cells = m_cells[i];
        for (int cy = cells.y0; cy <= cells.y1; ++cy) {
            for (int cx = cells.x0; cx <= cells.x1; ++cx) {
                const size_t cell = static_cast<size_t>(cy * kGridCells + cx);
                for (size_t k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                    const size_t j = static_cast<size_t>(m_cellItems[k]);
                    if (j >= i) break;  // listed in draw order: only those before count
                    if (m_seen[j] == static_cast<int>(i)) continue;
                    m_seen[j] = static_cast<int>(i);
                    const Element& o = m_elements[j];
                    if (!e.bounds.Overlaps(o.bounds)) continue;
                    // An image has depth 0, a text on it 1, and another image over that text 2,
                    // even with the first image's material. An image elsewhere that overlaps
                    // nothing stays at 0 and joins the first batch, although it comes last in the
                    // tree.
                    depth = std::max(depth, m_depth[j] + (o.material != e.material ? 1 : 0));
                }
            }
        }
        m_depth[i] = depth;
        m_order[i] = static_cast<int>(i);
        if (std::find(m_firstSeen.begin(), m_firstSeen.end(), e.material) == m_firstSeen.end())
            m_firstSeen.push_back(e.material);
    }
    // Sorted by depth, then by the rank of the material's first appearance, then by tree order.
    m_sortKeys.clear();
    for (size_t i = 0; i < n; ++i) {
        const Material* m = m_elements[i].material;
        const uint64_t rank = static_cast<uint64_t>(std::find(m_firstSeen.begin(), m_firstSeen.end(), m) - m_firstSeen.begin());
        // The key packs depth above bit 40, rank in bits 20 to 39 and index in bits 0 to 19, so
        // one integer comparison sorts by all three. Rank and index must each stay below 1,048,576
        // or they would run into the field above.
        m_sortKeys.push_back((static_cast<uint64_t>(m_depth[i]) << 40) | (rank << 20) | static_cast<uint64_t>(i));
    }
    std::sort(m_sortKeys.begin(), m_sortKeys.end());
    for (size_t i = 0; i < n; ++i) m_order[i] = static_cast<int>(m_sortKeys[i] & ((uint64_t{1} << 20) - 1));

    m_positions.clear();
    m_uv.clear();
    m_colors.clear();
    size_t batches = 0;
    const Material* current = nullptr;
    auto batchMaterialsDiffer = false;
    for (int index : m_order) {
        const Element& e = m_elements[static_cast<size_t>(index)];
        // A batch ends where the material changes, not where the depth does, so neighbouring
        // depths with the same material between them share one.
        if (batches == 0 || e.material != current) {
            ++batches;
            current = e.material;
            if (m_triangles.size() < batches) {
                // An index list kept from a pass with more batches, with its memory, else a new one.
                if (!m_spareTriangles.empty()) {
                    m_triangles.push_back(std::move(m_spareTriangles.back()));
                    m_spareTriangles.pop_back();
                } else {
                    m_triangles.emplace_back();
                }
            }
            m_triangles[batches - 1].clear();
            // The shared pointer is copied only when the batch has another material than last
            // time; the copy keeps the material alive while the batch list names it.
            if (m_batchMaterials.size() < batches || m_batchMaterials[batches - 1].get() != e.material) {
                if (m_batchMaterials.size() < batches) m_batchMaterials.resize(batches);
                m_batchMaterials[batches - 1] = *e.shared;
                batchMaterialsDiffer = true;
            }
        }
        std::vector<int>& triangles = m_triangles[batches - 1];
        const int base = static_cast<int>(m_positions.size());
        for (const UiVertex& vertex : e.placed->vertices) {
            m_positions.push_back({vertex.position.x, vertex.position.y, 0.f});
            m_uv.push_back(vertex.uv);
            m_colors.push_back(vertex.color);
        }
        // Indices of a placed mesh count from its own first vertex and are shifted by the vertices
        // already joined.
        for (uint32_t i : e.placed->indices) triangles.push_back(base + static_cast<int>(i));
    }
    if (m_batchMaterials.size() != batches) {
        m_batchMaterials.resize(batches);
        batchMaterialsDiffer = true;
    }
    // Fewer batches than before: the index lists left over keep their memory for later.
    while (m_triangles.size() > batches) {
        m_spareTriangles.push_back(std::move(m_triangles.back()));
        m_triangles.pop_back();
    }
    m_stats.batches = static_cast<int>(batches);
    m_stats.vertices = static_cast<int>(m_positions.size());

    if (MeshRenderer* renderer = m_renderer.Get()) {
        // Compared with the renderer's own list as well, since that may have been set from
        // elsewhere. The size test comes first, which keeps the index loop below in range.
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

    // Last check before the mesh is touched: new versions can still lead to the same bytes. With
    // no batches the mesh is expected to report one sub-mesh, hence the max with 1.
    bool same = SameBytes(m_positions, m_mesh->Vertices()) && SameBytes(m_uv, m_mesh->Uv()) &&
                SameBytes(m_colors, m_mesh->Colors32()) && m_mesh->SubMeshCount() == static_cast<int>(std::max<size_t>(1, batches));
    for (size_t i = 0; same && i < batches; ++i) same = SameBytes(m_triangles[i], m_mesh->GetIndices(static_cast<int>(i)));
    if (same) return false;
    // What the swap leaves in these arrays does not matter: the next build clears the vertex
    // arrays first and each index list when its batch starts.
    m_mesh->SwapTriangleArrays(m_positions, m_uv, m_colors, m_triangles);
    return true;
}

// Finds where the ray through the screen point meets the canvas plane and gives that point in
// canvas units. Without a camera the screen point is taken as a world position at z = 0.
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
    // A ray parallel to the plane has no crossing, and dividing by `along` would blow up; `out` is
    // then left unset.
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(t.Position() - ray.origin, normal) / along;
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    out = {local.x, local.y};
    return true;
}

// Goes from the screen to the root canvas's plane, then to the world, then into the target's own
// space. The search starts at the target itself and keeps the outermost canvas, because that one's
// camera draws it. Returns false outside any canvas.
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
    // From the last drawn to the first, so the frontmost graphic is added first. Hits are
    // appended, and what `out` already holds stays.
    for (size_t i = m_hits.size(); i-- > 0;) {
        const Hit& hit = m_hits[i];
        // The mask is kept in canvas space and is tested before the point is taken into the
        // graphic's own space, where rotated graphics can be tested as plain rectangles.
        if (hit.clipped && !hit.clip.Contains(point)) continue;
        Vector2 local;
        // An element scaled to nothing cannot be inverted and takes no pointer.
        if (!hit.toCanvas.Invert(point, local)) continue;
        if (local.x < hit.rect.XMin() || local.x > hit.rect.XMax() || local.y < hit.rect.YMin() || local.y > hit.rect.YMax())
            continue;
        Graphic* graphic = hit.graphic.Get();
        // The hit list dates from the latest pass, so a graphic may have been destroyed or
        // switched off since.
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // The index serves as the depth: a higher number lies further in front.
        out.push_back({graphic, static_cast<int>(i)});
    }
}

}  // namespace engine
