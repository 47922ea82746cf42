#pragma once
// A named rectangle of a texture, drawn by images. Sprites come from sprite sheets (SpriteSheet,
// several named sprites on one texture) or stand for a whole texture.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resource.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

// The edges of a sprite that a sliced image keeps unstretched, pixels from each side, >= 0, left +
// right within the sprite's width and bottom + top within its height.
struct SpriteBorder {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;
    bool IsZero() const { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite final : public Resource {
public:
    // `rect` in pixels of the texture, (0, 0) its lower left corner; `pivot` a fraction of the rect.
    Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           SpriteBorder border = {});
    // The whole texture, named like it (null texture: null).
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);

    const std::string& SpriteName() const { return m_name; }
    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    const Rect& PixelRect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    // The rect as fractions of the texture.
    Vector2 UvMin() const { return m_uvMin; }
    Vector2 UvMax() const { return m_uvMax; }
    const SpriteBorder& Border() const { return m_border; }

    // Every sprite of the resource at `path`: the sprites of a sprite sheet, in the sheet's order,
    // or one sprite for a plain image. Empty (error logged) when neither exists.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path);
    // "path" (a plain image, or the first sprite of a sheet) or "path#name" (a sprite of a sheet).
    // Null (error logged) when missing.
    static std::shared_ptr<Sprite> Find(std::string_view reference);

private:
    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    Vector2 m_uvMin;
    Vector2 m_uvMax;
    SpriteBorder m_border;
};

}  // namespace engine
