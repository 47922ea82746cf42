#pragma once
// A full-screen pass that applies brightness, contrast (about mid-grey), saturation and a colour
// offset through one colour matrix, "_ColorMatrix" (the transpose of ColorMatrix(): the shader
// multiplies the colour as a row), with the shader set in the scene.

#include "game/effects/FullScreenPass.h"

namespace game {

class QVColorCorrectionEffect : public FullScreenPass {
public:
    QVColorCorrectionEffect() : FullScreenPass("QVColorCorrectionEffect") {}

    float Brightness = 1.f;
    float Contrast = 1.f;
    float Saturation = 1.f;
    float R_offs = 0.f;
    float G_offs = 0.f;
    float B_offs = 0.f;

    // O(brightness - 1) x C(contrast) x S(saturation) x O(r, g, b), acting on colour columns
    // (r, g, b, 1): O an offset, C(c) = O(0.5) x diag(c, c, c, 1) x O(-0.5), S the saturation matrix
    // of the luminance weights 0.3086, 0.6094, 0.082.
    static Matrix4x4 ColorMatrix(float brightness, float contrast, float saturation, float r, float g, float b);

protected:
    // The image copied through the material. Without a shader the image is copied unchanged and an
    // error logged.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

}  // namespace game
