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
// hold to their rectangle (its bounds in the canvas): quads wholly inside stay as they are, those
// across its border have their triangles cut as polygons, texture coordinates and colours carried
// along, so any shape (a radial fill) keeps exactly what lies inside.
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
#include "engine/ui/UiAffine.h"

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

// Changes: a pass walks the whole tree each frame but makes again only what changed, so code may
// write the public fields (color, anchoredPosition, fillAmount, text...) directly. A rectangle's
// mapping into its parent is made again only when its Transform's pose changes; a graphic's quads
// are kept while its IsMeshCurrent says so (else filled again and compared with the kept ones);
// their placement in the canvas (mapped, tinted, cut to the mask) is kept while the quads, the
// mapping, the rectangle, the mask and the shown colour are those of the last pass; and the mesh
// is built again only when the drawn graphics, their order, their materials or one placement
// differ from the last mesh's. A component that changes how something draws in a way these
// comparisons cannot see calls Graphic::SetDirty (one graphic) or Canvas::MarkDirty (everything
// under a root canvas). Something the walk hands down (an alpha multiplied into the colours below
// an object) is part of the shown colour and needs neither.
//
// Nested canvases: a Canvas on an object inside another canvas's tree draws with its root canvas,
// in its root's mesh, and is never laid out on its own. While it is disabled nothing of its tree
// draws or takes the pointer. Every graphic sorts by the sortingOrder of the nearest canvas above
// it (or on its own object): the root canvas's content is at the root's sortingOrder, a nested
// canvas's at its own. Lower orders draw first, tree order within one order, and raycasts find
// the top-most by the same order; so a nested canvas that keeps its parent's order draws in tree
// order, and a popup with a higher order draws over the rest of the root canvas wherever it sits
// in the tree. A nested canvas's order only sorts it within its root canvas: against other root
// canvases the root's sortingOrder counts.
class Canvas final : public Component {
public:
    static constexpr float kOverlayCameraDistance = 1000.f;  // units in front of the overlay plane
    static constexpr float kOverlayCameraDepth = 100.f;      // overlays draw after the scene's cameras

