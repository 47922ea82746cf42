/*
 * Keeps a list of timed screen decals and turns it into one mesh. Spawn calls append to the list
 * and raise its version; LateUpdate advances the clock, drops expired decals and rebuilds the mesh
 * when the version differs from the one last built, so several spawns in a frame cost one rebuild.
 * The two live counters enforce the caps and must move together with the list. Separately, the
 * slow-motion hook stores a strength that LateUpdate passes to the overlay's materials.
 */
#include "game/effects/BloodFXManager.h"

#include <cmath>

#include "game/core/TimeManager.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/DeviceInfo.h"

namespace game {
namespace {

// Drops fall in columns across this half-width of the screen.
constexpr float kDropColumnsHalfWidth = 0.95f;
// A drop's height is drawn from [kDropMinY, kDropMinY + kDropYRange), again (up to kDropYDraws
// draws in all) while it is within kDropMinYGap of the previous drop's height.
constexpr float kDropMinY = -1.2f;
constexpr float kDropYRange = 1.6f;
constexpr float kDropMinYGap = 0.7f;
constexpr int kDropYDraws = 5;
// The overlay shader takes strength x this as "_Params".x.
constexpr float kOverlayStrengthScale = 0.8f;
// Degrees; the overlay instance's fixed rotation.
constexpr float kOverlayEulerDeg = 45.f;
// Two far vertices that keep the decal mesh's bounds covering every view, so it is never culled.
constexpr float kBoundsExtent = 9999.f;
constexpr float kTwoPi = 6.28318530718f;

const auto s_type = ComponentType<BloodFXManager>("BloodFXManager")
                        .Field("m_BloodOverlayMeshGameObj", &BloodFXManager::m_BloodOverlayMeshGameObj)
                        .Field("m_Material", &BloodFXManager::m_Material)
                        .Field("m_MinSize", &BloodFXManager::m_MinSize)
                        .Field("m_MaxSize", &BloodFXManager::m_MaxSize)
                        .Field("m_DropMinSize", &BloodFXManager::m_DropMinSize)
                        .Field("m_DropMaxSize", &BloodFXManager::m_DropMaxSize)
                        .Field("m_Duration", &BloodFXManager::m_Duration)
                        .Field("m_DropsDuration", &BloodFXManager::m_DropsDuration)
                        .Field("m_DurationVariation", &BloodFXManager::m_DurationVariation)
                        .Field("m_DropsDurationVariation", &BloodFXManager::m_DropsDurationVariation)
                        .Field("m_MaxVisibleDrops", &BloodFXManager::m_MaxVisibleDrops)
                        .Field("m_MaxVisibleSplashes", &BloodFXManager::m_MaxVisibleSplashes)
                        .Field("m_HeartBeatFreqScale", &BloodFXManager::m_HeartBeatFreqScale)
                        .Field("m_NumSplashesDropTexTilesU", &BloodFXManager::m_NumSplashesDropTexTilesU)
                        .Field("m_NumSplashesDropTexTilesV", &BloodFXManager::m_NumSplashesDropTexTilesV)
                        .Field("m_BloodDropsTexNumTilesU", &BloodFXManager::m_BloodDropsTexNumTilesU)
                        .Field("m_BloodDropsTexNumTilesV", &BloodFXManager::m_BloodDropsTexNumTilesV);

// The splashes' own sequence starts from the wall clock, which differs between a player's runs but
// is injectable (Time::SetWallClock), so a test or a repeated run draws the same splashes.
uint32_t ClockSeed() {
    // Fractions of a second are cut off, so two managers made within the same second draw the same
    // sequence.
    return static_cast<uint32_t>(Time::WallClockSeconds());
}

}  // namespace

BloodFXManager::BloodFXManager() : m_Random(ClockSeed()) {}

BloodFXManager* BloodFXManager::Instance() {
    return s_Instance.Get();
}

void BloodFXManager::ClearInstance() {
    TimeManager::SlomoEffectStrength().Remove(s_SlomoHook);
    // The token is emptied so that the Remove in a later Awake does not refer to a hook that is
    // already gone.
    s_SlomoHook = {};
    s_Instance = nullptr;
}

void BloodFXManager::Awake() {
    if (!s_Instance.IsNull()) return;
    s_Instance = this;
    // A hook left by a manager whose object went without OnDestroy (a torn-down run) is dropped.
    TimeManager::SlomoEffectStrength().Remove(s_SlomoHook);
    // The hook holds a Ref instead of a bare this, so a report that comes after the manager is
    // gone finds null and does nothing.
    Ref<BloodFXManager> self(this);
    s_SlomoHook = TimeManager::SlomoEffectStrength().Add([self](float strength) {
        if (BloodFXManager* manager = self.Get()) manager->SetSlomoEffectNormalized(strength);
    });
    SetupMeshes();
    // With no screen height the ratio stays 1, which avoids a division by zero. Setting it after
    // SetupMeshes is fine, because vertices are first built in LateUpdate.
    if (Screen::Height() > 0) m_AspectRatio = static_cast<float>(Screen::Width()) / Screen::Height();
}

void BloodFXManager::OnDestroy() {
    // Only the registered manager clears the instance; when a second one goes, the first keeps its
    // place and its hook.
    if (s_Instance.Get() == this) ClearInstance();
}

void BloodFXManager::SetupMeshes() {
    m_MeshFilter = &Owner().AddComponent<MeshFilter>();
    m_MeshRenderer = &Owner().AddComponent<MeshRenderer>();
    m_MeshRenderer->SetSharedMaterials(m_Material != nullptr ? std::vector{m_Material}
                                                             : std::vector<std::shared_ptr<Material>>{});
    m_MeshRenderer->SetEnabled(true);
    m_MeshRenderer->SetCastShadows(false);
    m_MeshRenderer->SetReceiveShadows(false);
    m_Mesh = m_MeshFilter->GetMesh();

    // The decal mesh is ready by this point, so a level without an overlay template still shows
    // drops and splashes.
    if (m_BloodOverlayMeshGameObj == nullptr) return;
    SceneObject& overlay = Instantiate(*m_BloodOverlayMeshGameObj, Vector3::Zero(), Quaternion::Identity());
    m_BloodOverlayMeshGOInst = &overlay;
    DebugUtils::Assert(overlay.GetComponent<Renderer>() != nullptr);
    overlay.GetTransform().SetRotation(
        Quaternion::Euler(kOverlayEulerDeg, kOverlayEulerDeg, kOverlayEulerDeg));
}

float BloodFXManager::Uniform01() {
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The largest result
    // is 16777215 / 16777216, so 1 is never returned.
    return static_cast<float>(m_Random.NextUInt() >> 8) * (1.f / 16777216.f);
}

float BloodFXManager::RandomNext(float min, float max) {
    return min + (max - min) * Uniform01();
}

Vector2 BloodFXManager::CalcHeavySplatterRandomPos() {
    const float x = RandomNext(-1.f, 1.f);
    const float y = RandomNext(-1.f, 1.f);
    return {x, y};
}

void BloodFXManager::SpawnBloodDrops(uint32_t count) {
    const float now = m_TimeSinceStart;
    float previousY = -1.f;
    // Five drops give columns 0.38 wide: the first spans -0.95 to -0.57, the last 0.57 to 0.95.
    // The width follows the requested count, so when the cap ends the loop early the columns on
    // the right stay empty.
    const float columnWidth = count > 0 ? 2.f * kDropColumnsHalfWidth / static_cast<float>(count) : 0.f;
    for (uint32_t k = 0; k < count && m_NumSpawnedDrops < m_MaxVisibleDrops; ++k) {
        DecalInfo decal;
        const float size = RandomNext(m_DropMinSize.x, m_DropMaxSize.x);
        decal.m_Size = {size, size};
        const float x = RandomNext(columnWidth * k - kDropColumnsHalfWidth,
                                   columnWidth * (k + 1) - kDropColumnsHalfWidth);
        float y = 0.f;
        // Keeps neighbouring drops at different heights. previousY starts at -1, so a first draw
        // of -0.5 is rejected and -0.2 is taken; the next drop then needs a height below -0.9, as
        // heights end at 0.4. The last draw is kept even if it is too close, which bounds the
        // loop.
        for (int draw = 0; draw < kDropYDraws; ++draw) {
            y = Uniform01() * kDropYRange + kDropMinY;
            if (std::fabs(y - previousY) > kDropMinYGap) break;
        }
        previousY = y;
        decal.m_Pos = {x, y};
        const int column = m_Random.Range(0, m_BloodDropsTexNumTilesU);
        const int row = m_Random.Range(0, m_BloodDropsTexNumTilesV);
        // One tile's share of the atlas: with 4 columns and 1 row, column 2 covers 0.5 to 0.75
        // across and the full height.
        const Vector2 tile{1.f / m_BloodDropsTexNumTilesU, 1.f / m_BloodDropsTexNumTilesV};
        decal.m_UVMin = {column * tile.x, row * tile.y};
        decal.m_UVMax = decal.m_UVMin + tile;
        decal.m_Rot = 0.f;
        decal.m_SpawnTime = now;
        // With the defaults a drop lives 2.5 to 2.75 seconds, so drops spawned together do not
        // vanish together.
        decal.m_Duration = m_DropsDuration + RandomNext(0.f, m_DropsDuration * m_DropsDurationVariation);
        decal.m_IsDrop = true;
        decal.m_Id = -1;
        m_Decals.push_back(decal);
        ++m_NumSpawnedDrops;
    }
    ++m_DecalsVersion;
}

void BloodFXManager::SpawnBloodSplashes(uint32_t count) {
    // Returns before any random draw or version change, so on lower grades this call causes no
    // mesh rebuild.
    if (DeviceInfo::PerformanceGrade() != DeviceInfo::Performance::High) return;
    for (uint32_t k = 0; k < count && m_NumSpawnedSplashes < m_MaxVisibleSplashes; ++k) {
        DecalInfo decal;
        const float size = RandomNext(m_MinSize.x, m_MaxSize.x);
        decal.m_Size = {size, size};
        decal.m_Pos = CalcHeavySplatterRandomPos();
        const int column = m_Random.Range(0, m_NumSplashesDropTexTilesU);
        const int row = m_Random.Range(0, m_NumSplashesDropTexTilesV);
        const Vector2 tile{1.f / m_NumSplashesDropTexTilesU, 1.f / m_NumSplashesDropTexTilesV};
        decal.m_UVMin = {column * tile.x, row * tile.y};
        decal.m_UVMax = decal.m_UVMin + tile;
        decal.m_Rot = RandomNext(0.f, kTwoPi);
        decal.m_SpawnTime = m_TimeSinceStart;
        decal.m_Duration = m_Duration + m_Random.Range(0.f, m_Duration * m_DurationVariation);
        decal.m_IsDrop = false;
        decal.m_Id = -1;
        m_Decals.push_back(decal);
        ++m_NumSpawnedSplashes;
    }
    ++m_DecalsVersion;
}

void BloodFXManager::SpawnBloodSplatterAuto(float intensity) {
    SpawnBloodDrops(GetNumDropsForIntensity(intensity));
    SpawnBloodSplashes(GetNumSplashesForIntensity(intensity));
}

uint32_t BloodFXManager::GetNumDropsForIntensity(float intensity) {
    // The fraction is cut off before 1 is added: 0.5 gives 5 drops, 1 gives 9, and 0 still gives
    // one.
    return static_cast<uint32_t>(intensity * 8.f) + 1;
}

uint32_t BloodFXManager::GetNumSplashesForIntensity(float intensity) {
    // Intensity 0.5 gives 2 splashes, 1 gives 4, and 0 still gives one.
    return static_cast<uint32_t>(intensity * 3.f) + 1;
}

void BloodFXManager::SetSlomoEffectNormalized(float value) {
    DebugUtils::Assert(value >= 0.f && value <= 1.f);
    // Despite its name the field holds the overlay strength. It reaches the materials in the next
    // LateUpdate with a main camera, where 1 becomes 0.8.
    m_CurrHealth = value;
}

void BloodFXManager::KillDecalById(int id) {
    std::erase_if(m_Decals, [id](const DecalInfo& decal) { return decal.m_Id == id; });
}

void BloodFXManager::DbgEmit() {
    const bool pressed = Input::GetButton("Fire1");
    if (pressed && !m_PrevDbgKeyState) SpawnBloodSplashes(3);
    m_PrevDbgKeyState = pressed;
}

void BloodFXManager::LateUpdate() {
    // The clock runs even without a camera, while ageing waits below the return. Decals that ran
    // out in the meantime are removed together once a camera is back.
    if (TimeManager* time = TimeManager::Instance()) m_TimeSinceStart += time->GetRealDeltaTime();
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;

    if (SceneObject* overlay = m_BloodOverlayMeshGOInst.Get()) {
        overlay->GetTransform().SetPosition(camera->GetTransform().Position());
        if (Renderer* renderer = overlay->GetComponent<Renderer>()) {
            const engine::Vector4 params{m_CurrHealth * kOverlayStrengthScale, m_HeartBeatFreqScale, 0.f,
                                         0.f};
            for (const std::shared_ptr<Material>& material : renderer->GetMaterials())
                if (material != nullptr) material->SetVector("_Params", params);
        }
    }
    if (m_Material != nullptr) m_Material->SetFloat("_UsrTime", m_TimeSinceStart);

    bool removed = false;
    // Walks backwards so that an erase shifts only entries already visited. The counter is chosen
    // and lowered before the erase, because the decal reference is no longer valid after it.
    for (size_t i = m_Decals.size(); i-- > 0;) {
        const DecalInfo& decal = m_Decals[i];
        if (m_TimeSinceStart - decal.m_SpawnTime <= decal.m_Duration) continue;
        uint32_t& counter = decal.m_IsDrop ? m_NumSpawnedDrops : m_NumSpawnedSplashes;
        DebugUtils::Assert(counter != 0);
        --counter;
        m_Decals.erase(m_Decals.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) ++m_DecalsVersion;

    // Both versions start at 0, so no mesh is built until the first spawn call changes one.
    if (m_DecalsVersion != m_BuffersVersion) {
        UpdateMeshBuffers();
        m_BuffersVersion = m_DecalsVersion;
    }
}

void BloodFXManager::UpdateMeshBuffers() {
    if (m_Mesh == nullptr) return;  // a second manager has no mesh
    const size_t n = m_Decals.size();
    std::vector<Vector3> vertices(4 * n + 2);
    std::vector<Vector2> uv(4 * n + 2);
    std::vector<Vector2> uv2(4 * n + 2);
    std::vector<int> triangles;
    triangles.reserve(6 * n);
    for (size_t k = 0; k < n; ++k) {
        const DecalInfo& decal = m_Decals[k];
        const float hx = decal.m_Size.x * 0.5f;
        const float hy = decal.m_Size.y * 0.5f;
        const Vector2 offsets[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        const Vector2 uvs[4] = {decal.m_UVMin,
                                {decal.m_UVMax.x, decal.m_UVMin.y},
                                decal.m_UVMax,
                                {decal.m_UVMin.x, decal.m_UVMax.y}};
        const float c = std::cos(decal.m_Rot);
        const float s = std::sin(decal.m_Rot);
        const int v = static_cast<int>(4 * k);
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 d = offsets[corner];
            // Rotates the corner about the centre, then stretches only the vertical offset by the
            // aspect ratio. On a 16:9 screen a half-size of 0.1 becomes about 0.178 of the
            // vertical range, which looks as long as 0.1 across. Scaling before the rotation would
            // skew turned splashes.
            vertices[v + corner] = {decal.m_Pos.x + c * d.x - s * d.y,
                                    decal.m_Pos.y + (s * d.x + c * d.y) * m_AspectRatio, -decal.m_SpawnTime};
            uv[v + corner] = uvs[corner];
            // Corners 0 and 1 are the lower ones, and they stay so on screen because drops are
            // spawned with rotation 0.
            uv2[v + corner] = {decal.m_Duration, decal.m_IsDrop && corner < 2 ? -1.f : 0.f};
        }
        // Two triangles share the diagonal from corner 3 to corner 1 and wind the same way, so
        // both face the same side.
        triangles.insert(triangles.end(), {v + 3, v + 1, v, v + 3, v + 2, v + 1});
    }
    // No triangle uses these two vertices, so they draw nothing; they only widen the bounds
    // computed at the end, which is why that step follows SetVertices.
    vertices[4 * n] = {-kBoundsExtent, -kBoundsExtent, -kBoundsExtent};
    vertices[4 * n + 1] = {kBoundsExtent, kBoundsExtent, kBoundsExtent};

    m_Mesh->Clear();
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetUv(std::move(uv));
    m_Mesh->SetUv2(std::move(uv2));
    m_Mesh->SetTriangles(std::move(triangles));
    m_Mesh->RecalculateBounds();
}

}  // namespace game
