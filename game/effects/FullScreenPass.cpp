/*
 * Keeps a pass's shader, material, camera hook and grid mesh in step with its enabled state, and
 * lets one pass leave its colour work to the pass after it. Enabling hooks OnRenderImage on the
 * camera; the material is made only when GetMaterial is first asked for it. The hand-over goes
 * through a single file-wide slot: HandGradeOn or HandLightOn fills it while one pass runs, and
 * the receiver empties it in ApplyHandedGrade. One slot is enough because the passes of a chain
 * run one after another.
 */
#include "game/effects/FullScreenPass.h"

#include <cassert>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

// What the running pass handed to the next one (one camera's chain runs at a time).
struct HandedGrade {
    const FullScreenPass* to = nullptr;
    int frame = -1;
    bool graded = false;
    Matrix4x4 grade = Matrix4x4::Identity();
    const Material* light = nullptr;  // the light pass's material, its values set for this frame
};
HandedGrade s_handedGrade;
bool s_handOver = true;

// The light pass's values that the pass taking its light needs.
constexpr const char* kLightMatrices[] = {"_Glow0Params", "_Glow1Params", "_Glow2Params", "_Glow3Params",
                                          "_UnprojectTM"};
constexpr const char* kLightVectors[] = {"_GlowsIntensityMask", "_GlobalColor", "_LightGridCells"};
// The light worked out at the light grid's vertices, read by the pass taking the light.
constexpr const char* kLightTextures[] = {"_LightGridTex"};
// The shader variant of a pass that adds handed light.
constexpr const char* kLightKeyword = "SOURCE_LIT";

// The frame number is compared too, so that a slot its receiver did not empty counts for nothing
// in a later frame. `to` is only compared here, not followed.
bool HandedToThisFrame(const FullScreenPass* pass) {
    return s_handedGrade.to == pass && s_handedGrade.frame == Time::FrameCount();
}

}  // namespace

// The lookup is keyed on the name and not on the result, so a missing shader is searched for once
// instead of every frame. A changed m_ShaderName also drops the material made from the old shader.
const std::shared_ptr<Shader>& FullScreenPass::GetShader() {
    if (m_ShaderLookedUp != m_ShaderName) {
        m_ShaderLookedUp = m_ShaderName;
        m_Shader = m_ShaderName.empty() ? nullptr : Shader::Find(m_ShaderName);
        m_Material.reset();
    }
    return m_Shader;
}

Material* FullScreenPass::GetMaterial() {
    if (m_Material == nullptr && GetShader() != nullptr) {
        m_Material = Material::Create(m_Shader);
        m_Material->SetName(m_PassName + " (hidden)");
    } else if (m_Material != nullptr && m_Material->GetShader() != GetShader()) {
        // The material was made from another shader. The second call finds no material and takes
        // the first branch, so the recursion goes one level deep.
        m_Material.reset();
        return GetMaterial();
    }
    return m_Material.get();
}

bool FullScreenPass::IsSupported() {
    const std::shared_ptr<Shader>& shader = GetShader();
    return engine::DeviceProfile::Current().supportsImageEffects && shader != nullptr && shader->IsSupported();
}

void FullScreenPass::Start() {
    if (!IsSupported()) SetEnabled(false);
}

void FullScreenPass::OnEnable() {
    Hook();
}

// A pass enabled again gets a new material from GetMaterial, so values set on the old one have to
// be set again.
void FullScreenPass::OnDisable() {
    Unhook();
    m_Material.reset();
}

void FullScreenPass::OnDestroy() {
    Unhook();
    // The grid's holder is an object of its own and would outlive the pass if it were not
    // destroyed here.
    if (SceneObject* holder = m_GameObj.Get()) engine::Destroy(*holder);
}

