/*
 * Adds a constant colour bias to the image in one blit, a cheaper relative of the matrix grade
 * with no hand-over to a following pass. The bias is read from the fields for each image, so
 * changes to them show in the next one.
 */
#include "game/effects/QVColorCorrectionEffectSimple.h"

#include "game/foundation/DeviceInfo.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = FullScreenPass::WithShaderField(ComponentType<QVColorCorrectionEffectSimple>("QVColorCorrectionEffectSimple"))
                        .Field("R_offs", &QVColorCorrectionEffectSimple::R_offs)
                        .Field("G_offs", &QVColorCorrectionEffectSimple::G_offs)
                        .Field("B_offs", &QVColorCorrectionEffectSimple::B_offs);

}  // namespace

void QVColorCorrectionEffectSimple::Update() {
    // The grade is asked on each update, so a pass enabled again on a Low device is switched off
    // again; nothing here turns it back on.
    if (DeviceInfo::PerformanceGrade() == DeviceInfo::Performance::Low) SetEnabled(false);
}

void QVColorCorrectionEffectSimple::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* material = GetMaterial();
    if (material == nullptr) {
        Log::Error(E_LogGroup::Quill, "QVColorCorrectionEffectSimple::OnRenderImage() ... '" + FullName() +
                                          "' has no shader; the image is copied unchanged");
        Graphics::Blit(source, destination);
        return;
    }
    material->SetVector("_ColorBias", Vector4(R_offs, G_offs, B_offs, 0.f));
    Graphics::Blit(source, destination, material);
}

}  // namespace game
