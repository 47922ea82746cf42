/*
 * Spawns, ages and meshes short-lived drop decals. SpawnDrops adds to the list and raises the
 * version; LateUpdate removes expired decals, raises the version again if any went, and rebuilds
 * the mesh once when the version differs from the one last built. Awake must have run on the
 * accepted instance first, since it fetches the mesh that UpdateMeshBuffers fills.
 */
#include "game/effects/ScreenDrops.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/DebugUtils.h"

namespace game {
namespace {

constexpr float kBoundsExtent = 9999.f;  // the mesh's bounds: never culled
constexpr int kDbgDrops = 30;

Ref<ScreenDrops> s_Instance;

const auto s_type = ComponentType<ScreenDrops>("ScreenDrops")
                        .Field("m_DropMinSize", &ScreenDrops::m_DropMinSize)
                        .Field("m_DropMaxSize", &ScreenDrops::m_DropMaxSize)
                        .Field("m_DropsDuration", &ScreenDrops::m_DropsDuration)
                        .Field("m_DropsDurationVariation", &ScreenDrops::m_DropsDurationVariation)
                        .Field("m_MaxVisibleDrops", &ScreenDrops::m_MaxVisibleDrops)
                        .Field("m_DropsTexNumTiles", &ScreenDrops::m_DropsTexNumTiles);

}  // namespace

ScreenDrops* ScreenDrops::Instance() { return s_Instance.Get(); }

void ScreenDrops::Awake() {
    // A second component stops here without fetching a mesh filter, renderer or mesh, and the
    // first stays the instance.
    if (!s_Instance.IsNull()) return;
    s_Instance = this;
    m_MeshFilter = GetComponent<MeshFilter>();
    if (m_MeshFilter.IsNull()) m_MeshFilter = &Owner().AddComponent<MeshFilter>();
    m_MeshRenderer = GetComponent<MeshRenderer>();
    if (m_MeshRenderer.IsNull()) m_MeshRenderer = &Owner().AddComponent<MeshRenderer>();
    Owner().SetName("ScreenDrops");
    m_Mesh = m_MeshFilter->GetMesh();
}

void ScreenDrops::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void ScreenDrops::SpawnDrops(uint32_t cnt) {
    const float now = Time::CurrentTime();
    // At least one tile, so the division below cannot be by zero. With 2 tiles, tile is 0.5, and
    // column 1, row 0 gives the rectangle (0.5, 0) to (1, 0.5).
    const int tiles = std::max(1, m_DropsTexNumTiles);
    const float tile = 1.f / static_cast<float>(tiles);
    for (uint32_t i = 0; i < cnt && m_NumSpawnedDrops < m_MaxVisibleDrops; ++i) {
        DecalInfo decal;
        const float size = Random::Range(m_DropMinSize.x, m_DropMaxSize.x);
        decal.m_Size = Vector2(size, size);
        decal.m_Pos = Vector2(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        const int column = Random::Range(0, tiles), row = Random::Range(0, tiles);
        decal.m_UVMin = Vector2(static_cast<float>(column) * tile, static_cast<float>(row) * tile);
        decal.m_UVMax = decal.m_UVMin + Vector2(tile, tile);
        decal.m_Rot = 0.f;
        decal.m_SpawnTime = now;
        // With the defaults a drop lives 2.5 s plus up to 2.5 x 0.1, so between 2.5 and 2.75 s.
        decal.m_Duration = m_DropsDuration + Random::Range(0.f, m_DropsDuration * m_DropsDurationVariation);
        decal.m_IsDrop = true;
        decal.m_Id = -1;
        m_Decals.push_back(decal);
        ++m_NumSpawnedDrops;
    }
    ++m_DecalsVersion;
}

void ScreenDrops::KillDecalById(int id) {
    m_Decals.erase(std::remove_if(m_Decals.begin(), m_Decals.end(), [id](const DecalInfo& d) { return d.m_Id == id; }),
                   m_Decals.end());
}

void ScreenDrops::DbgEmit() {
    const bool pressed = Input::GetButton("Fire1");
    if (pressed && !m_PrevDbgBtnState) SpawnDrops(kDbgDrops);
    m_PrevDbgBtnState = pressed;
}

void ScreenDrops::LateUpdate() {
    if (Camera::Main() == nullptr) return;
    m_AspectRatio = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    const float now = Time::CurrentTime();
    bool removed = false;
    // Runs from the back, so an erase shifts only decals already checked.
    for (size_t i = m_Decals.size(); i-- > 0;) {
        const DecalInfo& decal = m_Decals[i];
        if (now - decal.m_SpawnTime <= decal.m_Duration) continue;
        // Read before the erase, because decal is a reference into the vector. Only drops count
        // against m_MaxVisibleDrops, so only they lower the counter.
        if (decal.m_IsDrop) {
            DebugUtils::Assert(m_NumSpawnedDrops > 0);
            --m_NumSpawnedDrops;
        }
        m_Decals.erase(m_Decals.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) ++m_DecalsVersion;
    if (m_DecalsVersion != m_BuffersVersion) {
        UpdateMeshBuffers();
        m_BuffersVersion = m_DecalsVersion;
        // Drawn only through the refraction pass.
        if (MeshRenderer* renderer = m_MeshRenderer.Get()) renderer->SetEnabled(false);
    }
}

void ScreenDrops::UpdateMeshBuffers() {
    if (m_Mesh == nullptr) return;  // not the instance: no mesh
    const size_t n = m_Decals.size();
    // Four corners per decal plus two vertices that no triangle uses; those only stretch the
    // bounds.
    std::vector<Vector3> vertices(4 * n + 2);
    std::vector<Vector2> uv(4 * n + 2);
    std::vector<Vector2> uv2(4 * n + 2);
    std::vector<int> triangles;
    triangles.reserve(6 * n);
    for (size_t k = 0; k < n; ++k) {
        const DecalInfo& decal = m_Decals[k];
        const float hx = decal.m_Size.x * 0.5f, hy = decal.m_Size.y * 0.5f;
        const Vector2 offsets[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        const Vector2 uvs[4] = {decal.m_UVMin, {decal.m_UVMax.x, decal.m_UVMin.y}, decal.m_UVMax,
                                {decal.m_UVMin.x, decal.m_UVMax.y}};
        const float c = std::cos(decal.m_Rot), s = std::sin(decal.m_Rot);
        const int v = static_cast<int>(4 * k);
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 d = offsets[corner];
            // Rotates the corner, then scales y by the aspect ratio so that a drop looks square on
            // screen. At 1920 x 1080, half a size of 0.1 is 0.05 across (0.05 x 960 = 48 pixels)
            // and 0.0889 up (0.0889 x 540 = 48 pixels).
            vertices[static_cast<size_t>(v + corner)] = {decal.m_Pos.x + c * d.x - s * d.y,
                                                         decal.m_Pos.y + (s * d.x + c * d.y) * m_AspectRatio,
                                                         -decal.m_SpawnTime};
            uv[static_cast<size_t>(v + corner)] = uvs[corner];
            // A screen drop's lower corners carry +1, where a blood drop's carry -1.
            uv2[static_cast<size_t>(v + corner)] = {decal.m_Duration, decal.m_IsDrop && corner < 2 ? 1.f : 0.f};
        }
        // Two triangles sharing the diagonal from corner 3 to corner 1, both wound clockwise with
        // y up. The second decal has v = 4 and adds 7, 5, 4, 7, 6, 5.
        triangles.insert(triangles.end(), {v + 3, v + 1, v, v + 3, v + 2, v + 1});
    }
    vertices[4 * n] = {-kBoundsExtent, -kBoundsExtent, -kBoundsExtent};
    vertices[4 * n + 1] = {kBoundsExtent, kBoundsExtent, kBoundsExtent};
    m_Mesh->Clear();
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetUv(std::move(uv));
    m_Mesh->SetUv2(std::move(uv2));
    m_Mesh->SetTriangles(std::move(triangles));
    // The two far vertices make this box reach from -9999 to 9999 on each axis, even with no
    // decals.
    m_Mesh->RecalculateBounds();
}

}  // namespace game
