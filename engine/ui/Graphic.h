#pragma once
// Base of what a canvas draws: images and texts. A graphic fills quads in its own rectangle's
// space (PopulateMesh); the canvas moves them into canvas space, tints them with the colour and
// batches them by material. A graphic on an object without a RectTransform gets one.
//
// Raycasts: a graphic with raycastTarget set takes the pointer where its rectangle is, so
// whatever lies below it on the screen gets no pointer events there.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiAffine.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// One corner of a quad of the UI layer.
struct UiVertex {
    Vector2 position;  // the graphic's rectangle space, or canvas space once placed
    Vector2 uv;
    Color32 color;     // multiplied by the graphic's colour when placed
};

// Quads a graphic fills: four corners each, lower left, upper left, upper right, lower right.
class UiQuadList {
public:
    void Clear() { m_vertices.clear(); }
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color = Color32(255, 255, 255, 255));
    // Any four corners (in the order above) with their texture coordinates.
    void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color32 color = Color32(255, 255, 255, 255));
    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    size_t QuadCount() const { return m_vertices.size() / 4; }
    // The same corners, bit for bit.
    bool SameAs(const UiQuadList& other) const;
    // Takes the other list's corners, keeping this list's memory.
    void CopyFrom(const UiQuadList& other) { m_vertices.assign(other.m_vertices.begin(), other.m_vertices.end()); }

private:
    std::vector<UiVertex> m_vertices;
};

// What the canvas made of a graphic in its last pass, kept while nothing it was made from changes:
// its quads in canvas space, tinted and cut to the mask, as triangles.
struct UiPlacedMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
    Rect bounds;                    // of the vertices
    uint64_t version = 0;           // moves on whenever vertices or indices change
    // What they were made from.
    bool valid = false;
    UiAffine toCanvas;
    Rect rect;
    bool clipped = false;
    Rect clip;
    Color shown;
};

class Graphic : public Component {
public:
    ~Graphic() override;

    // ----- Data -----
    Color color = Color::White();
    bool raycastTarget = true;

    void Awake() override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Keeps the colour, sets its alpha.
    void SetAlpha(float alpha) { color.a = alpha; }
    // A second colour the canvas multiplies in, owned by a control's state (a button's pressed or
    // disabled look), so code that sets `color` and the control do not undo each other.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    Color ShownColor() const { return color * m_tint; }
    RectTransform& GetRectTransform();
    // The root canvas this graphic is drawn by; null when none is above it.
    Canvas* GetCanvas() const;

    // The material the canvas batches this graphic with: the one set (SetMaterial), else the kind's
    // default for its texture.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    // ----- engine-internal (the canvas's pass) -----
    // Fills `out` with this graphic's quads in rectangle space; `rect` is its rectangle.
    virtual void PopulateMesh(UiQuadList& out, const Rect& rect) = 0;
    // True when the quads of the last PopulateMesh still hold for `rect` (nothing they were made
    // from changed); the canvas then keeps them. The default, false, has the canvas fill them each
    // pass and compare them with the kept ones.
    virtual bool IsMeshCurrent(const Rect& /*rect*/) const { return false; }
    // Tells the canvas this graphic's quads changed in a way IsMeshCurrent cannot see: the next
    // pass fills them again and places them anew. Components that change how a graphic draws from
    // outside it call this (or Canvas::MarkDirty for what lies below an object).
    void SetDirty() { m_dirty = true; }
    // True once after SetDirty.
    bool TakeDirty() {
        const bool dirty = m_dirty;
        m_dirty = false;
        return dirty;
    }
    // The default material when none is set.
    virtual const std::shared_ptr<Material>& DefaultMaterial() const = 0;

    // A shared material of `shaderName` showing `texture` (white when null), one per pair.
    static const std::shared_ptr<Material>& MaterialFor(const std::shared_ptr<Texture>& texture, const char* shaderName);
    // Drops the shared materials nobody else holds (scene changes).
    static void ReleaseUnusedMaterials();

    // The quads of the last pass, kept for graphics whose mesh is current.
    UiQuadList& CachedQuads() { return m_quads; }
    // The canvas's placement of those quads.
    UiPlacedMesh& Placed() { return m_placed; }

protected:
    Graphic() = default;

private:
    std::shared_ptr<Material> m_material;
    Color m_tint = Color::White();
    UiQuadList m_quads;
    UiPlacedMesh m_placed;
    bool m_dirty = false;
};

}  // namespace engine
