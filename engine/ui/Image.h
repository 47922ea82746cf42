#pragma once
// A sprite (or a plain colour without one) filling its rectangle, optionally cut by a fill amount:
// a progress bar, a cooldown. Drawn through "UI/Default" with the sprite's texture.
//
// Sliced: nine pieces by the sprite's border (one canvas unit per sprite pixel): the corners keep
// their size, the edges stretch along their side and the middle both ways (left out without
// fillCenter). A rectangle smaller than the borders together shrinks the corners in proportion,
// so they meet and never overlap. A sprite without a border is drawn whole, as Simple.

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Sprite;
class Texture;

enum class ImageType { Simple, Filled, Sliced };
// Horizontal: from the left (origin 0) or right (1); Vertical: from the bottom (0) or top (1);
// Radial360: clockwise from the top (origin 0) or counter-clockwise (1), about the centre.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
public:
    // ----- Data -----
    // "path" or "path#name" (see Sprite::Find), resolved when the image wakes; empty: none.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;  // 0..1
    // Keeps the sprite's proportions inside the rectangle, centred.
    bool preserveAspect = false;
    bool fillCenter = true;  // Sliced: the middle piece is drawn

    void Awake() override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    // Null: the image shows its colour only.
    void SetSprite(std::shared_ptr<Sprite> value) { m_sprite = std::move(value); }
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetType(ImageType value);
    void SetFillCenter(bool value);

    void PopulateMesh(UiQuadList& out, const Rect& rect) override;
    // While the rectangle, the sprite and every field above stay as the last PopulateMesh saw them.
    bool IsMeshCurrent(const Rect& rect) const override;
    const std::shared_ptr<Material>& DefaultMaterial() const override;

private:
    void FillSliced(UiQuadList& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const;
    // Every change of the sliced look goes through here.
    void MarkChanged();
    // Everything PopulateMesh reads; a field that changes how the image fills its quads belongs here.
    struct MeshInputs {
        const Sprite* sprite = nullptr;
        Vector2 uvMin, uvMax;
        Rect pixelRect;
        SpriteBorder border;
        Rect rect;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        float fillAmount = 0.f;
        bool preserveAspect = false;
        bool fillCenter = true;
        bool operator==(const MeshInputs&) const = default;
    };
    MeshInputs Inputs(const Rect& rect) const;

    void FillRadial(UiQuadList& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color32 white) const;

    std::shared_ptr<Sprite> m_sprite;
    MeshInputs m_built;
    bool m_hasBuilt = false;
    mutable const Texture* m_materialTexture = nullptr;
    mutable bool m_hasMaterial = false;
    mutable std::shared_ptr<Material> m_defaultMaterial;
};

}  // namespace engine
