/*
 * Turns an image's rectangle, sprite and fill settings into textured quads. PopulateMesh first
 * records its inputs as a MeshInputs snapshot, then branches: bordered sliced sprites go to
 * FillSliced, radial fills to FillRadial, and the rest becomes at most one quad. IsMeshCurrent
 * takes a fresh snapshot and compares it with the recorded one, so a field written directly is
 * noticed without a setter. DefaultMaterial keeps its own cache, keyed by the sprite's texture and
 * independent of the quads.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/data/EnumType.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

const EnumType<ImageType> s_imageType("ImageType", {{"Simple", ImageType::Simple},
                                                      {"Filled", ImageType::Filled},
                                                      {"Sliced", ImageType::Sliced}});
const EnumType<FillMethod> s_fillMethod("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                       {"Vertical", FillMethod::Vertical},
                                                       {"Radial360", FillMethod::Radial360}});
// Registers the sprite's path string, not the resolved m_sprite, so a sprite given through
// SetSprite does not show up in this field.
const auto s_type = ComponentType<Image>("Image")
                        .Field("sprite", &Image::sprite)
                        .Field("type", &Image::type)
                        .Field("fillMethod", &Image::fillMethod)
                        .Field("fillOrigin", &Image::fillOrigin)
                        .Field("fillAmount", &Image::fillAmount)
                        .Field("preserveAspect", &Image::preserveAspect)
                        .Field("fillCenter", &Image::fillCenter);

// Quads are emitted in plain white. The image's colour is not read while they are filled, which is
// why MeshInputs has no colour in it.
const Color32 kWhite(255, 255, 255, 255);

// Interpolates x and y by separate factors, without clamping. This lets a linear fill cut one axis
// and leave the other whole.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

// A sprite already set through SetSprite wins over the path in the field.
void Image::Awake() {
    Graphic::Awake();
    if (!sprite.empty() && !m_sprite) m_sprite = Sprite::Find(sprite);
}

// Does not mark the graphic dirty: fillAmount is part of MeshInputs, so the next IsMeshCurrent
// sees the difference.
void Image::SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }

void Image::SetType(ImageType value) {
    if (value == type) return;
    type = value;
    MarkChanged();
}

void Image::SetFillCenter(bool value) {
    if (value == fillCenter) return;
    fillCenter = value;
    MarkChanged();
}

// The sliced look is part of what IsMeshCurrent compares, so a direct write shows too; the setters
// also mark the graphic dirty so its quads are filled again whatever it keeps.
void Image::MarkChanged() { SetDirty(); }

const std::shared_ptr<Material>& Image::DefaultMaterial() const {
    const Texture* texture = m_sprite ? m_sprite->GetTexture().get() : nullptr;
    // m_hasMaterial tells "nothing built yet" from "built for no texture". Without it the first
    // call on an image with no sprite would match the initial null m_materialTexture and return an
    // empty material.
    if (!m_hasMaterial || texture != m_materialTexture) {
        std::shared_ptr<Texture> shown;
        if (m_sprite) shown = m_sprite->GetTexture();
        m_defaultMaterial = MaterialFor(shown, "UI/Default");
        m_materialTexture = texture;
        m_hasMaterial = true;
    }
    return m_defaultMaterial;
}

Image::MeshInputs Image::Inputs(const Rect& rect) const {
    MeshInputs inputs;
    // The sprite's coordinates, pixel size and border are recorded beside its pointer, so a change
    // inside the same Sprite object also makes the quads out of date.
    if (m_sprite) {
        inputs.sprite = m_sprite.get();
        inputs.uvMin = m_sprite->UvMin();
        inputs.uvMax = m_sprite->UvMax();
        inputs.pixelRect = m_sprite->PixelRect();
        inputs.border = m_sprite->Border();
    }
    inputs.rect = rect;
    inputs.type = type;
    inputs.fillMethod = fillMethod;
    inputs.fillOrigin = fillOrigin;
    inputs.fillAmount = fillAmount;
    inputs.preserveAspect = preserveAspect;
    inputs.fillCenter = fillCenter;
    return inputs;
}

// The comparison is exact, and m_hasBuilt keeps the first call from matching a snapshot that was
// never filled.
bool Image::IsMeshCurrent(const Rect& rect) const { return m_hasBuilt && Inputs(rect) == m_built; }

void Image::PopulateMesh(UiQuadList& out, const Rect& rectIn) {
    // Recorded before any early return, so an image that emits no quads (fill amount 0) still
    // counts as current. It takes the rectangle as passed in, not the one shrunk below for the
    // aspect, because IsMeshCurrent is given the unshrunk one.
    m_built = Inputs(rectIn);
    m_hasBuilt = true;
    Rect rect = rectIn;
    // This path ignores preserveAspect and the fill fields. A sliced image without a sprite or
    // border falls through and ends as one whole quad, which does obey preserveAspect.
    if (type == ImageType::Sliced && m_sprite && !m_sprite->Border().IsZero()) {
        FillSliced(out, rect, m_sprite->UvMin(), m_sprite->UvMax());
        return;
    }
    const Vector2 uvMin = m_sprite ? m_sprite->UvMin() : Vector2(0.f, 0.f);
    const Vector2 uvMax = m_sprite ? m_sprite->UvMax() : Vector2(1.f, 1.f);
    // The height checks guard the two divisions below. A 200x100 sprite in a 100x100 rectangle has
    // aspect 2 against 1, so it becomes 100x50, moved up by 25. A 100x200 sprite has 0.5 against 1
    // and becomes 50x100, moved right by 25.
    if (preserveAspect && m_sprite && m_sprite->PixelRect().height > 0.f && rect.height > 0.f) {
        const float spriteAspect = m_sprite->PixelRect().width / m_sprite->PixelRect().height;
        const float rectAspect = rect.width / rect.height;
        if (spriteAspect > rectAspect) {
            const float h = rect.width / spriteAspect;
            rect = Rect(rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h);
        } else {
            const float w = rect.height * spriteAspect;
            rect = Rect(rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height);
        }
    }
    const Vector2 min{rect.XMin(), rect.YMin()}, max{rect.XMax(), rect.YMax()};
    if (type != ImageType::Filled) {
        out.AddQuad(min, max, uvMin, uvMax, kWhite);
        return;
    }
    // Clamped again because fillAmount is public and can be written without SetFillAmount.
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.f) return;
    if (fillMethod == FillMethod::Radial360) {
        FillRadial(out, rect, uvMin, uvMax, kWhite);
        return;
    }
    Vector2 from{0.f, 0.f}, to{1.f, 1.f};  // the kept part, as fractions of the rect
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    // References to the axis being cut, so one piece of code serves both directions. With amount
    // 0.25, origin 0 keeps 0..0.25 and any other origin keeps 0.75..1.
    float& lo = horizontal ? from.x : from.y;
    float& hi = horizontal ? to.x : to.y;
    if (fillOrigin == 0) {
        hi = amount;
    } else {
        lo = 1.f - amount;
    }
    // The same fractions cut the position and the texture, so the sprite is cropped rather than
    // squeezed.
    out.AddQuad(Lerp2(min, max, from), Lerp2(min, max, to), Lerp2(uvMin, uvMax, from), Lerp2(uvMin, uvMax, to), kWhite);
}

// Needs a sprite: m_sprite is used without a check, and PopulateMesh tests it before calling.
void Image::FillSliced(UiQuadList& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const {
    const SpriteBorder& b = m_sprite->Border();
    const Rect& pixels = m_sprite->PixelRect();
    // Along one axis: the three spans' edges in the rectangle and in the texture. Borders wider
    // than the rectangle together shrink by the same factor, so the middle span is empty.
    struct Axis {
        float pos[4];
        float uv[4];
    };
    auto axis = [](float from, float size, float lo, float hi, float uvFrom, float uvTo, float spritePixels) {
        Axis a{};
        const float total = lo + hi;
        // Borders 10 and 30 on a size of 20 give k = 0.5, so the edges lie at 0, 5, 5 and 20. A
        // negative size counts as 0.
        const float k = total > size && total > 0.f ? std::max(0.f, size) / total : 1.f;
        a.pos[0] = from;
        a.pos[1] = from + lo * k;
        a.pos[3] = from + std::max(0.f, size);
        a.pos[2] = a.pos[3] - hi * k;
        // Texture units per sprite pixel. A range of 0.25..0.75 over 100 pixels gives 0.005, so a
        // border of 10 ends at 0.30. The borders here are not scaled by k: a shrunken corner still
        // shows its whole part of the texture.
        const float perPixel = spritePixels > 0.f ? (uvTo - uvFrom) / spritePixels : 0.f;
        a.uv[0] = uvFrom;
        a.uv[1] = uvFrom + lo * perPixel;
        a.uv[2] = uvTo - hi * perPixel;
        a.uv[3] = uvTo;
        return a;
    };
    const Axis x = axis(rect.XMin(), rect.width, b.left, b.right, uvMin.x, uvMax.x, pixels.width);
    const Axis y = axis(rect.YMin(), rect.height, b.bottom, b.top, uvMin.y, uvMax.y, pixels.height);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Also drops the column or row of a side whose border is 0.
            if (x.pos[i + 1] <= x.pos[i] || y.pos[j + 1] <= y.pos[j]) continue;  // an empty piece
            out.AddQuad({x.pos[i], y.pos[j]}, {x.pos[i + 1], y.pos[j + 1]}, {x.uv[i], y.uv[j]},
                        {x.uv[i + 1], y.uv[j + 1]}, kWhite);
        }
}

// The shown sector from the top, clockwise (origin 0) or counter-clockwise (origin 1), cut into
// one quad per started quarter; each quad is a triangle fan piece from the centre with its fourth
// corner on the centre again.
void Image::FillRadial(UiQuadList& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color32 white) const {
    const float amount = Mathf::Clamp01(fillAmount);
    const Vector2 min{rect.XMin(), rect.YMin()}, max{rect.XMax(), rect.YMax()};
    // A point on the rect's border at an angle measured from the top, clockwise, as fractions.
    auto border = [](float angle) {
        const float s = std::sin(angle), c = std::cos(angle);
        const float k = 0.5f / std::max(std::fabs(s), std::fabs(c));
        return Vector2(0.5f + s * k, 0.5f + c * k);
    };
    const float total = amount * 2.f * Mathf::PI;
    const float sign = fillOrigin == 0 ? 1.f : -1.f;
    constexpr int kSteps = 8;  // eighths: each piece stays inside one side of the rect
    // The square's corners lie at odd multiples of 45 degrees, so they fall on piece boundaries. A
    // piece reaching across a corner would cut it off with a straight edge.
    const float step = 2.f * Mathf::PI / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = static_cast<float>(i) * step;
        // An amount of 0.3 is 108 degrees and gives three pieces: 0..45, 45..90 and 90..108. An
        // amount of 0 gives none.
        if (a0 >= total) break;
        const float a1 = std::min(total, a0 + step);
        const Vector2 f[4] = {{0.5f, 0.5f}, border(sign * a0), border(sign * a1), {0.5f, 0.5f}};
        Vector2 corners[4], uvs[4];
        for (int k = 0; k < 4; ++k) {
            corners[k] = Lerp2(min, max, f[k]);
            uvs[k] = Lerp2(uvMin, uvMax, f[k]);
        }
        out.AddQuad(corners, uvs, white);
    }
}

}  // namespace engine