    // ----- Data -----
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.f;                 // world units in front of worldCamera
    int sortingOrder = 0;                        // higher canvases draw later (on top); see nested canvases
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
    // A layout pass has run since the canvas woke.
    bool HasLaidOut() const { return m_laidOut; }
    // For components that change what is drawn or laid out below an object in a way the pass
    // cannot see by comparing (see "Changes" above): the next pass of its root canvas fills and
    // places every graphic again and builds the mesh. A graphic's own change: Graphic::SetDirty.
    static void MarkDirty(Component& changed);

private:
    struct Element {
        const Material* material = nullptr;
        const std::shared_ptr<Material>* shared = nullptr;
        const UiPlacedMesh* placed = nullptr;  // the graphic's triangles in canvas space
        Rect bounds;                           // canvas space
        int order = 0;                         // sortingOrder of the nearest canvas above it
        int sequence = 0;                      // tree order
        int id = 0;                            // the graphic's instance id
        uint64_t version = 0;                  // of its placed triangles
    };
    // What the mesh was last built from, element by element.
    struct MeshEntry {
        int id = 0;
        uint64_t version = 0;
        const Material* material = nullptr;
    };
    struct Hit {
        Ref<Graphic> graphic;  // may be destroyed before the next pass
        UiAffine toCanvas;
        Rect rect;
        bool clipped = false;
        Rect clip;
        int order = 0;
        int sequence = 0;
    };
    void EnsureRenderer();
    void EnsureOverlayCamera(bool wanted);
    void Place(Rect& rootRect, float& pixelsPerUnit);
    // What the walk knows of an object, handed down to its children: each object starts from its
    // parent's and changes what it adds (its mapping and rectangle, a mask, a nested canvas).
    struct Down {
        UiAffine toCanvas;     // its space to canvas space
        Rect rect;             // its rectangle, in its space
        bool clipped = false;  // under a mask
        Rect clip;             // the masks' rectangle in canvas space, when clipped
        int order = 0;         // sortingOrder of the nearest canvas
        float alpha = 1.f;     // of the canvas groups above, multiplied into the shown colour
        bool raycasts = true;  // no group above blocks raycasts off
    };
    // The RectTransform of an object the walk meets, found again without a look-up when the walk
    // meets the same object in the same place as in the last pass.
    struct Visit {
        const Transform* transform = nullptr;  // compared only, never followed
        RectTransform* rect = nullptr;
        size_t components = 0;
        int lastId = 0;
    };
    RectTransform* FindRect(Transform& object);
    // Lays out and emits the children of `parent`, whose state is `above`.
    void Walk(Transform& parent, const Down& above);
    // Lays out and places one graphic (`text`: the same graphic when it is a text, else null).
    void Emit(Graphic& graphic, Text* text, const Down& here);
    // Puts the pass's elements and raycast targets in draw order when nested canvases sort apart.
    void SortByOrder();
    // A graphic's quads into canvas space, tinted and cut to the mask, as triangles.
    static void PlaceQuads(const UiQuadList& quads, const UiAffine& toCanvas, bool clipped, const Rect& clip,
                           const Color& shown, UiPlacedMesh& out);
    // Adds what of a canvas-space triangle lies inside `clip` to `out`.
    static void AddClippedTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Rect& clip,
                                   UiPlacedMesh& out);
    // The pass drew the same graphics, placed the same, as the last mesh built.
    bool SameAsLastMesh() const;
    bool BuildMesh();
    // Takes in the group on an object (null: none) for what lies below it.
    static void ApplyGroup(const CanvasGroup* group, Down& here);
    // The grid the mesh build finds overlaps through.
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // cells, inclusive
    };
    CellRange CellsOf(const Rect& bounds) const;
    void BuildOverlapGrid();
    static constexpr int kGridCells = 16;  // along each axis
    static constexpr size_t kRememberedMaterials = 64;

    static constexpr float kDegenerateArea = 1e-6f;  // canvas units squared (twice the area)

    std::shared_ptr<Mesh> m_mesh;
    Ref<MeshRenderer> m_renderer;
    Ref<Camera> m_ownCamera;
    float m_scale = 1.f;
    float m_pixelsPerUnit = 1.f;  // screen pixels per canvas unit in the current pass
    Stats m_stats;
    bool m_staleText = false;
    bool m_laidOut = false;
    bool m_meshBuilt = false;
    bool m_rebuildAll = false;  // MarkDirty: every graphic filled and placed again, the mesh built
    bool m_layered = false;  // a nested canvas of another sorting order was met in the pass
    // Per pass, kept for their memory.
    UiQuadList m_scratch;  // a graphic's quads, filled to compare with the kept ones
    std::vector<MeshEntry> m_lastMesh;
    std::vector<Visit> m_visits;  // in walk order, from the last pass
    size_t m_visit = 0;
    std::vector<std::vector<int>> m_spareTriangles;
    std::vector<Element> m_elements;
    std::vector<Hit> m_hits;
    std::vector<std::pair<Text*, Rect>> m_texts;
    std::vector<int> m_order;
    std::vector<int> m_depth;
    std::vector<int> m_seen;  // the element whose overlaps were last looked for against this one
    std::vector<size_t> m_cellStart;  // per cell, where its elements start in m_cellItems (one more at the end)
    std::vector<size_t> m_cellFill;
    std::vector<int> m_cellItems;
    std::vector<CellRange> m_cells;    // per element
    std::vector<uint64_t> m_sortKeys;  // depth, material rank, element: 24, 20 and 20 bits
    Vector2 m_gridOrigin;
    Vector2 m_gridCell;
    std::vector<const Material*> m_firstSeen;
    std::vector<std::shared_ptr<Material>> m_batchMaterials;
    std::vector<Vector3> m_positions;
    std::vector<Vector2> m_uv;
    std::vector<Color32> m_colors;
    std::vector<std::vector<int>> m_triangles;
};

}  // namespace engine
