// The OpenGL renderer against a real context: skipped when there is no display. The screenshot
// test (scripts/screenshot-test) runs these under Xvfb with Mesa's software renderer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "support/EngineFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Programs only these tests use, written to a shader folder of their own.
const char* const kTestPrograms[][2] = {
    {"Test/Broken.glsl", "#ifdef VERTEX\nvoid main() { this is not GLSL; }\n#endif\n#ifdef FRAGMENT\nvoid main() {}\n#endif\n"},
    {"Test/Defines.glsl",
     "#include \"Include/Common.glsl\"\n"
     "uniform vec4 _Tint;\n"
     "uniform float _GlobalBlue;\n"
     "#ifdef VERTEX\nin vec3 a_Position;\n"
     "void main() { gl_Position = u_Projection * (u_View * (u_Model * vec4(a_Position, 1.0))); }\n#endif\n"
     "#ifdef FRAGMENT\nout vec4 o_Color;\n"
     "void main() {\n#ifdef MY_KEYWORD\n  float r = 1.0;\n#else\n  float r = 0.0;\n#endif\n"
     "  o_Color = vec4(r, _Tint.g, _GlobalBlue, 1.0);\n}\n#endif\n"},
    {"Test/Invert.glsl",
     "uniform sampler2D _MainTex;\n"
     "#ifdef VERTEX\nin vec3 a_Position;\nin vec2 a_TexCoord0;\nout vec2 v_Uv;\n"
     "void main() { gl_Position = vec4(a_Position.xy, 0.0, 1.0); v_Uv = a_TexCoord0; }\n#endif\n"
     "#ifdef FRAGMENT\nin vec2 v_Uv;\nout vec4 o_Color;\n"
     "void main() { o_Color = vec4(1.0 - texture(_MainTex, v_Uv).rgb, 1.0); }\n#endif\n"},
};