void FullScreenPass::Hook() {
    // A second hook would overwrite the first one's token, and with it the means to remove that
    // callback.
    if (IsHooked()) return;
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        if (!m_ToldNoCamera)
            Log::Error(E_LogGroup::Quill, m_PassName + "::OnEnable() ... '" + FullName() +
                                              "' has no camera on its object; the pass draws nothing");
        m_ToldNoCamera = true;
        return;
    }
    m_HookCamera = camera;
    // The callback holds a bare `this`, so it must be off the camera before the pass goes;
    // OnDisable and OnDestroy both unhook for that reason.
    m_Hook = camera->AddImageEffect(
        [this](RenderTexture* source, RenderTexture* destination) { OnRenderImage(source, destination); }, this);
    if (m_DrawsOverImage) camera->SetImageEffectDrawsOver(m_Hook, true);
}

void FullScreenPass::SetDrawsOverImage(bool on) {
    m_DrawsOverImage = on;
    if (Camera* camera = m_HookCamera.Get(); camera != nullptr && IsHooked()) camera->SetImageEffectDrawsOver(m_Hook, on);
}

void FullScreenPass::Unhook() {
    if (!IsHooked()) return;
    // The camera may be gone before the pass. The token is cleared either way, so IsHooked turns
    // false and a later Hook can work.
    if (Camera* camera = m_HookCamera.Get()) camera->RemoveImageEffect(m_Hook);
    m_Hook = EventToken{};
    m_HookCamera = nullptr;
}

