#pragma once
// Named sprites on one texture, loaded through Resources from a ".sheet.json" file:
//   { "texture": "images/gui_game_atlas",               a Texture2D resource path
//     "sprites": [ { "name": "Crosshair", "rect": [x, y, width, height],   pixels, lower left origin
//                    "pivot": [0.5, 0.5],                                  optional
//                    "border": [left, bottom, right, top] }, ... ] }       optional, pixels
// A sprite whose rect leaves the texture, or has no name, is reported and skipped. A border is the
// part a sliced image keeps unstretched; one that is not four finite numbers >= 0 fitting inside
// the sprite (left + right <= width, bottom + top <= height) is reported and the sprite has none.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resource.h"

namespace engine {

class Sprite;
class Texture2D;

class SpriteSheet final : public Resource {
public:
    SpriteSheet(std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites);
    // Null (logged, naming `path`) when the document is not a sheet.
    static std::shared_ptr<SpriteSheet> FromJson(std::string_view path, const std::string& bytes);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
    // The first sprite of that name (exact comparison); null when none.
    std::shared_ptr<Sprite> Get(std::string_view name) const;

private:
    std::shared_ptr<Texture2D> m_texture;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

}  // namespace engine
