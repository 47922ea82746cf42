#pragma once
// The OpenGL 3.3 core renderer: draws what the render pass hands it (cameras, meshes, skinned
// meshes, particles, lines, debug lines, blits, immediate draws) and, at Present, the
// immediate-mode GUI's draw lists. Made once a context is current (the window layer's), used and
// destroyed on the main thread with that context current.
//
// The screen is drawn into an image of its own (colour + depth, Screen::Width() x
// Screen::Height()); Present copies it to the window's framebuffer and calls the present function
// (the buffer swap). So the screen's current image can always be read: by a blit whose source is
// the screen, and by ReadScreen (screenshots), also after the last frame.
//
// Programs: a shader's GLSL program is "<shader name>.glsl" in the first shader folder that has it
// (see GlShaderSource for the file form), compiled once per variant (pass, quality level,
// keywords). A shader without a program file draws with the "Diffuse" program (opaque shaders) or
// "Transparent/Diffuse" (others) and a warning is logged once; a program that fails to compile or
// link is logged once as an error with the shader's name and the compiler's message, and its
// draws use the fallback program ("Hidden/InternalErrorShader", magenta; a built-in copy when that
// file is missing too).
//
// Uniforms a program may declare, set on every draw:
//   mat4 u_Model, u_View, u_Projection;  object to world, world to camera, camera to clip
//   mat4 u_NormalMatrix;                 inverse transpose of u_Model (normals to world)
//   vec4 u_CameraPosition;               world, w = 1
//   vec4 u_Time;                         (t / 20, t, 2t, 3t), t = Time::TimeSinceLevelLoad seconds
//   vec4 u_ScreenSize;                   target width, height in pixels, 1 / width, 1 / height
//   vec4 u_FogColor, u_FogParams;        RenderSettings; see GlUniformPacking::FogParameters
//   vec4 u_AmbientLight;                 RenderSettings::AmbientLight
//   vec4 u_LightDirection, u_LightColor; the key light of lit programs: the global values
//                                        "_LightDirection" (world, towards the light) and
//                                        "_LightColor" when set, else from above-front, 0.8 white
// and every material property by its name (Material::Resolve: own, global, shader default), with
// "<texture>_ST" and "<texture>_TexelSize" for texture properties (GlUniformPacking). A sampler
// whose property resolves to nothing samples the shader's default texture, else white; a vector
// or colour uniform that resolves to nothing reads (1, 1, 1, 1), a float 0, a matrix the identity.
//
// Cameras clear their viewport by their flags; Skybox clears like SolidColor (no sky is drawn).
// Parts of the screen no camera covers are black.
//
// Draw state: depth test on for scene draws, depth writes as the shader says, culling as the
// shader says with clockwise front faces (the left-handed convention), blending by
// GlUniformPacking::BlendFor. Particles and lines are camera-facing and never culled. Blits draw a
// full-target quad without depth; the GUI is drawn last, alpha blended, without depth.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct GlRenderBackendOptions {
    // Folders searched, in order, for "<shader name>.glsl". Empty: "Shaders" of the data folder.
    std::vector<std::filesystem::path> shaderFolders;
    // Called at the end of Present (the window's buffer swap); may be empty (offscreen tests).
    std::function<void()> present;
    // The window framebuffer's size in pixels; empty: Screen::Width() x Screen::Height().
    std::function<void(int& width, int& height)> drawableSize;
    // Drop GPU copies not used for this many frames.
    int idleFrames = 300;
};

class GlRenderBackend final : public RenderBackend {
public:
    struct Stats {
        int drawCalls = 0;       // this frame so far
        int programs = 0;        // compiled variants held
        int programFailures = 0; // variants drawn with a stand-in (no file) or the fallback
        int meshes = 0;          // GPU copies held
        int textures = 0;
    };

    // A context must be current.
    explicit GlRenderBackend(GlRenderBackendOptions options = {});
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void BeginFrame() override;
    void BeginCamera(const CameraDraw& camera) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawParticles(const ParticleDraw& draw) override;
    void DrawLines(const LineDraw& draw) override;
    void DrawDebugLines(const std::vector<DebugLineSegment>& segments) override;
    void EndCamera(const CameraDraw& camera) override;
    void DrawMeshNow(const MeshDraw& draw) override;
    void Blit(const BlitDraw& blit) override;
    void Present() override;
    // Builds the program of every pass of each shader for the quality level and global keywords now
    // set (a draw then finds it made); failures are logged as a draw's would be.
    void WarmupShaders(const std::vector<std::shared_ptr<Shader>>& shaders) override;
    // Within the context's largest texture and render buffer sizes.
    bool CanMakeRenderTexture(int width, int height, int depthBits, RenderTextureFormat format) override;

    // The screen's current image, bottom row first, `width` * `height` pixels. False (and an
    // error logged) when the image cannot be read.
    bool ReadScreen(std::vector<Color32>& pixels, int& width, int& height);
    // One pixel of a render texture or, for null, of the screen image; (0, 0) is the lower left.
    Color32 ReadPixel(RenderTexture* texture, int x, int y);
    Stats GetStats() const;
    // The GL driver's own words: "renderer, version".
    std::string DriverDescription() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
