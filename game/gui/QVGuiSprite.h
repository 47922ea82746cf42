#pragma once
// One quad of a batched GUI renderer (QVGuiRenderer): a block of four vertices, four texture
// coordinates, four colours and six indices in the renderer's arrays. Blocks are owned by their
// renderer and handed out to widgets; a widget keeps the shared pointer, so a quad outlives a
// renderer that was destroyed under it (it is then detached: its operations only store values).
//
// Corner order of block i (vertex 4i + k): upper left, lower left, lower right, upper right; local
// corners are offset + (±w/2, ±h/2, depth) on plane XY, multiplied by `matrix` as points.

#include "game/foundation/Engine.h"

namespace game {

class QVGuiRenderer;

class QVGuiSprite {
public:
    // The plane a quad lies in (the renderer's `plane`).
    enum class SPRITE_PLANE : int { XY = 0, XZ = 1, YZ = 2 };

    QVGuiSprite(QVGuiRenderer* renderer, int index) : m_GuiRenderer(renderer), m_index(index) {}
    QVGuiSprite(const QVGuiSprite&) = delete;
    QVGuiSprite& operator=(const QVGuiSprite&) = delete;

    // Rotation about z plus the translation of the quad's centre in world space; identity when free.
    Matrix4x4 matrix = Matrix4x4::Identity();
    // Added to every local corner before `matrix`.
    Vector3 offset = Vector3::Zero();
    // Black until the block joins a pool, then opaque white. Write it through SetColor / SetAlpha.
    Color m_Color = Color::Black();
    // The z given with the last size.
    float m_depth = 0.f;

    // ----- Properties -----
    // Handed out to a client.
    bool Client() const { return m_HasClient; }
    void SetClient(bool handedOut) { m_HasClient = handedOut; }
    // Size in pixels (the quad's own, already scaled).
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    bool Hidden() const { return m_hidden___DoNotAccessExternally; }
    // true hides the quad through its renderer (HideSprite); false only clears the flag: showing is
    // the renderer's ShowSprite.
    void SetHidden(bool hidden);
    // Texture rectangle (fractions of the texture, v up from the bottom). Setting either rewrites the
    // quad's four texture coordinates.
    Vector2 LowerLeftUV() const { return m_lowerLeftUV; }
    void SetLowerLeftUV(Vector2 uv);
    Vector2 UvDimensions() const { return m_UVDimensions; }
    void SetUvDimensions(Vector2 size);
    // Block number: vertices, texture coordinates and colours 4i..4i+3, indices 6i..6i+5.
    int Index() const { return m_index; }
    // The owning renderer; null once it was destroyed.
    QVGuiRenderer* GuiRenderer() const { return m_GuiRenderer; }

    // ----- Colour -----
    // Store the colour (or only its alpha) and rewrite the quad's four colours.
    void SetColor(Color color);
    void SetAlpha(float alpha);

    // ----- Geometry -----
    // Store size (pixels) and depth and rewrite the four vertices on the named plane.
    void SetSizeXY(float width, float height, float depth);
    void SetSizeXZ(float width, float height, float depth);
    void SetSizeYZ(float width, float height, float depth);
    // Rewrites the vertices from the stored size and depth on `plane`.
    void UpdateVertices(SPRITE_PLANE plane);
    // Writes the four local corners, transformed by `matrix`, as the quad's vertices and marks the
    // renderer's vertices changed. A hidden quad keeps its vertices at the origin (the corners are
    // rebuilt from the stored values when it is shown again).
    void Transform(const Vector3& upperLeft, const Vector3& lowerLeft, const Vector3& lowerRight,
                   const Vector3& upperRight);

private:
    friend class QVGuiRenderer;

    QVGuiRenderer* m_GuiRenderer = nullptr;
    bool m_HasClient = false;
    float m_height = 0.f;
    float m_width = 0.f;
    bool m_hidden___DoNotAccessExternally = false;
    Vector2 m_lowerLeftUV = Vector2::Zero();
    Vector2 m_UVDimensions = Vector2::Zero();
    int m_index = 0;
    // Position in the renderer's list of shown quads; -1 when not shown.
    int m_activeSlot = -1;
};

}  // namespace game
