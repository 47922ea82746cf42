/*
 * Lights the screen with up to four glows and any number of flash-bangs, worked out on the
 * vertices of a screen grid. InternalUpdate picks the visible glows and drops ended flashes;
 * OnRenderImage turns the picked glows into shader matrices and sums the flashes into one global
 * colour. The light is then either drawn here with the grid, or written to a small texture for a
 * following pass that adds it itself. Awake must have succeeded, or the image is only copied.
 */
#include "game/effects/QVScreenSpaceVertexGridFX.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/Physics.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

// The pass that woke last; OnDestroy clears it only if it still points to the pass being
// destroyed.
Ref<QVScreenSpaceVertexGridFX> s_instance;

constexpr const char* kLightShader = "QUORVEL/PostFX/ScreenSpaceLightFX";
constexpr const char* kGlowParams[QVScreenSpaceVertexGridFX::MAX_GLOWS] = {"_Glow0Params", "_Glow1Params",
                                                                            "_Glow2Params", "_Glow3Params"};
// Glows weaker than this are not selected.
constexpr float kMinGlowStrength = 0.001f;
// The shader's glow shape (ScreenSpaceLightFX), for the light worked out here for another pass.
constexpr float kGlowCoreWidth = 0.02f;  // radians of core per unit of radius
constexpr float kGlowHaloWidth = 0.03f;  // radians of halo per unit of radius
constexpr float kGlowHalo = 0.35f;       // the halo's strength against the core's
constexpr float kGlowMinRadius = 1e-3f;  // world units
// The visibility ray stops this far short of the glow, so the lamp that holds it does not hide it.
constexpr float kGlowRayShortfall = 0.1f;  // world units
// The plateau of a flash-bang ends at this share of its duration (the fall takes the rest).
constexpr float kFlashbangFallShare = 0.75f;

const auto s_type = ComponentType<QVScreenSpaceVertexGridFX>("QVScreenSpaceVertexGridFX")
                        .Field("m_DirFadeoutStrength", &QVScreenSpaceVertexGridFX::m_DirFadeoutStrength)
                        .Field("m_MaxVisQueryResultAge", &QVScreenSpaceVertexGridFX::m_MaxVisQueryResultAge)
                        .Field("m_FlashbangPeakTime", &QVScreenSpaceVertexGridFX::m_FlashbangPeakTime)
                        .Field("m_FlashbangDuration", &QVScreenSpaceVertexGridFX::m_FlashbangDuration)
                        .Field("m_ScreenGridXRes", &QVScreenSpaceVertexGridFX::m_ScreenGridXRes)
                        .Field("m_ScreenGridYRes", &QVScreenSpaceVertexGridFX::m_ScreenGridYRes);

}  // namespace

QVScreenSpaceVertexGridFX::QVScreenSpaceVertexGridFX() : FullScreenPass("QVScreenSpaceVertexGridFX") {
    // Set here so that the name is in place before Awake asks for the shader.
    m_ShaderName = kLightShader;
    m_Flashbangs.reserve(8);
}

QVScreenSpaceVertexGridFX* QVScreenSpaceVertexGridFX::Instance() {
    return s_instance.Get();
}

void QVScreenSpaceVertexGridFX::Awake() {
    s_instance = this;
    // Stays false when the shader or the grid fails. The pass is still reachable through
    // Instance(), but OnRenderImage then copies the image and logs an error.
    m_InitOK = false;
    if (GetShader() == nullptr) {
        Log::Error(E_LogGroup::Quill, "Unable to get ScreenSpaceLightFX shader");
        return;
    }
    if (!BuildScreenGrid(m_ScreenGridXRes, m_ScreenGridYRes)) return;
    m_InitOK = true;
}

void QVScreenSpaceVertexGridFX::OnDestroy() {
    FullScreenPass::OnDestroy();
    if (s_instance.Get() == this) s_instance = nullptr;
}

void QVScreenSpaceVertexGridFX::SpawnFlashbang(Color col, float intensity) {
    SpawnFlashbang(col, intensity, m_FlashbangDuration);
}

