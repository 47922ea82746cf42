/*
 * Grades the rendered image by folding six settings into one 4x4 colour matrix. For each image the
 * matrix is built from the fields, transposed for the shader and stored on the material. It is
 * then either handed to the next pass, in which case nothing is drawn here, or applied in this
 * pass's own blit.
 */
#include "game/effects/QVColorCorrectionEffect.h"

#include "game/foundation/Log.h"

namespace game {
namespace {

// Luminance weights of red, green and blue.
constexpr float kLumR = 0.3086f, kLumG = 0.6094f, kLumB = 0.082f;

const auto s_type = FullScreenPass::WithShaderField(ComponentType<QVColorCorrectionEffect>("QVColorCorrectionEffect"))
                        .Field("Brightness", &QVColorCorrectionEffect::Brightness)
                        .Field("Contrast", &QVColorCorrectionEffect::Contrast)
                        .Field("Saturation", &QVColorCorrectionEffect::Saturation)
                        .Field("R_offs", &QVColorCorrectionEffect::R_offs)
                        .Field("G_offs", &QVColorCorrectionEffect::G_offs)
                        .Field("B_offs", &QVColorCorrectionEffect::B_offs);

Matrix4x4 Offset(float r, float g, float b) {
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetRow(0, Vector4(1.f, 0.f, 0.f, r));
    m.SetRow(1, Vector4(0.f, 1.f, 0.f, g));
    m.SetRow(2, Vector4(0.f, 0.f, 1.f, b));
    return m;
}

Matrix4x4 Scale(float c) {
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetRow(0, Vector4(c, 0.f, 0.f, 0.f));
    m.SetRow(1, Vector4(0.f, c, 0.f, 0.f));
    m.SetRow(2, Vector4(0.f, 0.f, c, 0.f));
    return m;
}

// Each row mixes the pixel's luminance (share t) with its own channel (share s). The weights add
// up to 1, so each row does too and greys pass unchanged: s = 0.5 gives row 0 as (0.6543, 0.3047,
// 0.041). s = 0 leaves only the luminance, s = 1 is the identity.
Matrix4x4 Saturate(float s) {
    const float t = 1.f - s;
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetRow(0, Vector4(kLumR * t + s, kLumG * t, kLumB * t, 0.f));
    m.SetRow(1, Vector4(kLumR * t, kLumG * t + s, kLumB * t, 0.f));
    m.SetRow(2, Vector4(kLumR * t, kLumG * t, kLumB * t + s, 0.f));
    return m;
}

}  // namespace

Matrix4x4 QVColorCorrectionEffect::ColorMatrix(float brightness, float contrast, float saturation, float r, float g,
                                               float b) {
    // Brightness is added, not multiplied: 1 is neutral and 1.2 lifts each channel by 0.2.
    const float lift = brightness - 1.f;
    const Matrix4x4 contrastMatrix = Offset(0.5f, 0.5f, 0.5f) * Scale(contrast) * Offset(-0.5f, -0.5f, -0.5f);
    // The rightmost factor acts first: colour offset, saturation, contrast, then the lift, which
    // contrast therefore does not scale. With contrast 2 and brightness 1.2 a grey of 0.6 becomes
    // 0.7, then 0.9.
    return Offset(lift, lift, lift) * contrastMatrix * Saturate(saturation) * Offset(r, g, b);
}

void QVColorCorrectionEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* material = GetMaterial();
    if (material == nullptr) {
        Log::Error(E_LogGroup::Quill, "QVColorCorrectionEffect::OnRenderImage() ... '" + FullName() +
                                          "' has no shader; the image is copied unchanged");
        Graphics::Blit(source, destination);
        return;
    }
    const Matrix4x4 grade = ColorMatrix(Brightness, Contrast, Saturation, R_offs, G_offs, B_offs).Transpose();
    material->SetMatrix("_ColorMatrix", grade);
    // The next pass reads the image anyway: it grades what it reads, in its own draw.
    if (HandGradeOn(grade)) return;
    Graphics::Blit(source, destination, material);
}

}  // namespace game
