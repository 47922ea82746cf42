/*
 * Turns a pixel rectangle of a texture into a sprite with texture coordinates, and finds sprites
 * by resource path. Find splits its reference at '#': without one it takes the first result of
 * LoadAll, which accepts a sheet or a plain image; with one it asks the sheet for the name. A
 * missing resource or name is logged and comes back as null or an empty list.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/PlatformLog.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, SpriteBorder border)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_border(border) {
    // Reads m_texture, since the parameter has been moved from. Without a texture the size counts
    // as 1, so the UVs equal the pixel rect. On a 256 x 128 texture the rect (64, 0, 32, 32) gives
    // uvMin (0.25, 0) and uvMax (0.375, 0.25).
    const float w = m_texture ? static_cast<float>(m_texture->Width()) : 1.f;
    const float h = m_texture ? static_cast<float>(m_texture->Height()) : 1.f;
    m_uvMin = {rect.x / w, rect.y / h};
    m_uvMax = {(rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    const Rect whole(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    std::string name = texture->Path().empty() ? texture->TextureName() : texture->Name();
    // The texture is copied, not moved, because its path is read again below.
    auto sprite = std::make_shared<Sprite>(std::move(name), texture, whole);
    sprite->SetPath(texture->Path());
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(std::string_view path) {
    // Whichever the path holds, so a plain image is no failed look-up of a sheet.
    const std::shared_ptr<Resource> resource = Resources::Load<Resource>(path);
    if (auto sheet = std::dynamic_pointer_cast<SpriteSheet>(resource)) return sheet->Sprites();
    // A plain image gets a new Sprite on each call, so two look-ups of it give different pointers.
    if (auto texture = std::dynamic_pointer_cast<Texture2D>(resource)) return {FromTexture(std::move(texture))};
    PlatformLog::Error("Sprite::LoadAll() ... no sprite sheet or image at '" + std::string(path) +
                       "'; no sprites are given");
    return {};
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view reference) {
    const size_t hash = reference.find('#');
    const std::string_view path = reference.substr(0, hash);
    if (hash == std::string_view::npos) {
        std::vector<std::shared_ptr<Sprite>> all = LoadAll(path);
        return all.empty() ? nullptr : all.front();
    }
    // The first '#' splits, so a name may contain more of them but a path may not.
    const std::string_view name = reference.substr(hash + 1);
    if (auto sheet = Resources::Load<SpriteSheet>(path)) {
        if (auto sprite = sheet->Get(name)) return sprite;
        PlatformLog::Error("Sprite::Find() ... the sprite sheet '" + std::string(path) + "' has no sprite '" +
                           std::string(name) + "'; no sprite is given");
        return nullptr;
    }
    PlatformLog::Error("Sprite::Find() ... no sprite sheet at '" + std::string(path) + "' for '" +
                       std::string(reference) + "'; no sprite is given");
    return nullptr;
}

}  // namespace engine