void QVScreenSpaceVertexGridFX::SpawnFlashbang(Color col, float intensity, float duration) {
    // The duration is fixed per flash at its start, while the peak time is read from
    // m_FlashbangPeakTime at each draw, so changing that field reshapes flashes already running.
    m_Flashbangs.push_back({col, Time::CurrentTime(), intensity, duration});
}

void QVScreenSpaceVertexGridFX::InternalUpdate() {
    SelectActiveGlows();
    // Also here, not only while drawing: the manager then switches the pass off the frame the last
    // flash-bang ends, with or without a renderer.
    RemoveEndedFlashbangs(Time::CurrentTime());
}

void QVScreenSpaceVertexGridFX::RemoveEndedFlashbangs(float now) {
    // A flash whose age equals its duration is kept for now, at strength 0.
    std::erase_if(m_Flashbangs, [now](const S_Flashbang& flash) { return now - flash.m_StartTime > flash.m_Duration; });
}

// Strength is a cone factor times a distance factor. The cone factor rises from 0 at the cone's
// edge to 1 on its axis; the distance factor falls as 1 - q². For a 120 degree cone the edge is at
// cos 60° = 0.5, so a facing of 0.75 gives 0.5; at half of m_MaxVisDist the distance factor is
// 0.75, and the result 0.375. A maximum distance of 0 or less gives 0.
float QVScreenSpaceVertexGridFX::GlowStrength(const ScreenSpaceGlowEmitter& emitter, Vector3 cameraPos) {
    const Vector3 d = cameraPos - emitter.GetTransform().Position();
    const float distance = d.Magnitude();
    const Vector3 toCamera = distance > 0.f ? d / distance : Vector3::Zero();
    const float facing = Mathf::Clamp01(Vector3::Dot(toCamera, emitter.GetTransform().Forward()));
    const float cone = RemapValue(facing, std::cos(0.5f * emitter.m_ConeAngle * Mathf::Deg2Rad), 1.f, 0.f, 1.f);
    const float q = emitter.m_MaxVisDist > 0.f ? Mathf::Clamp01(distance / emitter.m_MaxVisDist) : 1.f;
    return cone * (1.f - q * q);
}

// Answers from the cache while the emitter's last ray is no older than m_MaxVisQueryResultAge, so
// a glow can stay shown or hidden that long after the scene changes.
bool QVScreenSpaceVertexGridFX::IsBlocked(const ScreenSpaceGlowEmitter& emitter, Vector3 cameraPos, float now) {
    S_CacheRec* record = m_GlowsVisCache.find(emitter.m_InstanceID);
    if (record != nullptr && now - record->m_QueryTime <= m_MaxVisQueryResultAge) return record->m_IsBlocked;
    // The ray runs from the camera to just short of the glow: anything between hides it.
    const Vector3 toGlow = emitter.GetTransform().Position() - cameraPos;
    const float length = toGlow.Magnitude() - kGlowRayShortfall;
    // The length test comes first: with the camera within the shortfall of the glow nothing counts
    // as blocking, and the division by a zero distance is never reached.
    const bool blocked =
        length > 0.f && engine::Physics::Raycast(cameraPos, toGlow / toGlow.Magnitude(), length, emitter.m_ColLayerMask);
    if (record != nullptr) {
        *record = {blocked, now};  // refreshed in place: a steady frame allocates nothing
    } else {
        m_GlowsVisCache.add(emitter.m_InstanceID, {blocked, now});
    }
    return blocked;
}

// Gives the last stored answer whatever its age, or null if the emitter has not been tested yet;
// it casts no ray.
const QVScreenSpaceVertexGridFX::S_CacheRec* QVScreenSpaceVertexGridFX::CachedVisibility(int instanceId) {
    return m_GlowsVisCache.find(instanceId);
}