std::shared_ptr<Mesh> FullScreenPass::MakeScreenGridMesh(int xRes, int yRes) {
    assert(xRes > 1 && yRes > 1 && "a screen grid needs at least 2 x 2 vertices");
    // Where asserts are compiled out, this keeps x - 1 and y - 1 above zero for the divisions
    // below.
    const int x = std::max(2, xRes), y = std::max(2, yRes);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    vertices.reserve(static_cast<size_t>(x * y));
    uv.reserve(static_cast<size_t>(x * y));
    for (int j = 0; j < y; ++j) {
        for (int i = 0; i < x; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(x - 1);
            const float v = static_cast<float>(j) / static_cast<float>(y - 1);
            vertices.emplace_back(u, v, 0.f);
            uv.emplace_back(u, v);
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(6 * (x - 1) * (y - 1)));
    for (int j = 0; j < y - 1; ++j) {
        for (int i = 0; i < x - 1; ++i) {
            // With x = 3, cell i = 1 of row 0 has a = 1 and b = 4, giving (4, 2, 1) and (4, 5, 2).
            // Both triangles wind the same way.
            const int a = i + j * x, b = i + (j + 1) * x;
            triangles.insert(triangles.end(), {b, a + 1, a, b, b + 1, a + 1});
        }
    }
    std::shared_ptr<Mesh> mesh = Mesh::Create("screenspace grid");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The sizes are tested before anything is created, so a refusal leaves no holder behind. Call it
// once per pass: m_GameObj is the one handle OnDestroy has on the holder.
bool FullScreenPass::BuildScreenGrid(int xRes, int yRes) {
    if (xRes < 2 || yRes < 2) {
        Log::Error(E_LogGroup::Quill, m_PassName + "::BuildScreenGrid() ... '" + FullName() + "' asks for a grid of " +
                                          std::to_string(xRes) + " x " + std::to_string(yRes) +
                                          " vertices; each side needs at least 2; the pass stays uninitialised");
        return false;
    }
    SceneObject& holder = SceneObject::Create(m_PassName + " grid");
    m_GameObj = &holder;
    MeshFilter& filter = holder.AddComponent<MeshFilter>();
    MeshRenderer& renderer = holder.AddComponent<MeshRenderer>();
    m_MeshFilter = &filter;
    m_MeshRenderer = &renderer;
    m_Mesh = MakeScreenGridMesh(xRes, yRes);
    filter.SetSharedMesh(m_Mesh);
    // GetMaterial returns a bare pointer; shared_from_this makes the renderer a co-owner.
    if (Material* material = GetMaterial()) renderer.SetSharedMaterials({material->shared_from_this()});
    renderer.SetEnabled(true);
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(false);
    holder.SetActive(false);
    return true;
}

void FullScreenPass::DrawScreenGrid(RenderTexture* source) {
    Material* material = GetMaterial();
    if (material == nullptr || m_Mesh == nullptr) return;
    material->SetMainTexture(Borrowed(source));
    if (!material->SetPass(0)) {
        Log::Error(E_LogGroup::Quill, "Unable to set material pass");
    } else {
        Graphics::DrawMeshNow(*m_Mesh, Matrix4x4::Identity(), *material, 0);
    }
    // Cleared after a failed SetPass too, since a borrowed pointer left here could outlive its
    // texture.
    material->SetMainTexture(nullptr);
}

void FullScreenPass::SetHandOver(bool on) { s_handOver = on; }

bool FullScreenPass::HandOver() { return s_handOver; }

bool FullScreenPass::HandGradeOn(const Matrix4x4& transposedGrade) {
    engine::RenderSystem* system = engine::RenderSystem::Current();
    if (system == nullptr || !s_handOver) return false;
    // The cast gives null both when no effect follows and when the next owner is not a
    // FullScreenPass; the caller then draws for itself.
    auto* next = dynamic_cast<FullScreenPass*>(system->NextImageEffectOwner());
    if (next == nullptr || next == this || !next->TakesHandedGrade()) return false;
    s_handedGrade = {next, Time::FrameCount(), true, transposedGrade, nullptr};
    system->PassImageOn();
    return true;
}

bool FullScreenPass::HandLightOn(const Material& light) {
    engine::RenderSystem* system = engine::RenderSystem::Current();
    if (system == nullptr || !s_handOver) return false;
    auto* next = dynamic_cast<FullScreenPass*>(system->NextImageEffectOwner());
    if (next == nullptr || next == this || !next->TakesHandedLight()) return false;
    // Read before the slot is refilled. A grade this pass received but has not drawn must travel
    // on with the light. If the next pass cannot take it, the slot stays as it was and the caller
    // can still apply the grade in its own draw.
    const bool graded = HandedToThisFrame(this) && s_handedGrade.graded;
    if (graded && !next->TakesHandedGrade()) return false;
    // `light` is kept as a bare pointer, so the material must live, with its values unchanged,
    // until the receiver has copied them.
    s_handedGrade = {next, Time::FrameCount(), graded, graded ? s_handedGrade.grade : Matrix4x4::Identity(), &light};
    system->PassImageOn();
    return true;
}

void FullScreenPass::ApplyHandedGrade(Material& material) {
    const bool handed = HandedToThisFrame(this);
    const bool graded = handed && s_handedGrade.graded;
    // Written with or without a hand-over: the material lasts across frames and would otherwise
    // keep an earlier 1.
    material.SetFloat("_SourceGraded", graded ? 1.f : 0.f);
    if (graded) material.SetMatrix("_SourceGrade", s_handedGrade.grade);
    if (TakesHandedLight()) {
        const Material* light = handed ? s_handedGrade.light : nullptr;
        material.SetFloat("_SourceLit", light != nullptr ? 1.f : 0.f);
        // The shader reads the handed light only in its variant for it: without, no pixel pays.
        if (light == nullptr) {
            material.DisableKeyword(kLightKeyword);
        } else {
            material.EnableKeyword(kLightKeyword);
            for (const char* name : kLightMatrices) material.SetMatrix(name, light->GetMatrix(name));
            for (const char* name : kLightVectors) material.SetVector(name, light->GetVector(name));
            for (const char* name : kLightTextures) material.SetTexture(name, light->GetTexture(name));
        }
    }
    // A second call in the same frame finds nothing handed over; a leftover from an older frame is
    // cleared as well.
    if (s_handedGrade.to == this) s_handedGrade.to = nullptr;
}

std::shared_ptr<Texture> FullScreenPass::Borrowed(RenderTexture* texture) {
    // The aliasing constructor with an empty owner gives a non-null pointer without a reference
    // count, so dropping the last copy deletes nothing.
    return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), texture);
}

}  // namespace game
