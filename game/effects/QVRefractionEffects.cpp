#include "game/effects/QVRefractionEffects.h"

#include "game/effects/ScreenDrops.h"
#include "game/effects/WaterDroplets.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

Ref<QVRefractionEffects> s_Instance;

const auto s_type =
    FullScreenPass::WithShaderField(ComponentType<QVRefractionEffects>("QVRefractionEffects"))
        .Field("m_WaterScreenRefractionMat", &QVRefractionEffects::m_WaterScreenRefractionMat)
        .Field("m_WaterDropSizeMin", &QVRefractionEffects::m_WaterDropSizeMin)
        .Field("m_WaterDropSizeMax", &QVRefractionEffects::m_WaterDropSizeMax)
        .Field("m_ScreenGridXRes", &QVRefractionEffects::m_ScreenGridXRes)
        .Field("m_ScreenGridYRes", &QVRefractionEffects::m_ScreenGridYRes)
        .Field("m_ScreenDropsSimMeshFilter", &QVRefractionEffects::m_ScreenDropsSimMeshFilter);

}  // namespace

QVRefractionEffects* QVRefractionEffects::Instance() { return s_Instance.Get(); }

void QVRefractionEffects::Awake() {
    DebugUtils::Assert(s_Instance.IsNull());
    s_Instance = this;
    BuildScreenGrid(m_ScreenGridXRes, m_ScreenGridYRes);
    if (SceneObject* grid = m_GameObj.Get()) grid->SetActive(false);
    // The material is this pass's own: the drops' colour changes with gobs.
    if (m_WaterScreenRefractionMat) m_WaterScreenRefractionMat = Material::CreateCopy(*m_WaterScreenRefractionMat);
    if (MeshFilter* own = GetComponent<MeshFilter>()) m_ScreenDropsSimMeshFilter = own;
    m_WaterDroplets = GetComponent<WaterDroplets>();
    m_InitOK = true;
}

void QVRefractionEffects::OnDestroy() {
    FullScreenPass::OnDestroy();
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void QVRefractionEffects::AddWaterDropsToScreen(int num) {
    if (WaterDroplets* sim = m_WaterDroplets.Get()) {
        for (int i = 0; i < num; ++i) {
            const Vector2 at(Random::Range(0.f, 1.f), Random::Range(0.f, 1.f));
            sim->AddDroplet(at, Random::Range(m_WaterDropSizeMin, m_WaterDropSizeMax));
        }
    }
    // The simulation holds nothing, so the drops a player sees are the screen's own.
    if (ScreenDrops* drops = ScreenDrops::Instance(); drops != nullptr && num > 0)
        drops->SpawnDrops(static_cast<uint32_t>(num));
}

void QVRefractionEffects::SetDropletsColor(Color col) {
    if (m_WaterScreenRefractionMat) m_WaterScreenRefractionMat->SetColor("_Color", col);
}

void QVRefractionEffects::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* material = m_WaterScreenRefractionMat.get();
    // The drops cover part of the screen only: the image goes first, the drops over it.
    Graphics::Blit(source, destination);
    if (!m_InitOK || material == nullptr) return;
    RenderTexture* const previous = RenderTexture::Active();
    Graphics::SetRenderTarget(destination);
    material->SetMainTexture(Borrowed(source));
    material->SetFloat("_UsrTime", Time::CurrentTime());
    const MeshFilter* holder = m_ScreenDropsSimMeshFilter.Get();
    const std::shared_ptr<Mesh> mesh = holder != nullptr ? holder->GetSharedMesh() : nullptr;
    if (mesh != nullptr && material->SetPass(0)) {
        Graphics::DrawMeshNow(*mesh, Matrix4x4::Identity(), *material, 0);
    } else {
        Log::Error(E_LogGroup::Quill, "Unable to set material pass");
    }
    material->SetMainTexture(nullptr);
    Graphics::SetRenderTarget(previous);
}

}  // namespace game
