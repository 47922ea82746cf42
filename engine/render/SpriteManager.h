#pragma once
// Many small textured quads from one atlas material, drawn in one batch: blood on the floor, marks,
// glints. Each sprite follows an anchor object (its centre is the anchor's position) and is either
// flat, lying in the anchor's local x-z plane (width along its right axis, depth along its forward
// axis), or turned to face the camera drawing it (width along the camera's right, height along its
// up). Its picture is a rectangle of the atlas in pixels, counted from the texture's lower left.
//
// Sprites are added, resized and removed by handle; a removed sprite's handle reads as gone. The
// quads live in one mesh of world-space positions whose room grows in steps of CapacityStep()
// sprites, so adding, removing and drawing allocate nothing until the room runs out. A sprite
// whose anchor was destroyed is drawn no more (it keeps its slot until removed).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class SceneObject;

enum class SpriteFacing { Flat, Camera };

// Names one sprite of one manager; default-made handles name none.
struct SpriteHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no sprite
    bool IsValid() const { return generation != 0; }
    bool operator==(const SpriteHandle&) const = default;
};

class SpriteManager final : public Renderer {
public:
    SpriteManager();
    ~SpriteManager() override;

    // A sprite of `width` x `height` world units (height is the depth of a flat sprite) showing the
    // atlas rectangle `pixels`. Negative sizes count as 0.
    SpriteHandle AddSprite(SceneObject& anchor, float width, float height, Rect pixels,
                           SpriteFacing facing = SpriteFacing::Flat, Color color = Color::White());
    // False when the handle names no sprite of this manager (removed already, or never made).
    bool RemoveSprite(SpriteHandle handle);
    bool SetSpriteSize(SpriteHandle handle, float width, float height);
    bool Contains(SpriteHandle handle) const;
    Vector2 SpriteSize(SpriteHandle handle) const;  // zero when not contained
    void RemoveAll();

    int SpriteCount() const { return static_cast<int>(m_live.size()); }
    int Capacity() const { return m_capacity; }
    int CapacityStep() const { return m_capacityStep; }
    void SetCapacityStep(int sprites);  // at least 1

    // The batch; its positions are in world space.
    const std::shared_ptr<Mesh>& SpriteMesh() const { return m_mesh; }

    // ----- render pass (engine-internal) -----
    // Lays the quads for a camera with these world axes, writing the mesh in place.
    void FaceCamera(const Vector3& cameraRight, const Vector3& cameraUp);

    Bounds GetBounds() const override;

private:
    struct Sprite {
        Ref<SceneObject> anchor;
        Vector2 size;
        Rect pixels;
        Color color;
        SpriteFacing facing = SpriteFacing::Flat;
        uint32_t slot = 0;  // its entry in m_slots
    };
    struct Slot {
        uint32_t generation = 1;
        int live = -1;  // index into m_live; -1 when free
    };

    Sprite* Find(SpriteHandle handle);
    const Sprite* Find(SpriteHandle handle) const;
    void Grow();
    void WriteTexCoords();

    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    int m_capacityStep = 32;  // sprites
    int m_capacity = 0;       // sprites the mesh has room for
    std::vector<Sprite> m_live;       // the sprites, packed
    std::vector<Slot> m_slots;        // by handle slot
    std::vector<uint32_t> m_freeSlots;
    std::vector<Vector3> m_positions; // 4 per sprite of room, rewritten for each camera
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    bool m_texCoordsDirty = true;
    int m_laidSprites = 0;  // sprites written at the last FaceCamera (slots past them are collapsed)
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine
