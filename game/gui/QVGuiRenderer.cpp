/*
 * Keeps the quads in parallel arrays, where block i owns entries 4i to 4i+3 of the vertices,
 * texture coordinates and colours and six indices from 6i. Adding a quad takes a block from the
 * free ring, fills the quad's fields and lets the quad compute its corners, which come back here
 * through WriteVertices. Edits change the arrays and widen a dirty span; UpdateMeshIfNeeded, run
 * from OnEnable and LateUpdate, carries them to the mesh. A free block sits in availableBlocks, a
 * shown one in activeBlocks, and a handed-out hidden one in neither.
 */
#include "game/gui/QVGuiRenderer.h"

#include <algorithm>
#include <cassert>

#include "game/foundation/Mathfx.h"

namespace game {

namespace {

// Pi / 180: rotations arrive in degrees, while the matrix helpers work in radians, so 90 becomes
// about 1.5708.
constexpr float kDegToRad = 0.01745329f;

const EnumType<QVGuiRenderer::ZeroLocationEnum> s_zeroLocation(
    "QVGuiRenderer.ZeroLocationEnum", {{"LowerLeft", QVGuiRenderer::ZeroLocationEnum::LowerLeft},
                                       {"UpperLeft", QVGuiRenderer::ZeroLocationEnum::UpperLeft}});
const EnumType<QVGuiSprite::SPRITE_PLANE> s_plane("QVGuiRenderer.SPRITE_PLANE",
                                                  {{"XY", QVGuiSprite::SPRITE_PLANE::XY},
                                                   {"XZ", QVGuiSprite::SPRITE_PLANE::XZ},
                                                   {"YZ", QVGuiSprite::SPRITE_PLANE::YZ}});

// The strings stand apart from the C++ names, so renaming a member does not change the name it is
// registered under.
const auto s_type = ComponentType<QVGuiRenderer>("QVGuiRenderer")
                        .Field("UILayer", &QVGuiRenderer::UILayer)
                        .Field("ZeroLocation", &QVGuiRenderer::ZeroLocation)
                        .Field("m_Material", &QVGuiRenderer::m_Material)
                        .Field("allocBlockSize", &QVGuiRenderer::allocBlockSize)
                        .Field("plane", &QVGuiRenderer::plane)
                        .Method("UpdateMeshIfNeeded", &QVGuiRenderer::UpdateMeshIfNeeded);

}  // namespace

QVGuiRenderer::QVGuiRenderer() = default;

QVGuiRenderer::~QVGuiRenderer() {
    // Widgets may still hold quads; they become detached instead of dangling.
    for (const auto& sprite : sprites) sprite->m_GuiRenderer = nullptr;
}

void QVGuiRenderer::Awake() {
    // Goes up here and is not lowered in OnDestroy, so it counts creations, not living renderers.
    ++s_RenderersCount;
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) filter = &Owner().AddComponent<MeshFilter>();
    MeshRenderer* drawer = GetComponent<MeshRenderer>();
    if (drawer == nullptr) drawer = &Owner().AddComponent<MeshRenderer>();
    drawer->SetCastShadows(false);
    drawer->SetReceiveShadows(false);
    drawer->SetSharedMaterial(m_Material);
    meshFilter = filter;
    meshRenderer = drawer;
    mesh = filter->GetMesh();
    mesh->SetName(Owner().Name());
    mesh->MarkDynamic();

    // Also sets countChanged, so the first UpdateMeshIfNeeded uploads the whole pool, index list
    // included.
    EnlargeArrays(allocBlockSize);

    // WriteVertices stores corners already multiplied by the quad's matrix, so any position or
    // rotation on this object would shift all quads a second time.
    engine::Transform& t = GetTransform();
    t.SetPosition(Vector3::Zero());
    t.SetRotation(Quaternion::Identity());
    UpdateUISize();
}

void QVGuiRenderer::OnEnable() {
    UpdateMeshIfNeeded();
}

void QVGuiRenderer::LateUpdate() {
    UpdateMeshIfNeeded();
}

void QVGuiRenderer::OnDestroy() {
    // The drawer reference can be null, either because Awake never ran or because the component is
    // gone.
    if (MeshRenderer* drawer = meshRenderer.Get()) drawer->SetSharedMaterial(nullptr);
    mesh.reset();
    m_Material.reset();
    // Both block lists hold raw pointers into the quads owned by sprites, so they are emptied
    // before sprites lets go of them.
    availableBlocks.clear();
    for (QVGuiSprite* sprite : activeBlocks) sprite->m_activeSlot = -1;
    activeBlocks.clear();
    // Outside holders of the shared pointers may keep quads alive; with a null renderer their
    // setters just store values.
    for (const auto& sprite : sprites) sprite->m_GuiRenderer = nullptr;
    sprites.clear();
    meshFilter = nullptr;
    meshRenderer = nullptr;
}

void QVGuiRenderer::SetMaterial(std::shared_ptr<Material> mat) {
    m_Material = std::move(mat);
    // Reads m_Material because mat is empty after the move. Before Awake there is no drawer yet;
    // the material is then just stored, and Awake assigns it.
    if (MeshRenderer* drawer = meshRenderer.Get()) drawer->SetSharedMaterial(m_Material);
}

std::shared_ptr<Texture> QVGuiRenderer::MainTexture() const {
    return m_Material ? m_Material->GetTexture("_MainTex") : nullptr;
}

Vector2 QVGuiRenderer::PixelCoordToUVCoord(int x, int y) const {
    const std::shared_ptr<Texture> texture = MainTexture();
    const float w = texture ? static_cast<float>(texture->Width()) : 1.f;
    const float h = texture ? static_cast<float>(texture->Height()) : 1.f;
    // Flips the row direction: on a 256 x 128 texture, pixel (64, 32) gives (0.25, 0.75).
    return {static_cast<float>(x) / w, 1.f - static_cast<float>(y) / h};
}

Vector2 QVGuiRenderer::PixelSpaceToUVSpace(int x, int y) const {
    return PixelSpaceToUVSpace(Vector2(static_cast<float>(x), static_cast<float>(y)));
}

Vector2 QVGuiRenderer::PixelSpaceToUVSpace(Vector2 xy) const {
    const std::shared_ptr<Texture> texture = MainTexture();
    const float w = texture ? static_cast<float>(texture->Width()) : 1.f;
    const float h = texture ? static_cast<float>(texture->Height()) : 1.f;
    return {xy.x / w, xy.y / h};
}

void QVGuiRenderer::UpdateUISize() {
    // Half the screen moves GUI coordinates to a centred origin: 800 x 600 gives -400 and 300.
    // Quads placed earlier keep their matrices until they are positioned again.
    _xOffset = -static_cast<float>(Screen::Width()) * 0.5f;
    _yOffset = static_cast<float>(Screen::Height()) * 0.5f;
}

// Existing blocks keep their numbers and contents, as the arrays grow at the end. With 10 blocks
// and a count of 10 there are 80 vertices and 120 indices afterwards, and the result is 10. A
// count of zero or less changes nothing.
int QVGuiRenderer::EnlargeArrays(int count) {
    const int first = BlockCount();
    if (count <= 0) return first;
    const int total = first + count;
    vertices.resize(static_cast<size_t>(total) * 4, Vector3::Zero());
    UVs.resize(static_cast<size_t>(total) * 4, Vector2::Zero());
    colors.resize(static_cast<size_t>(total) * 4, Color::White());
    triIndices.resize(static_cast<size_t>(total) * 6, 0);
    sprites.reserve(static_cast<size_t>(total));
    availableBlocks.reserve(static_cast<size_t>(total));
    for (int i = first; i < total; ++i) {
        // Each quad is its own allocation, so raw pointers to it stay valid when the sprites
        // vector moves its elements.
        auto sprite = std::make_shared<QVGuiSprite>(this, i);
        sprite->m_Color = Color::White();
        const int c = 4 * i;
        int* tri = &triIndices[static_cast<size_t>(i) * 6];
        // Corners run upper left, lower left, lower right, upper right. The two triangles share
        // the diagonal from corner 3 to corner 1 and turn the same way; block 1 gets 4, 7, 5 and
        // 7, 6, 5.
        tri[0] = c;
        tri[1] = c + 3;
        tri[2] = c + 1;
        tri[3] = c + 3;
        tri[4] = c + 2;
        tri[5] = c + 1;
        availableBlocks.push_back(sprite.get());
        sprites.push_back(std::move(sprite));
    }
    countChanged = true;
    return first;
}

std::shared_ptr<QVGuiSprite> QVGuiRenderer::AddElement(Vector2 leftDown, float width, float height,
                                                       float rotAngle, float depth, int leftPixelX,
                                                       int bottomPixelY, int pixelWidth, int pixelHeight) {
    // The corner is a position and needs the row flip; the size is a distance and must not have
    // it. On a 256 x 128 texture, corner (64, 32) with size 32 x 16 gives (0.25, 0.75) and (0.125,
    // 0.125).
    const Vector2 lowerLeftUV = PixelCoordToUVCoord(leftPixelX, bottomPixelY);
    const Vector2 uvSize = PixelSpaceToUVSpace(pixelWidth, pixelHeight);
    return AddElement(leftDown, width, height, rotAngle, depth, lowerLeftUV, uvSize);
}

std::shared_ptr<QVGuiSprite> QVGuiRenderer::AddElement(Vector2 leftDown, float width, float height,
                                                       float rotAngle, float depth, Vector2 lowerLeftUV,
                                                       Vector2 uvSize) {
    // Picks up a screen size changed since the last call, as the offsets are used just below.
    UpdateUISize();
    Matrix4x4 matrix = Matrix4x4::Identity();
    matrix(0, 3) = leftDown.x + _xOffset + width * 0.5f;
    // The enum's value is the sign of y. On an 800 x 600 screen, leftDown (100, 50) with size 40 x
    // 20 puts the centre at x = 100 - 400 + 20 = -280 and y = 300 - 50 - 10 = 240, negated to -240
    // for LowerLeft.
    matrix(1, 3) = (_yOffset - leftDown.y - height * 0.5f) * static_cast<float>(ZeroLocation);
    matrix(2, 3) = depth;
    return AddSprite(nullptr, matrix, width, height, rotAngle, depth, lowerLeftUV, uvSize);
}

std::shared_ptr<QVGuiSprite> QVGuiRenderer::AddSprite(const GUIBase_Widget* /*client*/,
                                                      const Matrix4x4& matrix, float width, float height,
                                                      float rotAngle, float depth, Vector2 lowerLeftUV,
                                                      Vector2 UVDimensions) {
    // The floor of 1 guarantees a block for front() below even when allocBlockSize is zero or
    // negative.
    if (availableBlocks.empty()) EnlargeArrays(std::max(1, allocBlockSize));
    QVGuiSprite* sprite = availableBlocks.front();
    availableBlocks.pop_front();
    sprite->m_HasClient = true;
    sprite->matrix = matrix;
    sprite->m_lowerLeftUV = lowerLeftUV;
    sprite->m_UVDimensions = UVDimensions;
    // Must come before UpdateVertices, which bakes the matrix into the stored corners.
    ReplaceZRotation(sprite->matrix, rotAngle);
    sprite->m_width = width;
    sprite->m_height = height;
    sprite->m_depth = depth;
    sprite->UpdateVertices(plane);
    AddActive(*sprite);
    UpdateUV(sprite);
    // The free ring holds raw pointers, so the shared owner is looked up by block number.
    return sprites[static_cast<size_t>(sprite->m_index)];
}

void QVGuiRenderer::ReplaceZRotation(Matrix4x4& matrix, float rotAngle) const {
    // The x and y angles are read back and kept; z is overwritten, not added to, so repeated calls
    // do not accumulate rotation.
    Vector3 euler = Mathfx::Matrix_GetEulerAngles(matrix);
    euler.z = rotAngle * kDegToRad;
    Mathfx::Matrix_SetEulerAngles(matrix, euler);
}

void QVGuiRenderer::UpdateSpritePosSize(QVGuiSprite* sprite, float rx, float ry, float width, float height,
                                        float rotAngle, float depth) {
    if (!Owns(sprite)) return;
    ReplaceZRotation(sprite->matrix, rotAngle);
    sprite->m_width = width;
    sprite->m_height = height;
    sprite->m_depth = depth;
    const float zero = static_cast<float>(ZeroLocation);
    // Half the size is taken off and added again, so the translation is the centre itself. On an
    // 800 x 600 screen, centre (120, 60) gives -280 and, for LowerLeft, -240. The offsets are
    // those of the last UpdateUISize call; they are not refreshed here.
    sprite->matrix(0, 3) = rx - width * 0.5f + _xOffset + sprite->m_width * 0.5f;
    sprite->matrix(1, 3) = (_yOffset - (ry - height * 0.5f) - sprite->m_height * 0.5f) * zero;
    Transform(sprite);
}

void QVGuiRenderer::Transform(QVGuiSprite* sprite) {
    if (!Owns(sprite)) return;
    // Control goes to the quad for its corners and returns through WriteVertices, which marks the
    // block dirty.
    sprite->UpdateVertices(plane);
}

void QVGuiRenderer::WriteVertices(QVGuiSprite& sprite, const Vector3 corners[4]) {
    const size_t c = static_cast<size_t>(sprite.m_index) * 4;
    // A hidden quad can still be moved or resized: its fields keep the new values while its
    // corners stay at the origin.
    for (size_t k = 0; k < 4; ++k)
        vertices[c + k] = sprite.m_hidden___DoNotAccessExternally
                              ? Vector3::Zero()
                              : sprite.matrix.MultiplyPoint3x4(corners[k]);
    dirtyVerts.Mark(sprite.m_index);
}

void QVGuiRenderer::CollapseVertices(QVGuiSprite& sprite) {
    const size_t c = static_cast<size_t>(sprite.m_index) * 4;
    for (size_t k = 0; k < 4; ++k) vertices[c + k] = Vector3::Zero();
    dirtyVerts.Mark(sprite.m_index);
}

void QVGuiRenderer::AddActive(QVGuiSprite& sprite) {
    // A slot of -1 means not listed; this check keeps a quad from being listed twice.
    if (sprite.m_activeSlot >= 0) return;
    sprite.m_activeSlot = static_cast<int>(activeBlocks.size());
    activeBlocks.push_back(&sprite);
}

void QVGuiRenderer::RemoveActive(QVGuiSprite& sprite) {
    const int slot = sprite.m_activeSlot;
    if (slot < 0) return;
    // Removes in constant time by moving the last entry into the gap, so the list has no lasting
    // order: taking A from A, B, C leaves C, B. The quad's own slot is reset last because the quad
    // may itself be the last entry.
    QVGuiSprite* last = activeBlocks.back();
    activeBlocks[static_cast<size_t>(slot)] = last;
    last->m_activeSlot = slot;
    activeBlocks.pop_back();
    sprite.m_activeSlot = -1;
}

void QVGuiRenderer::HideSprite(QVGuiSprite* sprite) {
    if (!Owns(sprite) || !sprite->m_HasClient) return;
    RemoveActive(*sprite);
    // Keeps later WriteVertices calls from bringing the corners back. Hiding twice is harmless,
    // since RemoveActive ignores a quad without a slot.
    sprite->m_hidden___DoNotAccessExternally = true;
    CollapseVertices(*sprite);
}

void QVGuiRenderer::ShowSprite(QVGuiSprite* sprite) {
    if (!Owns(sprite) || !sprite->m_HasClient || !sprite->m_hidden___DoNotAccessExternally) return;
    // Cleared before UpdateVertices; otherwise WriteVertices would write the origin again.
    sprite->m_hidden___DoNotAccessExternally = false;
    sprite->UpdateVertices(plane);
    AddActive(*sprite);
}

void QVGuiRenderer::RemoveSprite(QVGuiSprite* sprite) {
    // A quad already in the pool stays there once (a second return would hand it out twice).
    if (!Owns(sprite) || !sprite->m_HasClient) return;
    // With zero size, depth and offset and an identity matrix, a later Transform on the free quad
    // still yields the origin.
    sprite->m_width = sprite->m_height = sprite->m_depth = 0.f;
    CollapseVertices(*sprite);
    RemoveActive(*sprite);
    sprite->m_HasClient = false;
    sprite->matrix = Matrix4x4::Identity();
    sprite->m_hidden___DoNotAccessExternally = false;
    sprite->m_Color = Color::White();
    UpdateColors(sprite);
    sprite->offset = Vector3::Zero();
    availableBlocks.push_back(sprite);
}

void QVGuiRenderer::UpdateColors(QVGuiSprite* sprite) {
    if (!Owns(sprite)) return;
    const size_t c = static_cast<size_t>(sprite->m_index) * 4;
    for (size_t k = 0; k < 4; ++k) colors[c + k] = sprite->m_Color;
    dirtyColors.Mark(sprite->m_index);
}

void QVGuiRenderer::UpdateUV(QVGuiSprite* sprite) {
    if (!Owns(sprite)) return;
    const size_t c = static_cast<size_t>(sprite->m_index) * 4;
    const Vector2 ll = sprite->m_lowerLeftUV;
    const Vector2 size = sprite->m_UVDimensions;
    // Follows the corner order of the vertices, starting at the upper left. From (0.25, 0.75) with
    // size (0.125, 0.125), corner 0 gets (0.25, 0.875) and corner 2 gets (0.375, 0.75).
    UVs[c] = ll + Vector2(0.f, size.y);
    UVs[c + 1] = ll;
    UVs[c + 2] = ll + Vector2(size.x, 0.f);
    UVs[c + 3] = ll + size;
    dirtyUVs.Mark(sprite->m_index);
}

int QVGuiRenderer::RegisterWidget(const GUIBase_Widget* /*widget*/) {
    // The widget itself is not recorded, so registering one twice counts twice.
    return ++m_RegisterdWidgetsCount;
}

int QVGuiRenderer::UnRegisterWidget(const GUIBase_Widget* /*widget*/) {
    return --m_RegisterdWidgetsCount;
}

template <class T>
void QVGuiRenderer::WriteBlocks(const DirtyBlocks& dirty, const std::vector<T>& values, Mesh& mesh,
                                bool (Mesh::*write)(int, const T*, int)) {
    if (!dirty.Any()) return;
    // Converts blocks to array elements, four per block: first 2 and end 5 write 12 elements from
    // element 8.
    const int start = dirty.first * 4;
    (mesh.*write)(start, values.data() + start, (dirty.end - dirty.first) * 4);
}

void QVGuiRenderer::UpdateMeshIfNeeded() {
    // There is no mesh before Awake or after OnDestroy; the dirty marks are then left as they are.
    if (!mesh) return;
    if (!countChanged && !dirtyVerts.Any() && !dirtyColors.Any() && !dirtyUVs.Any()) return;
    // The mesh holds this renderer's arrays unless someone else changed it: then it is rebuilt too.
    const size_t n = vertices.size();
    // Compares lengths, so a change by another holder that keeps all three lengths goes unnoticed.
    const bool intact = static_cast<size_t>(mesh->VertexCount()) == n && mesh->Uv().size() == n &&
                        mesh->Colors32().size() == n;
    if (countChanged || !intact) {
        // A new block count: the arrays change length, so the mesh is rebuilt as a whole.
        mesh->Clear();
        mesh->SetVertices(vertices);
        mesh->SetUv(UVs);
        mesh->SetColors(colors);
        mesh->SetTriangles(triIndices);
    } else {
        WriteBlocks(dirtyVerts, vertices, *mesh, &Mesh::WriteVertices);
        WriteBlocks(dirtyUVs, UVs, *mesh, &Mesh::WriteUv);
        WriteBlocks(dirtyColors, colors, *mesh, &Mesh::WriteColors);
    }
    // Cleared after either branch, since the full rebuild has uploaded the dirty blocks too.
    dirtyVerts.Clear();
    dirtyUVs.Clear();
    dirtyColors.Clear();
    countChanged = false;
}

QVGuiSprite* QVGuiRenderer::GetBlock(int index) const {
    // The pointer returned is not an owner; the pool keeps the quad alive.
    if (index < 0 || index >= BlockCount()) return nullptr;
    return sprites[static_cast<size_t>(index)].get();
}

}  // namespace game
