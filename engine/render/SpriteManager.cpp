/*
 * Packs sprites into one dynamic mesh with four corners and six indices each, where quad i shows
 * m_live[i]. Handles reach a sprite through m_slots, which holds its current index in m_live and a
 * generation that outdates old handles. Adding and removing edit these tables and mark texture
 * coordinates and colours dirty. FaceCamera then writes those if needed and lays the positions, so
 * a new size or a moved anchor shows at the next FaceCamera call.
 */
#include "engine/render/SpriteManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kCornersPerSprite = 4;
constexpr int kIndicesPerSprite = 6;
}  // namespace

const bool SpriteManager::s_registered = [] {
    ComponentType<SpriteManager>("SpriteManager").Field("m_CapacityStep", &SpriteManager::m_capacityStep);
    return true;
}();

// The mesh exists from the start but stays empty until the first AddSprite calls Grow.
SpriteManager::SpriteManager() : m_mesh(Mesh::Create("sprites")) { m_mesh->MarkDynamic(); }

SpriteManager::~SpriteManager() = default;

void SpriteManager::SetCapacityStep(int sprites) { m_capacityStep = std::max(1, sprites); }

SpriteManager::Sprite* SpriteManager::Find(SpriteHandle handle) {
    // Shares the const look-up; casting the result back is valid because this overload runs on a
    // non-const manager.
    return const_cast<Sprite*>(static_cast<const SpriteManager*>(this)->Find(handle));
}

const SpriteManager::Sprite* SpriteManager::Find(SpriteHandle handle) const {
    if (!handle.IsValid() || handle.slot >= m_slots.size()) return nullptr;
    const Slot& slot = m_slots[handle.slot];
    // A slot can be reused, so the generation must match as well: a handle made before the removal
    // holds an older number and finds nothing.
    if (slot.generation != handle.generation || slot.live < 0) return nullptr;
    // The pointer goes into m_live, where adding or removing sprites can move entries, so don't
    // hold it across those calls.
    return &m_live[static_cast<size_t>(slot.live)];
}

bool SpriteManager::Contains(SpriteHandle handle) const { return Find(handle) != nullptr; }

Vector2 SpriteManager::SpriteSize(SpriteHandle handle) const {
    const Sprite* sprite = Find(handle);
    return sprite ? sprite->size : Vector2::Zero();
}