// The window, and with it the OpenGL context, is opened once for the whole suite. The renderer,
// the test shaders and their folder are made anew for each test.
class GlContextTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.width = 320;
        options.height = 240;
        options.hidden = true;
        options.vsync = false;
        // A failure to open is not an error here: the pointer stays null, the reason is kept, and
        // each SetUp then skips its test.
        s_window = Window::Open(options, &s_reason);
    }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        // Skipping in SetUp leaves out the test body, but GoogleTest still calls TearDown, which
        // therefore makes the same check on the window.
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        // Global shader values and similar state outlive a test, so they are reset both here and
        // in TearDown.
        RenderSystem::ResetGlobals();
        Screen::SetResolution(320, 240);
        // The process id keeps two runs at the same time from writing to and deleting one folder.
        m_folder = fs::temp_directory_path() / ("korvanth-gl-test-" + std::to_string(::getpid()));
        for (const auto& [name, text] : kTestPrograms) {
            fs::create_directories((m_folder / name).parent_path());
            std::ofstream(m_folder / name) << text;
        }
        GlRenderBackendOptions options;
        // Both folders are needed: the first holds the programs written above, the second the
        // shipped ones, including the Include/Common.glsl that Test/Defines pulls in.
        options.shaderFolders = {m_folder, fs::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<GlRenderBackend>(options);
        // The render system takes over the backend in the next line, so the plain pointer for
        // ReadPixel and GetStats is fetched before the move.
        gl = backend.get();
        render.emplace(std::move(backend));
        // Registering makes the names available to Material::Create. Test/NoProgram has no source
        // text in kTestPrograms on purpose, and Test/Defines declares the keyword that its program
        // tests with #ifdef.
        Shader::Register(Shader::Create("Test/Broken"));
        Shader::Register(Shader::Create("Test/NoProgram"));
        Shader::Register(Shader::Create("Test/Defines", {}, {"MY_KEYWORD"}));
        Shader::Register(Shader::Create("Test/Invert"));
    }

    void TearDown() override {
        if (!s_window) return;
        gui.reset();
        // Must happen while the suite's window is still open, since OpenGL objects can only be
        // released with their context alive. After this the gl pointer is no longer valid.
        render.reset();
        for (const char* name : {"Test/Broken", "Test/NoProgram", "Test/Defines", "Test/Invert"}) Shader::Unregister(name);
        RenderSystem::ResetGlobals();
        // With an error_code, remove_all reports a failure instead of throwing, so a leftover file
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    // Orthographic, 5 units up and down: world (x, y) is pixel (160 + 24 x, 120 + 24 y).
    Camera& MakeCamera(Color background = Color::Black(), float depth = 0.f) {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetTag("MainCamera");
        // Ten units in front of the plane z = 0 where the tests put their shapes. The distances in
        // the fog test are counted from here.
        object.GetTransform().SetPosition({0.f, 0.f, -10.f});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.f);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(background);
        camera.SetDepth(depth);
        return camera;
    }

    MeshRenderer& MakeQuad(Vector3 position, float size, std::shared_ptr<Material> material, Color color = Color::White()) {
        SceneObject& object = SceneObject::Create("Quad");
        object.GetTransform().SetPosition(position);
        auto& primitive = object.AddComponent<PrimitiveMesh>();
        primitive.SetSize({size, size, 1.f});
        primitive.SetColor(color);
        // Comes after the size and colour are set, so that the mesh is built from both.
        primitive.Rebuild();
        auto& renderer = object.AddComponent<MeshRenderer>();
        // The material is shared, not copied, by callers that keep their pointer: they change it
        // later and expect the next frame to show it.
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<Material> Colored(Color color) {
        auto m = Material::Create("Unlit/Color");
        m->SetColor(color);
        return m;
    }

    Color32 At(float worldX, float worldY) {
        // A null texture means the screen. World (-2, 0), for example, is pixel (112, 120); rows
        // count upwards from the bottom, as world y does.
        return gl->ReadPixel(nullptr, static_cast<int>(160.f + 24.f * worldX), static_cast<int>(120.f + 24.f * worldY));
    }

    static void ExpectColor(Color32 actual, int r, int g, int b, const char* what) {
        // Leaves room for rounding when colours are turned into 8-bit values. Alpha is not
        // compared.
        const int tolerance = 3;
        EXPECT_NEAR(actual.r, r, tolerance) << what;
        EXPECT_NEAR(actual.g, g, tolerance) << what;
        EXPECT_NEAR(actual.b, b, tolerance) << what;
    }

    static std::unique_ptr<Window> s_window;
    static std::string s_reason;
    fs::path m_folder;
    // Not owned: it points into the backend held by render and is valid from SetUp until render is
    // reset.
    GlRenderBackend* gl = nullptr;
    // Optional, so that it is built only in SetUp, once a window is known to exist.
    std::optional<RenderSystem> render;
    // Empty unless a test calls emplace, so the other tests run without a GUI context.
    std::optional<ImmediateGuiContext> gui;
};

std::unique_ptr<Window> GlContextTest::s_window;
std::string GlContextTest::s_reason;

TEST_F(GlContextTest, AShaderThatFailsToBuildIsReportedOnceAndDrawsWithTheFallback) {
    MakeCamera();
    MakeQuad({-2.f, 0.f, 0.f}, 2.f, Material::Create("Test/Broken"));
    MakeQuad({2.f, 0.f, 0.f}, 2.f, Material::Create("Test/NoProgram"));
    Step();
    // The second frame draws the same broken shaders again, which makes the counts of 1 below mean
    // "once", not "once per frame".
    Step();

    EXPECT_EQ(log.Count(LogLevel::Error, "shader 'Test/Broken' (pass 0, keywords: none) failed to build; drawn with the fallback "
                                         "shader 'Hidden/InternalErrorShader'"),
              1)
        << log.Text();
    // Only the vertex half of Test/Broken is invalid, so the compiler's message must come from
    // that stage.
    EXPECT_EQ(log.Count(LogLevel::Error, "vertex stage: 0:"), 1) << "the compiler's message, with its place: " << log.Text();
    ExpectColor(At(-2.f, 0.f), 255, 0, 255, "fallback magenta");
    EXPECT_EQ(log.Count(LogLevel::Warning, "shader 'Test/NoProgram' has no GLSL program"), 1) << log.Text();
    const Color32 standIn = At(2.f, 0.f);
    // The fallback's magenta has no green at all, so a clear amount of green tells the two
    // substitutes apart.
    EXPECT_GT(standIn.g, 100) << "drawn lit white by the Diffuse program, not magenta";
    // The shader without a program counts as a failure too, although it is logged only as a
    // warning.
    EXPECT_EQ(gl->GetStats().programFailures, 2);
}