void QVScreenSpaceVertexGridFX::SelectActiveGlows() {
    // Reset before the camera check, so that without a main camera no glow from an earlier frame
    // is drawn.
    m_NumActiveGlows = 0;
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const Vector3 c = camera->GetTransform().Position();
    const float now = Time::CurrentTime();
    for (const Ref<ScreenSpaceGlowEmitter>& ref : ScreenSpaceGlowEmitter::Instances()) {
        const ScreenSpaceGlowEmitter* emitter = ref.Get();
        if (emitter == nullptr) continue;
        const Vector3 g = emitter->GetTransform().Position();
        // The tests run from cheap to costly: distance, then viewport, then the ray and the
        // strength.
        if ((c - g).Magnitude() > emitter->m_MaxVisDist) continue;
        const Vector3 v = camera->WorldToViewportPoint(g);
        if (v.x < 0.f || v.x > 1.f || v.y < 0.f || v.y > 1.f || v.z < 0.f) continue;
        // Slots go to the first four emitters that pass, in the order of Instances(), not to the
        // strongest. Stopping before IsBlocked saves the ray for a glow that could not be stored.
        if (m_NumActiveGlows >= MAX_GLOWS) break;
        if (IsBlocked(*emitter, c, now)) continue;
        if (GlowStrength(*emitter, c) > kMinGlowStrength) m_ActiveGlows[static_cast<size_t>(m_NumActiveGlows++)] = ref;
    }
    // Unused slots are emptied so that they do not keep pointing at glows picked earlier.
    for (int i = m_NumActiveGlows; i < MAX_GLOWS; ++i) m_ActiveGlows[static_cast<size_t>(i)] = nullptr;
}

// The lower of a rising and a falling line, clamped to 0..1. The fall takes the last three
// quarters of the duration: with tPeak 0.1 and tDuration 2 the value is 0.5 at t = 0.05, 1 from
// 0.1 to 0.5, 0.5 at 1.25 and 0 at 2. If tPeak is later than a quarter of the duration, the fall
// cuts in before 1 is reached. A tPeak of 0 or less starts at full strength.
float QVScreenSpaceVertexGridFX::FlashBangFunc(float t, float tPeak, float tDuration) {
    const float rise = tPeak > 0.f ? t / tPeak : 1.f;
    const float fall = tDuration > 0.f ? (tDuration - t) / (kFlashbangFallShare * tDuration) : 0.f;
    return Mathf::Clamp01(std::min(rise, fall));
}

float QVScreenSpaceVertexGridFX::RemapValue(float v, float a, float b, float p0, float p1) {
    // An empty range has no slope to divide by, so it yields p1 whatever v is.
    if (a == b) return p1;
    // v is clamped to a..b first, which needs a < b; the result then stays between p0 and p1.
    return p0 + (p1 - p0) * (std::min(std::max(v, a), b) - a) / (b - a);
}

// Rises from 0 to its peak of 1 at x = 1 / k, then decays: with k = 2 it is 1 at x = 0.5 and about
// 0.74 at x = 1. Negative products clamp to 0.
float QVScreenSpaceVertexGridFX::Impulse(float k, float x) {
    const float h = k * x;
    return Mathf::Clamp01(h * std::exp(1.f - h));
}

void QVScreenSpaceVertexGridFX::DbgSpawnFlashbang() {
    const bool pressed = Input::GetButton("Fire1");
    // Fires only on the change from released to pressed, so holding the button spawns one flash.
    if (pressed && !m_PrevDbgBtnState) SpawnFlashbang(Color(1.f, 1.f, 1.f, 1.f), 1.f);
    m_PrevDbgBtnState = pressed;
}

bool QVScreenSpaceVertexGridFX::TakesHandedGrade() {
    // These conditions mirror the ones under which OnRenderImage draws. Its fallback copy does not
    // apply a handed grade, so the two must be kept in step.
    return m_InitOK && Camera::Main() != nullptr && GetMaterial() != nullptr;
}

