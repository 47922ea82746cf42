#pragma once
// Base of what a canvas draws: images and texts. A graphic fills quads in its own rectangle's
// space (PopulateMesh); the canvas moves them into canvas space, tints them with the colour and
// batches them by material. A graphic on an object without a RectTransform gets one.
//
// Raycasts: a graphic with raycastTarget set takes the pointer where its rectangle is, so
// whatever lies below it on the screen gets no pointer events there.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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

private:
    std::vector<UiVertex> m_vertices;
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
    // True when the graphic keeps its quads from one frame to the next while nothing changes
    // (texts); the canvas then asks for them only when IsMeshCurrent() is false.
    virtual bool IsMeshCurrent(const Rect& /*rect*/) const { return false; }
    // The default material when none is set.
    virtual const std::shared_ptr<Material>& DefaultMaterial() const = 0;

    // A shared material of `shaderName` showing `texture` (white when null), one per pair.
    static const std::shared_ptr<Material>& MaterialFor(const std::shared_ptr<Texture>& texture, const char* shaderName);
    // Drops the shared materials nobody else holds (scene changes).
    static void ReleaseUnusedMaterials();

    // The quads of the last pass, kept for graphics whose mesh is current.
    UiQuadList& CachedQuads() { return m_quads; }

protected:
    Graphic() = default;

private:
    std::shared_ptr<Material> m_material;
    Color m_tint = Color::White();
    UiQuadList m_quads;
};

}  // namespace engine