TEST_F(GlContextTest, KeywordsMaterialValuesAndGlobalValuesReachThePrograms) {
    MakeCamera();
    auto material = Material::Create("Test/Defines");
    // Each output channel of Test/Defines has its own source: red the keyword, green this tint,
    // blue the global float. White therefore means that all three arrived, and a missing channel
    // names the one that did not.
    material->SetColor("_Tint", Color(0.f, 1.f, 0.f, 1.f));
    material->EnableKeyword("MY_KEYWORD");
    Shader::SetGlobalFloat("_GlobalBlue", 1.f);
    MakeQuad({0.f, 0.f, 0.f}, 4.f, material);
    Step();
    ExpectColor(At(0.f, 0.f), 255, 255, 255, "keyword, material colour and global float");

    material->DisableKeyword("MY_KEYWORD");
    Shader::SetGlobalFloat("_GlobalBlue", 0.f);
    Step();
    // Green stays because the tint was not touched; red goes with the keyword and blue with the
    // global value.
    ExpectColor(At(0.f, 0.f), 0, 255, 0, "another variant once the keyword went");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GlContextTest, RenderTexturesImageEffectsBlitsAndImmediateDraws) {
    auto target = RenderTexture::Create(64, 64, 24);
    Camera& offscreen = MakeCamera(Color(0.f, 0.f, 1.f, 1.f), 0.f);
    // MakeCamera tags each camera as the main one. Taking the tag away here leaves it to the
    // screen camera made below.
    offscreen.Owner().SetTag("Untagged");
    offscreen.SetTargetTexture(target);
    // The mask has one bit per layer: this camera sees only layer 3, where the red quad is put,
    // and the screen camera only layer 0. The quad can thus reach the screen only through the
    // texture.
    offscreen.SetCullingMask(1u << 3);
    MakeQuad({0.f, 0.f, 0.f}, 2.f, Colored(Color::Red())).Owner().SetLayer(3);

    // Depth 1 against 0, so this camera is drawn after the offscreen one.
    Camera& screen = MakeCamera(Color::Black(), 1.f);
    screen.SetCullingMask(1u << 0);
    auto invert = Material::Create("Test/Invert");
    // Captures the shared pointer by value, so the material lives as long as the effect that uses
    // it.
    screen.AddImageEffect([invert](RenderTexture* source, RenderTexture* destination) {
        Graphics::Blit(source, destination, invert.get());
    });
    Step();

    // 64 px for 10 units: the 2-unit quad covers the middle 12.8 px.
    const Color32 middle = gl->ReadPixel(target.get(), 32, 32), corner = gl->ReadPixel(target.get(), 2, 2);
    // The quad spans about pixels 25.6 to 38.4 both ways, so (32, 32) is inside it and (2, 2) well
    // outside.
    ExpectColor(middle, 255, 0, 0, "camera into a render texture");
    ExpectColor(corner, 0, 0, 255, "its clear colour");
    ExpectColor(At(3.f, 3.f), 255, 255, 255, "the screen camera's black, inverted by its image effect");

    // Outside the frame: a copy onto the screen, then a mesh drawn into the texture at once.
    Graphics::Blit(target.get(), nullptr);
    ExpectColor(At(0.f, 0.f), 255, 0, 0, "render texture copied to the screen");
    // The copy is stretched over the whole screen: screen pixel (256, 216) comes from about (51,
    // 58) in the 64-pixel texture, which is outside the quad.
    ExpectColor(At(4.f, 4.f), 0, 0, 255, "");
    Graphics::SetRenderTarget(target.get());
    auto quad = PrimitiveMesh::Build(PrimitiveShape::Quad, {1.f, 1.f, 1.f}, Color::White());
    // Clip space runs from -1 to 1, so the unit quad covers -0.5 to 0.5, or pixels 16 to 48 of 64.
    // That takes in (32, 32) and leaves (4, 4) with its old blue.
    Graphics::DrawMeshNow(*quad, Matrix4x4::Identity(), *Colored(Color(0.f, 1.f, 0.f, 1.f)));
    // Back to the screen, so that later drawing does not go into the texture.
    Graphics::SetRenderTarget(nullptr);
    ExpectColor(gl->ReadPixel(target.get(), 32, 32), 0, 255, 0, "DrawMeshNow with identity matrices: clip space");
    ExpectColor(gl->ReadPixel(target.get(), 4, 4), 0, 0, 255, "");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A plain copy between images of one size is a framebuffer copy: every pixel as it was, and the
// copy's destination stays the target for what is drawn next, as after a drawn blit.
TEST_F(GlContextTest, APlainCopyOfOneSizeKeepsEveryPixelAndLeavesItsDestinationBound) {
    // The same size as the window, so that neither the copy into a texture nor the one to the
    // screen needs scaling.
    auto scene = RenderTexture::Create(320, 240, 24);
    Camera& camera = MakeCamera(Color(0.f, 0.f, 1.f, 1.f));
    camera.SetTargetTexture(scene);
    MakeQuad({-2.f, 1.f, 0.f}, 2.f, Colored(Color::Red()));
    MakeQuad({2.f, -1.f, 0.f}, 1.5f, Colored(Color(0.2f, 0.6f, 0.4f, 1.f)));
    Step();
    auto copy = RenderTexture::Create(320, 240, 0);
    Graphics::Blit(scene.get(), copy.get());
    Graphics::Blit(copy.get(), nullptr);
    struct Point {
        int x, y;
    };
    // The first two points are the centres of the quads: (-2, 1) is pixel (112, 144) and (2, -1)
    // is (208, 96). (136, 144) lies right at the red quad's edge, 160 + 24 * -1, where any shift
    // or filtering would show first. The others are background.
    for (const Point p : {Point{112, 144}, Point{208, 96}, Point{5, 5}, Point{319, 239}, Point{136, 144}, Point{160, 120}}) {
        const Color32 was = gl->ReadPixel(scene.get(), p.x, p.y);
        // The cast gives both list entries one type, without which the braced list would not
        // compile. Null stands for the screen.
        for (RenderTexture* image : {copy.get(), static_cast<RenderTexture*>(nullptr)}) {
            const Color32 now = gl->ReadPixel(image, p.x, p.y);
            // Exact equality, unlike ExpectColor: a plain copy has no rounding to allow for.
            EXPECT_EQ(now.r, was.r) << p.x << ", " << p.y;
            EXPECT_EQ(now.g, was.g) << p.x << ", " << p.y;
            EXPECT_EQ(now.b, was.b) << p.x << ", " << p.y;
        }
    }
    // The last copy went to the screen, so this one makes the texture the destination again. No
    // SetRenderTarget follows, and the quad drawn next depends on what the copy left bound.
    Graphics::Blit(scene.get(), copy.get());
    auto quad = PrimitiveMesh::Build(PrimitiveShape::Quad, {1.f, 1.f, 1.f}, Color::White());
    Graphics::DrawMeshNow(*quad, Matrix4x4::Identity(), *Colored(Color(0.f, 1.f, 0.f, 1.f)));
    // The quad covers half of clip space, pixels 80 to 240 by 60 to 180, so the centre is painted
    // over and (5, 5) keeps the copied blue.
    ExpectColor(gl->ReadPixel(copy.get(), 160, 120), 0, 255, 0, "drawn into the copy's destination");
    ExpectColor(gl->ReadPixel(copy.get(), 5, 5), 0, 0, 255, "");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GlContextTest, BonesMoveSkinnedVertices) {
    MakeCamera();
    SceneObject& bone = SceneObject::Create("Bone");
    bone.GetTransform().SetPosition({3.f, 0.f, 0.f});
    SceneObject& body = SceneObject::Create("Body");
    auto mesh = PrimitiveMesh::Build(PrimitiveShape::Quad, {2.f, 2.f, 1.f}, Color::Red());
    // One entry for each of the quad's four vertices. Left at their defaults, they must tie the
    // vertices to the single bone.
    mesh->SetBoneWeights(std::vector<BoneWeight>(4));
    // With an identity bind pose the vertices count as given in the bone's own space, so a bone at
    // x = 3 carries the quad's centre to x = 3.
    mesh->SetBindposes({Matrix4x4::Identity()});
    auto& skinned = body.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(mesh);
    skinned.SetBones({Ref<Transform>(&bone.GetTransform())});
    skinned.SetRootBone(Ref<Transform>(&bone.GetTransform()));
    skinned.SetSharedMaterial(Material::Create("Sprites/Default"));
    Step();
    ExpectColor(At(3.f, 0.f), 255, 0, 0, "where the bone put the quad");
    // The body itself stays at the origin, so a quad drawn there would mean that the bones were
    // ignored.
    ExpectColor(At(0.f, 0.f), 0, 0, 0, "not where the mesh was made");

    // Only the bone moves; mesh and component are left alone, so the new place must be worked out
    // again for this frame.
    bone.GetTransform().SetPosition({-3.f, 0.f, 0.f});
    Step();
    ExpectColor(At(-3.f, 0.f), 255, 0, 0, "following the bone");
    ExpectColor(At(3.f, 0.f), 0, 0, 0, "");
}

// The model shaders: vertex colour x _Color, lit; the dissolve variant eats the surface away as
// level time passes -_TimeOffs, over _Duration seconds, or builds it up with _Invert.
TEST_F(GlContextTest, MannequinShadersLightVertexColoursAndDissolve) {
    MakeCamera();
    auto lit = Material::Create("Mannequin/Lit");
    lit->SetColor(Color(1.f, 1.f, 1.f, 1.f));
    // The material's colour is white, so the red seen on this quad can only come from its
    // vertices.
    MakeQuad({-2.5f, 0.f, 0.f}, 3.f, lit, Color(1.f, 0.f, 0.f, 1.f));
    auto dissolve = Material::Create("Mannequin/Dissolve");
    MakeQuad({2.5f, 0.f, 0.f}, 3.f, dissolve, Color(0.f, 1.f, 0.f, 1.f));
    // Samples of the dissolving quad: how many show its colour, how many the background.
    const auto visible = [&] {
        int shown = 0;
        // Ten by ten samples, 0.3 apart: 1.15 to 3.85 across and -1.35 to 1.35 up, all inside the
        // quad's 1 to 4 by -1.5 to 1.5. The background is black, so green above 20 counts as
        // surface.
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) shown += At(1.15f + 0.3f * static_cast<float>(i), -1.35f + 0.3f * static_cast<float>(j)).g > 20 ? 1 : 0;
        return shown;
    };

    dissolve->SetFloat("_TimeOffs", 1000.f);  // long over: gone
    Step();
    const Color32 red = At(-2.5f, 0.f);
    // Lighting may darken the colour, so a lower bound is checked here and not full red.
    EXPECT_GT(red.r, 60) << "lit vertex colour";
    EXPECT_LT(red.g, 10);
    EXPECT_EQ(visible(), 0);

    dissolve->SetFloat("_Invert", 1.f);  // built up long ago
    Step();
    EXPECT_EQ(visible(), 100);

    // A fade-out that starts now is whole at first and half gone half way through.
    dissolve->SetFloat("_Invert", 0.f);
    // The shader adds the offset to the level time, so minus the present time starts the effect at
    // about zero.
    dissolve->SetFloat("_TimeOffs", -Time::TimeSinceLevelLoad());
    dissolve->SetFloat("_Duration", 2.f);
    Step();
    EXPECT_GE(visible(), 95) << "a frame into two seconds";
    // Puts the elapsed time at about 1000 of 2000 seconds. With so long a duration, the time that
    // passes in the step hardly moves the effect from its middle.
    dissolve->SetFloat("_TimeOffs", 1000.f - Time::TimeSinceLevelLoad());
    dissolve->SetFloat("_Duration", 2000.f);
    Step();
    const int half = visible();
    // The bounds are wide because the dissolve pattern decides which samples remain; about half of
    // the area need not be exactly 50 samples.
    EXPECT_GT(half, 15);
    EXPECT_LT(half, 85);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Draws a red square at GUI (10, 10)..(60, 60), top-left origin.
class GuiSquare final : public Component {
public:
    void OnGUI() override {
        // The texture is plain white, so this tint alone gives the square its colour.
        ImmediateGui::SetColor(Color::Red());
        ImmediateGui::DrawTexture(Rect(10.f, 10.f, 50.f, 50.f), Texture2D::WhiteTexture().get());
    }
};

TEST_F(GlContextTest, LinesParticlesDebugLinesFogAndTheGui) {
    gui.emplace();
    // A grey of 0.2 reads back as 51, since 0.2 * 255 = 51. The checks below use it as the
    // background.
    MakeCamera(Color(0.2f, 0.2f, 0.2f, 1.f));
    SceneObject::Create("Gui").AddComponent<GuiSquare>();

    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    // One unit wide around y = -3, so the sample at (0, -3) is on its middle.
    line.SetPositions({{-4.f, -3.f, 0.f}, {4.f, -3.f, 0.f}});
    line.SetWidth(1.f, 1.f);
    line.SetColors(Color(0.f, 1.f, 0.f, 1.f), Color(0.f, 1.f, 0.f, 1.f));
    line.SetSharedMaterial(Material::Create("Particles/Alpha Blended"));

    SceneObject& sparkObject = SceneObject::Create("Spark");
    sparkObject.GetTransform().SetPosition({3.f, 2.f, 0.f});
    auto& spark = sparkObject.AddComponent<ParticleSystem>();
    // Without automatic play, the single particle from Emit is the only one to be drawn.
    spark.SetPlayOnAwake(false);
    // No speed and a long lifetime keep the particle at its starting point and alive for the frame
    // that is checked.
    spark.SetStartSpeed(0.f);
    spark.SetStartSize(2.f);
    spark.SetStartLifetime(100.f);
    spark.SetStartColor(Color(0.f, 0.f, 1.f, 1.f));
    spark.SetShape(ParticleShape::Point);
    spark.SetSharedMaterial(Material::Create("Particles/Additive"));
    spark.Emit(1);

    // A pixel row's centre: y = 0.5 / 24 lands on row 120.
    DebugLines::Add({-2.f, 0.5f / 24.f, 0.f}, {2.f, 0.5f / 24.f, 0.f}, Color(1.f, 1.f, 0.f, 1.f), 10.f);

    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    // Only what lies beyond 20 units is in fog.
    RenderSettings::SetFogStartDistance(20.f);
    RenderSettings::SetFogEndDistance(25.f);
    RenderSettings::SetFogColor(Color(1.f, 0.f, 1.f, 1.f));
    // The camera stands at z = -10, so this quad is 30 units away and takes the full fog colour.
    // The shapes at z = 0 are 10 units away, short of the fog's start, and keep their own colours.
    MakeQuad({-3.f, 2.f, 20.f}, 2.f, Colored(Color::White()));
    Step();

    ExpectColor(At(0.f, -3.f), 0, 255, 0, "line renderer");
    // Additive blending sums the channels: red and green stay at 51 + 0, and blue, 51 + 255, is
    // cut off at 255.
    ExpectColor(At(3.f, 2.f), 51, 51, 255, "additive particle over the background");
    ExpectColor(gl->ReadPixel(nullptr, 160, 120), 255, 255, 0, "debug line");
    ExpectColor(gl->ReadPixel(nullptr, 160, 125), 51, 51, 51, "beside the debug line");
    ExpectColor(At(-3.f, 2.f), 255, 0, 255, "a quad 30 units away, past the fog's end");
    // GUI rows count down from the top and ReadPixel's rows up from the bottom, hence 240 - 35 for
    // the middle of the square.
    ExpectColor(gl->ReadPixel(nullptr, 35, 240 - 35), 255, 0, 0, "the GUI square");
    // Column 80 is past the square's right edge at 60, and row 205 is above the fogged quad, which
    // ends at row 168 + 24 = 192.
    ExpectColor(gl->ReadPixel(nullptr, 80, 240 - 35), 51, 51, 51, "beside the GUI square");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

namespace {

// A button at GUI (100, 100)..(180, 130) that counts its clicks.
class GuiFireButton final : public Component {
public:
    void OnGUI() override {
        // Adds one each time Button reports an action, so a click reported twice would show in the
        // count.
        if (ImmediateGui::Button(Rect(100.f, 100.f, 80.f, 30.f), "Fire")) ++clicks;
    }
    int clicks = 0;
};

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position has to go into the member that matches the event's
    // type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on error. ASSERT needs a void function and leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

// The windowed path of a player's click: SDL's mouse events, the input layer, the GUI's button.
TEST_F(GlContextTest, TheMouseClicksAnImmediateGuiButtonThroughSdl) {
    gui.emplace();
    // Makes the GUI take its mouse from the input layer, which is the path this test is about.
    gui->SetFollowsInput(true);
    auto backend = std::make_unique<SdlInput>();
    // The same size as the window, so the event positions below can be read as GUI positions:
    // (140, 115) is the middle of the button.
    backend->SetScreenSize({320.f, 240.f});
    Input::SetBackend(std::move(backend));
    MakeCamera();
    auto& button = SceneObject::Create("Gui").AddComponent<GuiFireButton>();
    Step();

    // Down and up on the button, a frame apart.
    PushMouse(SDL_MOUSEMOTION, 140, 115);
    PushMouse(SDL_MOUSEBUTTONDOWN, 140, 115);
    Step();
    EXPECT_EQ(button.clicks, 0) << "a button acts when released";
    // One pixel away from the press but still on the button, so it counts as a click.
    PushMouse(SDL_MOUSEBUTTONUP, 141, 116);
    Step();
    EXPECT_EQ(button.clicks, 1);

    // Pressed on the button, released beside it: no action.
    PushMouse(SDL_MOUSEBUTTONDOWN, 140, 115);
    // Lets the press be handled in a frame of its own, before the pointer leaves the button.
    Step();
    // (250, 200) is outside the button, which ends at (180, 130).
    PushMouse(SDL_MOUSEMOTION, 250, 200);
    PushMouse(SDL_MOUSEBUTTONUP, 250, 200);
    Step();
    EXPECT_EQ(button.clicks, 1);

    // A click quicker than a frame still counts.
    PushMouse(SDL_MOUSEBUTTONDOWN, 120, 105);
    // Press and release are both queued before the next frame, so input that looked only at the
    // button's final state would miss the click.
    PushMouse(SDL_MOUSEBUTTONUP, 120, 105);
    Step();
    // The second frame allows for the release taking effect one frame after the press.
    Step();
    EXPECT_EQ(button.clicks, 2);
    // The backend is held by the static Input, so it is removed here and does not stay active for
    // the tests that follow.
    Input::SetBackend(nullptr);
}