void QVScreenSpaceVertexGridFX::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Camera* camera = Camera::Main();
    Material* material = m_InitOK ? GetMaterial() : nullptr;
    if (material == nullptr || camera == nullptr) {
        Graphics::Blit(source, destination);
        Log::Error(E_LogGroup::Quill, "Screen space vertex grid FX not initialized correctly");
        return;
    }
    // The camera's forward axis (the direction it looks along).
    const Vector3 camDir = camera->GetTransform().Forward();
    const Vector3 camPos = camera->GetTransform().Position();
    std::array<Matrix4x4, MAX_GLOWS> glows;
    glows.fill(Matrix4x4::Zero());
    // All four slots are cleared first, since the material keeps its values between draws and a
    // glow no longer picked would go on shining.
    for (const char* name : kGlowParams) material->SetMatrix(name, Matrix4x4::Zero());
    m_GlowsIntensityMask = Vector4(0.f, 0.f, 0.f, 0.f);
    for (int i = 0; i < m_NumActiveGlows; ++i) {
        if (i >= MAX_GLOWS) throw std::out_of_range("QVScreenSpaceVertexGridFX: glow index above 3");
        const ScreenSpaceGlowEmitter* glow = m_ActiveGlows[static_cast<size_t>(i)].Get();
        // An emitter may be gone since it was picked; its slot then keeps the zero matrix and zero
        // mask.
        if (glow == nullptr) continue;
        const Vector3 g = glow->GetTransform().Position();
        const Vector3 w = glow->GetTransform().Forward();
        // Compares the glow's axis with the camera's view direction, not with its position as
        // GlowStrength does. The power sharpens the fade: facing 0.5 with m_DirFadeoutStrength 2
        // leaves a quarter of the colour.
        const float facing = Mathf::Clamp01(Vector3::Dot(-camDir, w));
        const Color color = glow->m_Color * glow->m_Intensity * std::pow(facing, m_DirFadeoutStrength);
        // Worked out again from the camera's present position, as it may have moved since the glow
        // was picked.
        m_GlowsIntensityMask[i] = GlowStrength(*glow, camPos);
        Matrix4x4 params = Matrix4x4::Zero();
        params.SetRow(0, Vector4(g.x, g.y, g.z, glow->m_Radius));
        params.SetRow(1, Vector4(color.r, color.g, color.b, color.a));
        params.SetRow(2, Vector4(w.x, w.y, w.z, 0.f));
        material->SetMatrix(kGlowParams[i], params);
        glows[static_cast<size_t>(i)] = params;
    }
    // Flash-bangs: each goes once its age passes its own duration.
    const float now = Time::CurrentTime();
    Vector3 sum = Vector3::Zero();
    // Must precede the sum, so that no flash past its duration is counted.
    RemoveEndedFlashbangs(now);
    for (const S_Flashbang& flash : m_Flashbangs) {
        const float age = now - flash.m_StartTime;
        const float strength = flash.m_Intensity * FlashBangFunc(age, m_FlashbangPeakTime, flash.m_Duration);
        // Overlapping flashes add up, and the sum is not clamped.
        sum += Vector3(flash.m_Color.r, flash.m_Color.g, flash.m_Color.b) * strength;
    }
    // Takes clip space back to world space, which gives each grid vertex its view ray.
    const Matrix4x4 unproject = (camera->ProjectionMatrix() * camera->WorldToCameraMatrix()).Inverse();
    material->SetMatrix("_UnprojectTM", unproject);
    material->SetVector("_GlowsIntensityMask", m_GlowsIntensityMask);
    // This renderer keeps images bottom row first: never upside down.
    material->SetVector("_GlobalColor", Vector4(sum.x, sum.y, sum.z, 0.f));
    // Cells of the grid the light is worked out on, for a pass that adds this light itself.
    material->SetVector("_LightGridCells", Vector4(static_cast<float>(m_ScreenGridXRes - 1),
                                                   static_cast<float>(m_ScreenGridYRes - 1), 0.f, 0.f));

    // A wave pass next adds this light in its own draw, read from the vertices' values.
    if (HandLightOn(*material)) {
        // Filled only once the light has been taken, so the per-vertex work on the processor is
        // spared when this pass draws for itself. Nothing is written to the destination on this
        // path.
        FillLightGrid(*material, glows, unproject, sum);
        return;
    }
    // Has to come before the draw, which uses the material's values as they stand then.
    ApplyHandedGrade(*material);

    RenderTexture* const previous = RenderTexture::Active();
    Graphics::SetRenderTarget(destination);
    DrawScreenGrid(source);
    Graphics::SetRenderTarget(previous);
}

