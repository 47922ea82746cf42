#pragma once
// A full-screen pass that adds a colour bias to the image: "_ColorBias" = (R_offs, G_offs, B_offs, 0)
// through the shader set in the scene. It turns itself off on devices of the lowest grade.

#include "game/effects/FullScreenPass.h"

namespace game {

class QVColorCorrectionEffectSimple : public FullScreenPass {
public:
    QVColorCorrectionEffectSimple() : FullScreenPass("QVColorCorrectionEffectSimple") {}

    float R_offs = 0.f;
    float G_offs = 0.f;
    float B_offs = 0.f;

    // Disables the pass while the device grade is Low.
    void Update() override;

protected:
    // The image copied through the material. Without a shader the image is copied unchanged and an
    // error logged.
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

}  // namespace game
