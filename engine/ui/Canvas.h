#pragma once
// The root of a tree of UI objects (RectTransform, images, texts, buttons...), drawn by a camera.
//
// Render modes:
//   ScreenSpaceOverlay  over everything: the canvas makes its own orthographic camera (showing
//                       only the canvas's layer, after the scene's cameras); world positions of
//                       its objects are screen pixels, (0, 0) lower left.
//   ScreenSpaceCamera   `worldCamera` draws it: the canvas faces the camera at `planeDistance` and
//                       fills its view, so scene objects (particle systems of a dialog) can sit
//                       inside it. Without a camera it is drawn as an overlay.
//   WorldSpace          placed by its Transform; its rectangle is its RectTransform's.
// Scaling: with a reference resolution the canvas's units are pixels of that resolution, scaled
// to the screen by width (matchWidthOrHeight 0), height (1) or a mix between (geometric mean);
// without one a unit is a screen pixel.
//
// Each frame, after LateUpdate (the runtime's layout hooks), every root canvas lays its tree out
// (layout groups, anchors) and builds one mesh of its visible graphics, one submesh per batch.
// Graphics are batched by material: a graphic moves into an earlier batch of its material unless
// it overlaps something of another material drawn before it, so what overlaps still draws in
// tree order. The mesh is drawn by a MeshRenderer on the canvas's object (sorting order =
// `sortingOrder`); when nothing changed the mesh is left alone. Masks (RectMask2D) cut what they
// hold to their rectangle.
// Canvas groups (CanvasGroup) multiply their alpha into what lies below them and, when they do
// not block raycasts, keep the graphics below them out of the raycasts.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class CanvasGroup;
class Material;
class Mesh;
class MeshRenderer;
class RectTransform;
class Text;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Element space to canvas space: x' = a x + b y + tx, y' = c x + d y + ty.
struct UiAffine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, a * o.tx + b * o.ty + tx,
                c * o.tx + d * o.ty + ty};
    }
    // False when the mapping is degenerate (a zero scale).
    bool Invert(Vector2 p, Vector2& out) const;
    bool AxisAligned() const { return b == 0.f && c == 0.f; }
};

class Canvas final : public Component {
public:
    static constexpr float kOverlayCameraDistance = 1000.f;  // units in front of the overlay plane
    static constexpr float kOverlayCameraDepth = 100.f;      // overlays draw after the scene's cameras

    // ----- Data -----
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.f;                 // world units in front of worldCamera
    int sortingOrder = 0;                        // higher canvases draw later (on top)
    Vector2 referenceResolution{0.f, 0.f};       // pixels; 0: no scaling
    float matchWidthOrHeight = 0.f;              // 0 width .. 1 height

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Every canvas component that exists, in creation order.
    static const std::vector<Canvas*>& All();
    // Lays out (and, with a render system or not, builds the meshes of) every root canvas now;
    // what a frame does after LateUpdate.
    static void ForceUpdateCanvases();

    // No canvas above it.
    bool IsRootCanvas() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The camera that draws it (its own one for overlays); null before the first layout pass and
    // for world-space canvases without worldCamera.
    Camera* DrawingCamera() const;
    // A screen point (pixels, lower left origin) in canvas units, relative to the canvas's pivot.
    bool ScreenToCanvasPoint(Vector2 screen, Vector2& out) const;
    // A screen point in `target`'s local space, through the plane of its root canvas; false when
    // it has no canvas or the point does not meet the plane.
    static bool ScreenPointToLocalPoint(const Transform& target, Vector2 screen, Vector2& out);

    // ----- Raycasts -----
    struct RaycastHit {
        Graphic* graphic = nullptr;
        int depth = 0;  // draw order within the canvas, higher on top
    };
    // Graphics with raycastTarget under the screen point, the top-most first, as laid out in the
    // last pass (call ForceUpdateCanvases for the present state); graphics destroyed since are
    // left out.
    void Raycast(Vector2 screen, std::vector<RaycastHit>& out) const;

    struct Stats {
        int graphics = 0;  // graphics drawn
        int batches = 0;   // submeshes, one draw call each
        int vertices = 0;
        bool meshChanged = false;
    };
    const Stats& LastStats() const { return m_stats; }
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }

    // ----- engine-internal -----
    void Rebuild(bool buildMesh);

private:
    struct Element {
        const Material* material = nullptr;
        const std::shared_ptr<Material>* shared = nullptr;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        Rect bounds;  // canvas space
    };
    struct Hit {
        Ref<Graphic> graphic;  // may be destroyed before the next pass
        UiAffine toCanvas;
        Rect rect;
        bool clipped = false;
        Rect clip;
    };
    void EnsureRenderer();
    void EnsureOverlayCamera(bool wanted);
    void Place(Rect& rootRect, float& pixelsPerUnit);
    void Walk(Transform& parent, const UiAffine& parentToCanvas, const Rect& parentRect, bool clipped,
              const Rect& clip, float pixelsPerUnit);
    void Emit(Graphic& graphic, const UiAffine& toCanvas, const Rect& rect, bool clipped, const Rect& clip,
              float pixelsPerUnit);
    bool BuildMesh();
    // Takes in the group on an object (null: none) for what lies below it; EndGroup undoes it.
    struct GroupState {
        float alpha = 1.f;
        bool blocksRaycasts = true;
    };
    GroupState BeginGroup(const CanvasGroup* group);
    void EndGroup(const GroupState& saved) { m_group = saved; }

    std::shared_ptr<Mesh> m_mesh;
    Ref<MeshRenderer> m_renderer;
    Ref<Camera> m_ownCamera;
    float m_scale = 1.f;
    Stats m_stats;
    bool m_staleText = false;
    GroupState m_group;  // of the groups above the element being walked
    // Per pass, kept for their memory.
    std::vector<UiVertex> m_vertices;
    std::vector<Element> m_elements;
    std::vector<Hit> m_hits;
    std::vector<std::pair<Text*, Rect>> m_texts;
    std::vector<int> m_order;
    std::vector<int> m_depth;
    std::vector<const Material*> m_firstSeen;
    std::vector<std::shared_ptr<Material>> m_batchMaterials;
    std::vector<Vector3> m_positions;
    std::vector<Vector2> m_uv;
    std::vector<Color32> m_colors;
    std::vector<std::vector<int>> m_triangles;
};

}  // namespace engine
