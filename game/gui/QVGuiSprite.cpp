/*
 * Holds a quad's own side of the work: setters store a value in the quad and then have its
 * renderer rewrite the matching array entries. Size changes pass through UpdateVertices, which
 * builds four local corners, and Transform, which hands them to the renderer to be placed by the
 * quad's matrix. Without a renderer the values are just stored.
 */
#include "game/gui/QVGuiSprite.h"

#include "game/gui/QVGuiRenderer.h"

namespace game {

void QVGuiSprite::SetHidden(bool hidden) {
    if (!hidden) {
        m_hidden___DoNotAccessExternally = false;
        return;
    }
    // A handed-out quad must also leave the shown list and have its corners collapsed, which
    // HideSprite does along with setting the flag.
    if (m_GuiRenderer != nullptr && m_HasClient) {
        m_GuiRenderer->HideSprite(this);
    } else {
        m_hidden___DoNotAccessExternally = true;
    }
}

void QVGuiSprite::SetLowerLeftUV(Vector2 uv) {
    m_lowerLeftUV = uv;
    if (m_GuiRenderer != nullptr) m_GuiRenderer->UpdateUV(this);
}

void QVGuiSprite::SetUvDimensions(Vector2 size) {
    m_UVDimensions = size;
    if (m_GuiRenderer != nullptr) m_GuiRenderer->UpdateUV(this);
}

void QVGuiSprite::SetColor(Color color) {
    m_Color = color;
    if (m_GuiRenderer != nullptr) m_GuiRenderer->UpdateColors(this);
}

void QVGuiSprite::SetAlpha(float alpha) {
    m_Color.a = alpha;
    if (m_GuiRenderer != nullptr) m_GuiRenderer->UpdateColors(this);
}

void QVGuiSprite::SetSizeXY(float width, float height, float depth) {
    m_width = width;
    m_height = height;
    m_depth = depth;
    // Uses this plane whatever the renderer's own plane is; a later Transform by the renderer
    // rebuilds the corners in the renderer's plane.
    UpdateVertices(SPRITE_PLANE::XY);
}

void QVGuiSprite::SetSizeXZ(float width, float height, float depth) {
    m_width = width;
    m_height = height;
    m_depth = depth;
    UpdateVertices(SPRITE_PLANE::XZ);
}

void QVGuiSprite::SetSizeYZ(float width, float height, float depth) {
    m_width = width;
    m_height = height;
    m_depth = depth;
    UpdateVertices(SPRITE_PLANE::YZ);
}

// Corners are centred on the local origin. Width 40, height 20 and depth 5 give an upper left
// corner of (-20, 10, 5) in XY, (-20, 5, 10) in XZ and (5, 10, -20) in YZ.
void QVGuiSprite::UpdateVertices(SPRITE_PLANE plane) {
    const float hw = m_width * 0.5f;
    const float hh = m_height * 0.5f;
    const float d = m_depth;
    // Sign pattern per corner (upper left, lower left, lower right, upper right): (-w, +h), (-w, -h),
    // (+w, -h), (+w, +h).
    const float sw[4] = {-hw, -hw, hw, hw};
    const float sh[4] = {hh, -hh, -hh, hh};
    Vector3 corners[4];
    for (int k = 0; k < 4; ++k) {
        switch (plane) {
            case SPRITE_PLANE::XY:
                corners[k] = Vector3(sw[k], sh[k], d);
                break;
            case SPRITE_PLANE::XZ:
                corners[k] = Vector3(sw[k], d, sh[k]);
                break;
            case SPRITE_PLANE::YZ:
                corners[k] = Vector3(d, sh[k], sw[k]);
                break;
        }
        // Added before the matrix is applied, so the offset turns with the quad.
        corners[k] = corners[k] + offset;
    }
    Transform(corners[0], corners[1], corners[2], corners[3]);
}

void QVGuiSprite::Transform(const Vector3& upperLeft, const Vector3& lowerLeft, const Vector3& lowerRight,
                            const Vector3& upperRight) {
    if (m_GuiRenderer == nullptr) return;
    const Vector3 corners[4] = {upperLeft, lowerLeft, lowerRight, upperRight};
    m_GuiRenderer->WriteVertices(*this, corners);
}

}  // namespace game
