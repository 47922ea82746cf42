/*
 * Hands immediate draws to the backend of the running RenderSystem. Both image copies fill a
 * BlitDraw and go through Submit(), which switches the active target before it looks for a render
 * system, while the mesh draws use whatever target is active. The DrawMeshNow() overload without a
 * material takes the material and pass recorded in RenderState::Global().
 */
#include "engine/render/Graphics.h"

#include <memory>

#include "engine/core/PlatformLog.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Made at the first blit that names no material and kept from then on, so the returned reference
// stays valid. If the shader is not found, the Material constructor puts the error shader in its
// place.
const Material& CopyMaterial() {
    static const std::shared_ptr<Material> copy = Material::Create(Shader::Find("Hidden/BlitCopy"));
    return *copy;
}

// Makes the blit's destination active and hands the blit to the running renderer, with the copy
// material when it names none. Nothing is drawn without a render system.
void Submit(BlitDraw blit) {
    RenderTexture::SetActive(blit.destination);
    RenderSystem* system = RenderSystem::Current();
    if (system == nullptr) return;
    if (blit.material == nullptr) blit.material = &CopyMaterial();
    system->Backend().Blit(blit);
}

}  // namespace

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, const Material* material, int pass) {
    BlitDraw blit;
    blit.source = source;
    blit.destination = destination;
    blit.material = material;
    blit.pass = pass;
    Submit(blit);
}

void Graphics::CopyPart(RenderTexture* source, RenderTexture* destination, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        // The target switches even though nothing is copied, so callers can count on it for every
        // rectangle.
        RenderTexture::SetActive(destination);
        return;
    }
    BlitDraw blit;
    blit.source = source;
    blit.destination = destination;
    blit.part = true;
    blit.x = x;
    blit.y = y;
    blit.width = width;
    blit.height = height;
    Submit(blit);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int pass, int submesh) {
    RenderSystem* system = RenderSystem::Current();
    if (system == nullptr) return;
    MeshDraw draw;
    // The draw refers to the caller's mesh and material by address, so both must stay alive while
    // the backend uses them.
    draw.mesh = &mesh;
    draw.matrix = matrix;
    draw.material = &material;
    draw.submesh = submesh;
    draw.queue = material.RenderQueue();
    draw.pass = pass;
    system->Backend().DrawMeshNow(draw);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int submesh) {
    // Holding the shared pointer keeps the material alive until the draw below has returned.
    std::shared_ptr<const Material> material = RenderState::Global().ActiveMaterial();
    if (!material) {
        PlatformLog::Error("Graphics::DrawMeshNow() ... no material pass is set; call Material::SetPass() first");
        return;
    }
    DrawMeshNow(mesh, matrix, *material, RenderState::Global().ActivePass(), submesh);
}

void Graphics::SetRenderTarget(RenderTexture* target) { RenderTexture::SetActive(target); }

}  // namespace engine