namespace {

// The shader's glow (see ScreenSpaceLightFX): `params` rows (position, radius), (colour), ...
Vector3 GlowLight(const Matrix4x4& params, float strength, Vector3 origin, Vector3 ray) {
    // Also covers empty slots, whose mask is 0.
    if (strength <= 0.f) return Vector3::Zero();
    const Vector4 place = params.GetRow(0);
    const Vector3 toGlow = Vector3(place.x, place.y, place.z) - origin;
    const float along = Vector3::Dot(toGlow, ray);
    // The glow lies behind the ray's origin or level with it; the division below needs a positive
    // distance.
    if (along <= 0.f) return Vector3::Zero();
    // Distance off the ray over distance along it: the tangent of the angle to the glow, close to
    // radians when small. It holds only for a ray of unit length.
    const float off = (toGlow - ray * along).Magnitude() / along;
    const float radius = std::max(place.w, kGlowMinRadius);
    const float coreOff = off / (radius * kGlowCoreWidth);
    const float haloOff = off / (radius * kGlowHaloWidth);
    // A narrow Gaussian core plus a wide, slowly fading halo. At radius 1 and off = 0.02 the core
    // gives 0.368 and the halo 0.35 / 1.444 = 0.242, together 0.61 of the strength; dead centre
    // gives 1.35.
    const float core = std::exp(-coreOff * coreOff);
    const float halo = kGlowHalo / (1.f + haloOff * haloOff);
    const Vector4 color = params.GetRow(1);
    return Vector3(color.x, color.y, color.z) * (strength * (core + halo));
}

Vector3 WorldAt(const Matrix4x4& unproject, float x, float y, float z) {
    const Vector4 p = unproject * Vector4(x, y, z, 1.f);
    // The perspective divide; without it the point would be scaled by w.
    return Vector3(p.x, p.y, p.z) / p.w;
}

}  // namespace

void QVScreenSpaceVertexGridFX::FillLightGrid(Material& material, const std::array<Matrix4x4, MAX_GLOWS>& glows,
                                              const Matrix4x4& unproject, Vector3 global) {
    const int xRes = m_ScreenGridXRes, yRes = m_ScreenGridYRes;
    // The texture is kept between frames and made anew only when the grid's resolution changes. It
    // holds one texel per grid vertex.
    if (m_LightGridTex == nullptr || m_LightGridTex->Width() != xRes || m_LightGridTex->Height() != yRes) {
        m_LightGridTex = engine::Texture2D::Create(xRes, yRes);
        m_LightGridTex->SetName("light grid");
        // Point reads return a vertex's own value, unblended with its neighbours.
        m_LightGridTex->SetFilterMode(engine::FilterMode::Point);
        m_LightGridTex->SetWrapMode(engine::TextureWrapMode::Clamp);
    }
    // Vertices spread evenly from -1 to 1 with both ends included: with 5 columns i = 0, 2, 4 land
    // at -1, 0, 1. Both resolutions must be at least 2, or the division is by zero.
    for (int j = 0; j < yRes; ++j) {
        for (int i = 0; i < xRes; ++i) {
            // The grid's vertex (i, j), as the mesh places it, in clip space.
            const float x = static_cast<float>(i) / static_cast<float>(xRes - 1) * 2.f - 1.f;
            const float y = static_cast<float>(j) / static_cast<float>(yRes - 1) * 2.f - 1.f;
            // The ray starts on the near plane (z = -1) and points to the same spot on the far
            // plane (z = 1).
            const Vector3 nearPoint = WorldAt(unproject, x, y, -1.f);
            const Vector3 ray = (WorldAt(unproject, x, y, 1.f) - nearPoint).Normalized();
            // The flash-bang colour reaches every vertex alike; glows are added on top.
            Vector3 light = global;
            for (int g = 0; g < MAX_GLOWS; ++g)
                light += GlowLight(glows[static_cast<size_t>(g)], m_GlowsIntensityMask[g], nearPoint, ray);
            m_LightGridTex->SetPixel(i, j, Color(light.x, light.y, light.z, 1.f));
        }
    }
    // Called once after all texels are set, so the whole grid is uploaded together.
    m_LightGridTex->Apply();
    material.SetTexture("_LightGridTex", m_LightGridTex);
}

}  // namespace game