SpriteHandle SpriteManager::AddSprite(SceneObject& anchor, float width, float height, Rect pixels, SpriteFacing facing,
                                      Color color) {
    // Growing comes first, so the vectors have their room before the slot reference below is
    // taken.
    if (SpriteCount() == m_capacity) Grow();
    uint32_t slotIndex;
    if (!m_freeSlots.empty()) {
        slotIndex = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slotIndex = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[slotIndex];
    // The count before push_back is the index the new sprite is about to get.
    slot.live = SpriteCount();
    Sprite sprite;
    sprite.anchor = &anchor;
    sprite.size = Vector2(std::max(0.f, width), std::max(0.f, height));
    sprite.pixels = pixels;
    sprite.color = color;
    sprite.facing = facing;
    sprite.slot = slotIndex;
    m_live.push_back(sprite);
    m_texCoordsDirty = true;
    return SpriteHandle{slotIndex, slot.generation};
}

// Swaps the last sprite into the gap, so removal takes constant time but changes the order of the
// batch.
bool SpriteManager::RemoveSprite(SpriteHandle handle) {
    if (!Find(handle)) return false;
    Slot& slot = m_slots[handle.slot];
    const size_t index = static_cast<size_t>(slot.live);
    // The last sprite takes the removed one's place, so the batch stays packed.
    if (index + 1 != m_live.size()) {
        m_live[index] = m_live.back();
        // The moved sprite's slot must follow it, or its handle would reach the wrong entry.
        // Removing index 1 of 5 moves the sprite at 4 to 1 and sets its slot's `live` to 1.
        m_slots[m_live[index].slot].live = static_cast<int>(index);
    }
    m_live.pop_back();
    slot.live = -1;
    if (++slot.generation == 0) slot.generation = 1;  // 0 names no sprite
    m_freeSlots.push_back(handle.slot);
    // The moved sprite now uses another quad, whose texture coordinates and colour still belong to
    // the removed one.
    m_texCoordsDirty = true;
    return true;
}

void SpriteManager::RemoveAll() {
    while (!m_live.empty()) {
        const Sprite& last = m_live.back();
        // Taking the last sprite each time avoids the swap, and going through RemoveSprite
        // advances each generation so old handles stop working.
        RemoveSprite(SpriteHandle{last.slot, m_slots[last.slot].generation});
    }
}

bool SpriteManager::SetSpriteSize(SpriteHandle handle, float width, float height) {
    Sprite* sprite = Find(handle);
    if (!sprite) return false;
    // Nothing is marked dirty, because size affects only the positions, which FaceCamera lays out
    // on every call.
    sprite->size = Vector2(std::max(0.f, width), std::max(0.f, height));
    return true;
}

// Adds one step of room and rebuilds the whole mesh. With a step of 32, the first call makes 128
// corners and 192 indices.
void SpriteManager::Grow() {
    m_capacity += std::max(1, m_capacityStep);
    const size_t corners = static_cast<size_t>(m_capacity) * kCornersPerSprite;
    m_live.reserve(static_cast<size_t>(m_capacity));
    // Room for m_capacity slots is enough: a slot is made only when none is free, so slots never
    // outnumber the sprites the mesh has room for.
    m_slots.reserve(static_cast<size_t>(m_capacity));
    m_freeSlots.reserve(static_cast<size_t>(m_capacity));
    m_positions.assign(corners, Vector3::Zero());
    m_uv.assign(corners, Vector2::Zero());
    m_colors.assign(corners, Color::White());
    std::vector<int> indices(static_cast<size_t>(m_capacity) * kIndicesPerSprite);
    for (int s = 0; s < m_capacity; ++s) {
        const int v = s * kCornersPerSprite;
        int* i = &indices[static_cast<size_t>(s) * kIndicesPerSprite];
        // Corners 0..3 run (-,-), (-,+), (+,+), (+,-) in the quad's own axes.
        i[0] = v;
        i[1] = v + 1;
        i[2] = v + 2;
        i[3] = v;
        i[4] = v + 2;
        i[5] = v + 3;
    }
    m_mesh->SetVertices(m_positions);
    m_mesh->SetUv(m_uv);
    m_mesh->SetColors(m_colors);
    m_mesh->SetTriangles(std::move(indices));
    m_laidSprites = m_capacity;  // the whole mesh was written
    // The arrays were reset above, so existing sprites need their texture coordinates and colours
    // written again.
    m_texCoordsDirty = true;
}

void SpriteManager::WriteTexCoords() {
    const std::shared_ptr<Material> material = GetSharedMaterial();
    const std::shared_ptr<Texture> atlas = material ? material->MainTexture() : nullptr;
    // At least 1, so the divisions below are always defined; without a texture the pixel numbers
    // pass through unscaled.
    const float aw = atlas ? static_cast<float>(std::max(1, atlas->Width())) : 1.f;
    const float ah = atlas ? static_cast<float>(std::max(1, atlas->Height())) : 1.f;
    for (size_t s = 0; s < m_live.size(); ++s) {
        const Sprite& sprite = m_live[s];
        // In a 256 x 128 atlas, a 64 x 32 rectangle at (64, 32) gives u from 0.25 to 0.5 and v
        // from 0.25 to 0.5.
        const float u0 = sprite.pixels.x / aw, v0 = sprite.pixels.y / ah;
        const float u1 = (sprite.pixels.x + sprite.pixels.width) / aw, v1 = (sprite.pixels.y + sprite.pixels.height) / ah;
        Vector2* uv = &m_uv[s * kCornersPerSprite];
        // The corners follow the order FaceCamera uses for positions; changing one without the
        // other turns or mirrors the picture.
        uv[0] = Vector2(u0, v0);
        uv[1] = Vector2(u0, v1);
        uv[2] = Vector2(u1, v1);
        uv[3] = Vector2(u1, v0);
        Color* c = &m_colors[s * kCornersPerSprite];
        c[0] = c[1] = c[2] = c[3] = sprite.color;
    }
    const int count = SpriteCount() * kCornersPerSprite;
    if (count > 0) {
        m_mesh->WriteUv(0, m_uv.data(), count);
        m_mesh->WriteColors(0, m_colors.data(), count);
    }
    m_texCoordsDirty = false;
}

void SpriteManager::FaceCamera(const Vector3& cameraRight, const Vector3& cameraUp) {
    // No room means Grow never ran, so there are no arrays to write.
    if (m_capacity == 0) return;
    if (m_texCoordsDirty) WriteTexCoords();
    const int count = SpriteCount();
    for (int s = 0; s < count; ++s) {
        const Sprite& sprite = m_live[static_cast<size_t>(s)];
        Vector3* p = &m_positions[static_cast<size_t>(s) * kCornersPerSprite];
        const SceneObject* anchor = sprite.anchor.Get();
        if (anchor == nullptr) {
            p[0] = p[1] = p[2] = p[3] = Vector3::Zero();  // collapsed: draws nothing
            continue;
        }
        const Transform& t = anchor->GetTransform();
        const Vector3 centre = t.Position();
        Vector3 u, v;
        if (sprite.facing == SpriteFacing::Camera) {
            // Half the size each way from the centre. The camera axes should have unit length,
            // since any other length scales the quad.
            u = cameraRight * (sprite.size.x * 0.5f);
            v = cameraUp * (sprite.size.y * 0.5f);
        } else {
            const Quaternion rotation = t.Rotation();
            u = (rotation * Vector3::Right()) * (sprite.size.x * 0.5f);
            v = (rotation * Vector3::Forward()) * (sprite.size.y * 0.5f);
        }
        p[0] = centre - u - v;
        p[1] = centre - u + v;
        p[2] = centre + u + v;
        p[3] = centre + u - v;
    }
    // Slots freed since the last time are collapsed, so they draw nothing.
    for (int s = count; s < m_laidSprites; ++s) {
        Vector3* p = &m_positions[static_cast<size_t>(s) * kCornersPerSprite];
        p[0] = p[1] = p[2] = p[3] = Vector3::Zero();
    }
    // Covers the live quads and those just collapsed. Going from 5 sprites to 3 writes 5 quads, 20
    // vertices, and the next call writes only 3.
    const int written = std::max(count, m_laidSprites);
    if (written > 0) m_mesh->WriteVertices(0, m_positions.data(), written * kCornersPerSprite);
    m_laidSprites = count;
}

Bounds SpriteManager::GetBounds() const {
    bool any = false;
    Bounds out(GetTransform().Position(), Vector3::Zero());
    for (const Sprite& sprite : m_live) {
        const SceneObject* anchor = sprite.anchor.Get();
        if (anchor == nullptr) continue;
        // A sphere around the quad whatever way it faces.
        const float radius = 0.5f * std::max(sprite.size.x, sprite.size.y) * 1.41421356f;
        const Bounds box(anchor->GetTransform().Position(), Vector3(2.f * radius, 2.f * radius, 2.f * radius));
        if (!any) {
            // The first box replaces the starting point, so the manager's own position counts only
            // when no sprite has an anchor left.
            out = box;
            any = true;
        } else {
            out.Encapsulate(box);
        }
    }
    return out;
}

}  // namespace engine
