#pragma once
// Draws every quad of one material, one render queue index and one layout of the own GUI as a
// single mesh. Quads (QVGuiSprite) come from a pool of blocks that grows by `allocBlockSize`;
// hidden and free quads stay in the mesh with all four corners at the origin, so showing and hiding
// never changes the mesh's size. Changed quads are written into the mesh at most once per frame
// (UpdateMeshIfNeeded): only the span of blocks from the lowest to the highest changed one, per
// array, in place; the whole mesh, index list included, only when the block count changed.
//
// World frame: the renderer object stands at the origin without rotation; the UI camera shows one
// world unit per pixel with the origin at the screen centre. A GUI point (gx, gy) -- pixels from
// the top-left corner, y down -- maps to world (gx + _xOffset, (_yOffset - gy) * ZeroLocation) with
// _xOffset = -screen width / 2 and _yOffset = screen height / 2.
//
// The GUI manager creates renderers on demand (QVGuiManager::RegisterWidget) and destroys them
// when their last widget leaves.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/QVGuiSprite.h"

namespace game {

class GUIBase_Widget;

class QVGuiRenderer final : public Component {
public:
    enum class ZeroLocationEnum : int { LowerLeft = -1, UpperLeft = 1 };
    using SPRITE_PLANE = QVGuiSprite::SPRITE_PLANE;

    QVGuiRenderer();
    ~QVGuiRenderer() override;

    // ----- Fields (set by the GUI manager) -----
    // Layer mask of the UI camera; the manager also puts the object on its lowest layer.
    unsigned UILayer = 0;
    ZeroLocationEnum ZeroLocation = ZeroLocationEnum::LowerLeft;
    std::shared_ptr<Material> m_Material;
    // Quads the pool starts with and grows by (> 0).
    int allocBlockSize = 10;
    SPRITE_PLANE plane = SPRITE_PLANE::XY;
    // Widgets using this renderer, kept by the GUI manager.
    int m_RegisterdWidgetsCount = 0;

    // Number of renderers ever created in this run.
    static int RenderersCount() { return s_RenderersCount; }

    // ----- Entry points -----
    // Mesh holder and drawer (no shadows), the first pool, the object at the origin.
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ----- Material -----
    void SetMaterial(std::shared_ptr<Material> mat);
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }

    // ----- Quads -----
    // A quad whose corner with the smallest GUI coordinates is `leftDown`, size in pixels, rotation
    // about z in degrees, textured from a pixel rectangle of the material's "_MainTex" (rows counted
    // down from the top, so bottomPixelY is the rectangle's lower edge).
    std::shared_ptr<QVGuiSprite> AddElement(Vector2 leftDown, float width, float height, float rotAngle,
                                            float depth, int leftPixelX, int bottomPixelY, int pixelWidth,
                                            int pixelHeight);
    // The same from a texture rectangle (fractions, v up).
    std::shared_ptr<QVGuiSprite> AddElement(Vector2 leftDown, float width, float height, float rotAngle,
                                            float depth, Vector2 lowerLeftUV, Vector2 uvSize);
    // Takes a free block (growing the pool when none is left) and shows it with `matrix`, whose z
    // rotation is replaced by rotAngle. The client argument is not used.
    std::shared_ptr<QVGuiSprite> AddSprite(const GUIBase_Widget* client, const Matrix4x4& matrix, float width,
                                           float height, float rotAngle, float depth, Vector2 lowerLeftUV,
                                           Vector2 UVDimensions);
    // Moves, turns and resizes a quad: (rx, ry) is its centre in GUI space. The translation's z
    // keeps the depth given when the quad was added; the corners carry the new depth.
    void UpdateSpritePosSize(QVGuiSprite* sprite, float rx, float ry, float width, float height,
                             float rotAngle, float depth);
    // Hides a shown quad (vertices to the origin) / shows a handed-out hidden quad again (vertices
    // rebuilt from its stored size, depth and matrix). Anything else, and quads of other
    // renderers, are left alone.
    void HideSprite(QVGuiSprite* sprite);
    void ShowSprite(QVGuiSprite* sprite);
    // Returns a quad to the pool; blocks are reused in the order they were returned, after the
    // blocks never used.
    void RemoveSprite(QVGuiSprite* sprite);
    // Rewrite the quad's colours, texture coordinates or vertices from its fields.
    void UpdateColors(QVGuiSprite* sprite);
    void UpdateUV(QVGuiSprite* sprite);
    void Transform(QVGuiSprite* sprite);

    // ----- Texture conversions (the material's "_MainTex"; 1 x 1 pixels without one) -----
    // (x / width, 1 - y / height): a pixel position counted from the top to a texture coordinate.
    Vector2 PixelCoordToUVCoord(int x, int y) const;
    // (x / width, y / height).
    Vector2 PixelSpaceToUVSpace(int x, int y) const;
    Vector2 PixelSpaceToUVSpace(Vector2 xy) const;

