#pragma once
// Immediate drawing through the running RenderSystem's backend: copying images through materials
// (the post-processing passes) and drawing a mesh at once. Without a render system the calls only
// move RenderTexture::Active().

#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;

class Graphics {
public:
    // Draws `source` into `destination` (null: the screen) through `material`'s pass (-1: every
    // pass; null material: a plain copy). Leaves `destination` active.
    static void Blit(RenderTexture* source, RenderTexture* destination, const Material* material = nullptr, int pass = -1);
    // A plain copy of the pixels x .. x + width - 1, y .. y + height - 1 ((0, 0) lower left) of
    // `source` (null: the screen) to the same place of `destination` (the same size); the rest of
    // it keeps what it holds. Nothing for an empty rectangle. Leaves `destination` active.
    static void CopyPart(RenderTexture* source, RenderTexture* destination, int x, int y, int width, int height);
    // Draws one submesh into the active target now.
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass = -1,
                            int submesh = 0);
    // With the pass chosen by Material::SetPass (an error is logged when there is none).
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int submesh = 0);
    static void SetRenderTarget(RenderTexture* target);
};

}  // namespace engine
