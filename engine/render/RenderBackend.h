#pragma once
// What the render pass hands to a renderer (OpenGL, or the null backend of headless runs and tests).
// Per frame: BeginFrame; for each camera, BeginCamera, its draws in order (already culled and
// sorted), EndCamera, then its image effects (Blit calls); after the GUI pass, Present. Immediate
// draws (Graphics::DrawMeshNow, Graphics::Blit) may come at any time in between.
//
// Every pointer in a call is valid during the call only; a backend that keeps data copies it, and
// compares Mesh::Version(), Material::Version() and Texture::Version() to know when to re-upload.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class LineRenderer;
class Material;
class Mesh;
class ParticleSystem;
class Renderer;
class RenderTexture;
class Shader;
struct Particle;

struct CameraDraw {
    const Camera* camera = nullptr;
    Matrix4x4 view;                    // world to camera (right-handed, looking down -Z)
    Matrix4x4 projection;              // camera to clip (OpenGL, z in [-w, w])
    Vector3 position;                  // world
    Rect pixelRect;                    // of the target, (0, 0) lower left
    RenderTexture* target = nullptr;   // null: the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    uint32_t cullingMask = 0xffffffffu;
    bool orthographic = false;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Matrix4x4 matrix;                   // object to world
    const Material* material = nullptr;
    int submesh = 0;
    int layer = 0;
    int queue = 0;                      // the material's render queue
    int pass = -1;                      // -1: every pass of the shader
    const Renderer* renderer = nullptr; // null for immediate draws
    // Skinned meshes: one matrix per bone, bind-time mesh space to `matrix`'s object space. Null
    // when not skinned.
    const std::vector<Matrix4x4>* skinMatrices = nullptr;
};

struct ParticleDraw {
    const ParticleSystem* system = nullptr;
    const std::vector<Particle>* particles = nullptr;
    Matrix4x4 matrix;                   // simulation space to world
    const Material* material = nullptr;
    int layer = 0;
    int queue = 0;
};

struct LineDraw {
    const LineRenderer* renderer = nullptr;
    const std::vector<Vector3>* positions = nullptr;  // world
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor;
    Color endColor;
    bool loop = false;
    const Material* material = nullptr;
    int layer = 0;
    int queue = 0;
};

// The renderer binds `source` as the material's "_MainTex".
struct BlitDraw {
    const RenderTexture* source = nullptr;  // null: the screen's current image
    RenderTexture* destination = nullptr;   // null: the screen
    const Material* material = nullptr;     // the copy shader when none was given
    int pass = -1;                          // -1: every pass
    // A plain copy of this rectangle only (pixels, (0, 0) lower left), to the same place of the
    // destination; the rest of the destination is left as it is. Whole images when not set.
    bool part = false;
    int x = 0, y = 0, width = 0, height = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame() {}
    virtual void BeginCamera(const CameraDraw& camera) = 0;
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    virtual void DrawParticles(const ParticleDraw& draw) = 0;
    virtual void DrawLines(const LineDraw& draw) = 0;
    virtual void DrawDebugLines(const std::vector<DebugLineSegment>& segments) = 0;
    virtual void EndCamera(const CameraDraw& camera) = 0;
    // Outside the camera sequence: into RenderTexture::Active() with the matrices of the camera
    // drawing, or the identity.
    virtual void DrawMeshNow(const MeshDraw& draw) = 0;
    virtual void Blit(const BlitDraw& blit) = 0;
    virtual void Present() = 0;
    // Makes ready whatever the backend needs to draw with these shaders (each once), so that the
    // first draw with one does not wait for it; may come at any time outside a camera. Backends
    // that need nothing ahead of a draw keep this default, which does nothing.
    virtual void WarmupShaders(const std::vector<std::shared_ptr<Shader>>& /*shaders*/) {}
    // Whether the backend can make a render texture of this size and format (RenderTexture::Create
    // asks). Sizes are >= 1.
    virtual bool CanMakeRenderTexture(int /*width*/, int /*height*/, int /*depthBits*/, RenderTextureFormat /*format*/) {
        return true;
    }
};

}  // namespace engine