    // At least one quad is shown.
    bool IsAnySpriteActive() const { return !activeBlocks.empty(); }
    // One widget more or fewer; the new count.
    int RegisterWidget(const GUIBase_Widget* widget);
    int UnRegisterWidget(const GUIBase_Widget* widget);

    // Recomputes _xOffset and _yOffset from the current screen size.
    void UpdateUISize();
    // Marks every quad's vertices changed.
    void UpdatePositions() { dirtyVerts.MarkAll(BlockCount()); }
    // Writes the changed quads into the mesh (the whole mesh when the block count changed).
    void UpdateMeshIfNeeded();
    // Adds `count` blocks; returns the first new block number.
    int EnlargeArrays(int count);

    // ----- Inspection -----
    int BlockCount() const { return static_cast<int>(sprites.size()); }
    int FreeBlockCount() const { return static_cast<int>(availableBlocks.size()); }
    int ShownBlockCount() const { return static_cast<int>(activeBlocks.size()); }
    const std::vector<Vector3>& GetVertices() const { return vertices; }
    const std::vector<Vector2>& GetUVs() const { return UVs; }
    const std::vector<Color>& GetColors() const { return colors; }
    const std::vector<int>& GetTriIndices() const { return triIndices; }
    // The block of that number; null outside the pool.
    QVGuiSprite* GetBlock(int index) const;
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    float XOffset() const { return _xOffset; }
    float YOffset() const { return _yOffset; }

private:
    friend class QVGuiSprite;

    bool Owns(const QVGuiSprite* sprite) const { return sprite != nullptr && sprite->m_GuiRenderer == this; }
    void AddActive(QVGuiSprite& sprite);
    void RemoveActive(QVGuiSprite& sprite);
    // Writes the quad's four vertices (hidden quads: the origin).
    void WriteVertices(QVGuiSprite& sprite, const Vector3 corners[4]);
    void CollapseVertices(QVGuiSprite& sprite);
    void ReplaceZRotation(Matrix4x4& matrix, float rotAngle) const;
    std::shared_ptr<Texture> MainTexture() const;

    static inline int s_RenderersCount = 0;

    // The free blocks, oldest first (handed out in the order they were returned). A ring in memory
    // that grows only with the pool; a deque would take a new chunk every few dozen returns.
    class FreeBlocks {
    public:
        bool empty() const { return m_count == 0; }
        size_t size() const { return m_count; }
        QVGuiSprite* front() const { return m_ring[m_head]; }
        void pop_front() {
            m_head = (m_head + 1) % m_ring.size();
            --m_count;
        }
        void push_back(QVGuiSprite* sprite) {
            if (m_count == m_ring.size()) Resize(std::max<size_t>(16, m_ring.size() * 2));
            m_ring[(m_head + m_count) % m_ring.size()] = sprite;
            ++m_count;
        }
        void reserve(size_t capacity) {
            if (capacity > m_ring.size()) Resize(capacity);
        }
        void clear() { m_head = m_count = 0; }

    private:
        void Resize(size_t capacity) {
            std::vector<QVGuiSprite*> ring(capacity, nullptr);
            for (size_t i = 0; i < m_count; ++i) ring[i] = m_ring[(m_head + i) % m_ring.size()];
            m_ring.swap(ring);
            m_head = 0;
        }

        std::vector<QVGuiSprite*> m_ring;
        size_t m_head = 0;
        size_t m_count = 0;
    };

    // The blocks [first, end) of one array changed since the mesh was last written.
    struct DirtyBlocks {
        int first = 0;
        int end = 0;
        bool Any() const { return end > first; }
        void Mark(int block) {
            if (!Any()) {
                first = block;
                end = block + 1;
            } else {
                first = std::min(first, block);
                end = std::max(end, block + 1);
            }
        }
        void MarkAll(int blocks) {
            first = 0;
            end = blocks;
        }
        void Clear() { first = end = 0; }
    };
    template <class T>
    static void WriteBlocks(const DirtyBlocks& dirty, const std::vector<T>& values, Mesh& mesh,
                            bool (Mesh::*write)(int, const T*, int));

    float _xOffset = 0.f;
    DirtyBlocks dirtyVerts;
    std::vector<Vector3> vertices;
    DirtyBlocks dirtyUVs;
    std::vector<Vector2> UVs;
    std::vector<int> triIndices;
    std::vector<std::shared_ptr<QVGuiSprite>> sprites;
    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    bool countChanged = false;
    DirtyBlocks dirtyColors;
    std::vector<Color> colors;
    FreeBlocks availableBlocks;
    std::vector<QVGuiSprite*> activeBlocks;
    float _yOffset = 0.f;
    Ref<MeshRenderer> meshRenderer;
};

}  // namespace game
