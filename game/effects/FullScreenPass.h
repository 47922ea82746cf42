#pragma once
// What every full-screen pass on a camera shares: a shader by name (set in the scene, or fixed by
// the pass), a hidden material made from it on first use (never saved, dropped when the pass is
// disabled), a hook on the camera of its own object while the pass is enabled (the camera then
// hands each frame's rendered image to OnRenderImage), and, for the passes that draw the image
// through a regular grid, the grid's holder object and mesh.
//
// At start a pass switches itself off when the device has no full-screen effects or the shader is
// missing or unsupported. A pass on an object without a camera logs that once and draws nothing.

#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/foundation/Engine.h"

namespace game {

using engine::Graphics;
using engine::RenderTexture;
using engine::Vector4;

class FullScreenPass : public Component {
public:
    // Name of the shader ("QUORVEL/PostFX/ExplosionFX"); data field "shader".
    std::string m_ShaderName;

    // The shader, looked up by name on first use (a missing one logs once); null without one.
    const std::shared_ptr<Shader>& GetShader();
    // The pass's own material, made from the shader on first use; null without a shader.
    Material* GetMaterial();
    // Full-screen effects on this device, and a shader that exists and is supported.
    bool IsSupported();
    // Whether the pass is hooked on its camera now.
    bool IsHooked() const { return m_Hook.id != 0; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A grid of xRes x yRes vertices over the unit square (z = 0), texture coordinates equal to the
    // positions; cell (i, j) gives the triangles (b, a + 1, a) and (b, b + 1, a + 1) with
    // a = i + j * xRes and b = a + xRes, cells row by row. Named "screenspace grid". Both
    // resolutions must be at least 2 (asserted).
    static std::shared_ptr<Mesh> MakeScreenGridMesh(int xRes, int yRes);

    // Whether passes hand their work on to the next pass (see "Work done in the next pass's draw";
    // on from start; off: each pass draws on its own, the same picture at more cost, for comparing).
    static void SetHandOver(bool on);
    static bool HandOver();

    // Registers the shader field on a pass's type.
    template <class Pass>
    static ComponentType<Pass> WithShaderField(ComponentType<Pass> type) {
        type.Field("shader", &FullScreenPass::m_ShaderName);
        return type;
    }

protected:
    // `passName` names the pass in its messages ("QVSlowTimeFX").
    explicit FullScreenPass(std::string passName) : m_PassName(std::move(passName)) {}

    // Each frame while enabled: read `source`, write `destination` (null: the screen).
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

    // Makes m_GameObj (an inactive object: the grid is drawn only by the pass) holding a mesh filter
    // and renderer with the grid mesh and the pass's material, casting and receiving no shadows.
    // False when the resolutions are below 2 (logged).
    bool BuildScreenGrid(int xRes, int yRes);
    // Draws the grid with the identity transform into the active target through pass 0 of the
    // material, its main texture `source`; logs "Unable to set material pass" when that pass cannot
    // be set. The material keeps no reference to `source` afterwards.
    void DrawScreenGrid(RenderTexture* source);
    // A material value that points at `texture` without owning it (the pool owns temporaries).
    static std::shared_ptr<Texture> Borrowed(RenderTexture* texture);

    const std::string& PassName() const { return m_PassName; }

    // ----- Work done in the next pass's draw -----
    // A pass whose work is a colour grade, or light added over the image, need not draw it when
    // the next pass on its camera reads the image through its own draw anyway: that pass grades
    // what it reads and adds the light, saving a full-screen fill. Only the same frame's
    // hand-over counts; the grade comes before the light, as when each pass draws.
    //
    // Whether this pass, as it is now, applies a grade handed to it (default: no).
    virtual bool TakesHandedGrade() { return false; }
    // Whether it adds the light pass's light handed to it (default: no).
    virtual bool TakesHandedLight() { return false; }
    // For the pass running now: when the next image effect on the camera is a pass that takes a
    // handed grade, gives it `transposedGrade` (a colour matrix as the row colour multiplies it,
    // like "_ColorMatrix"), passes the image on unchanged and returns true; the caller then draws
    // nothing. False otherwise (the caller draws as usual).
    bool HandGradeOn(const Matrix4x4& transposedGrade);
    // For the light pass running now, its values on `light` ("_Glow0Params".."_Glow3Params",
    // "_GlowsIntensityMask", "_UnprojectTM", "_GlobalColor", "_LightGridCells" and the texture
    // "_LightGridTex" of its light at its grid's vertices): likewise when the next pass takes the
    // light (and the grade, should one have been handed to this pass).
    bool HandLightOn(const Material& light);
    // Puts what was handed to this pass this frame on `material` ("_SourceGraded" 1 and
    // "_SourceGrade"; without a grade "_SourceGraded" 0; for a pass taking light likewise
    // "_SourceLit" and the light's values), using the hand-over up.
    void ApplyHandedGrade(Material& material);

    // ----- Drawing over the image in place -----
    // A pass that draws only over parts of the image may ask for it (Camera::SetImageEffectDrawsOver):
    // when it is its camera's last pass, the image before it goes straight into the camera's target
    // and OnRenderImage gets that target as both source and destination. Kept while the pass is
    // hooked and again on each hook.
    void SetDrawsOverImage(bool on);

    Ref<SceneObject> m_GameObj;
    Ref<MeshFilter> m_MeshFilter;
    Ref<MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Mesh> m_Mesh;

private:
    void Hook();
    void Unhook();

    std::string m_PassName;
    std::shared_ptr<Shader> m_Shader;
    std::string m_ShaderLookedUp;  // the name m_Shader was looked up by
    std::shared_ptr<Material> m_Material;
    Ref<Camera> m_HookCamera;
    EventToken m_Hook;
    bool m_ToldNoCamera = false;
    bool m_DrawsOverImage = false;
};

}  // namespace game
