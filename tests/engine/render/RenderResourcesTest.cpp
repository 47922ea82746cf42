/*
 * Loads shaders, meshes, materials and textures by name from the test data folder and checks the
 * parsed values as well as the log messages that damaged files must produce. The fixture points
 * the data root at that folder before a test body runs and empties the caches afterwards. A
 * material pulls in its shader and texture by name, so the material tests depend on the shader and
 * texture files too. The last test goes the other way round: it feeds JSON through the component
 * registry into live components and reads the result back through their getters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RenderFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Content under tests/data/render/Resources, loaded by name.
class RenderResourcesTest : public test::RenderTest {
protected:
    // Runs after the base fixture is built and before the test body, so every load in the body
    // already resolves against this root.
    RenderResourcesTest() { DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/render"); }
    // Resource cache and shader registry are static and outlive the fixture. Without this clean-up
    // a later test could get an object loaded by an earlier one instead of reading the file.
    ~RenderResourcesTest() override {
        Resources::Clear();
        Shader::Unregister("Test/PostFX");
    }
};

// One file holds both good and damaged entries, so the test shows that a bad entry costs only
// itself and not the whole shader.
TEST_F(RenderResourcesTest, ShaderFileFoundByName) {
    std::shared_ptr<Shader> shader = Shader::Find("Test/PostFX");
    ASSERT_NE(shader, nullptr) << log.Text();
    EXPECT_EQ(shader->RenderQueue(), 3002);
    EXPECT_EQ(shader->Blend(), BlendMode::Additive);
    EXPECT_EQ(shader->Cull(), CullMode::Off);
    EXPECT_FALSE(shader->ZWrite());
    EXPECT_EQ(shader->PassCount(), 2);
    EXPECT_EQ(shader->Keywords(), (std::vector<std::string>{"FX_SOFT", "FX_HARD"}));
    // The damaged entries are numbered 5 and 6, so the five kept ones are 0 to 4. The lookups
    // below dereference what FindProperty() returns, hence the fatal check first.
    ASSERT_EQ(shader->Properties().size(), 5u);
    EXPECT_EQ(shader->FindProperty("_MainTex")->defaultTexture, "black");
    EXPECT_EQ(shader->FindProperty("_Color")->defaultValue.color, Color(1.f, 0.5f, 0.25f, 1.f));
    EXPECT_FLOAT_EQ(shader->FindProperty("_Amount")->defaultValue.number, 0.75f);
    EXPECT_EQ(shader->FindProperty("_Params")->defaultValue.vector, Vector4(1, 2, 3, 4));
    EXPECT_EQ(shader->FindProperty("_Warp")->defaultValue.type, ShaderPropertyType::Matrix);
    // Damaged entries are named and skipped.
    EXPECT_EQ(log.Count(LogLevel::Error, "property 5 ('_Broken'): \"type\" \"Curve\""), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "property 6 needs a non-empty \"name\""), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "keyword 7 is not a non-empty string"), 1) << log.Text();
    // Equals the three messages counted above, so an additional error of another kind fails the
    // test.
    EXPECT_EQ(log.ErrorCount(), 3);
    // A second lookup must return the same object; the material test compares shaders by name, but
    // code holding the pointer relies on this identity.
    EXPECT_EQ(Shader::Find("Test/PostFX"), shader);
    log.Clear();
}

TEST_F(RenderResourcesTest, MeshFileGivesItsVerticesAndTrianglesAndDamagedOnesNone) {
    // Paths carry no extension. The loader adds it, as the "Meshes/Truncated.mesh.json" message
    // expected further down shows.
    auto quad = Resources::Load<Mesh>("Meshes/Quad");
    ASSERT_NE(quad, nullptr) << log.Text();
    EXPECT_EQ(quad->MeshName(), "ScreenQuad");
    ASSERT_EQ(quad->Vertices().size(), 4u);
    EXPECT_EQ(quad->Vertices()[2], Vector3(1, 1, 0));
    EXPECT_EQ(quad->Uv()[1], Vector2(1, 0));
    // Values outside 0 to 1 must come through unchanged, neither clamped nor wrapped.
    EXPECT_EQ(quad->Uv2()[0], Vector2(2, -1));
    // Two triangles that share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(quad->GetBounds().extents, Vector3(1, 1, 0));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    struct Case {
        const char* path;
        const char* fragment;
    };
    // Each file has one fault and the text its error must contain. Valid indices end at the vertex
    // count minus 1, so index 3 is refused in a mesh of three vertices.
    const Case cases[] = {
        {"Meshes/BadIndex", "triangle index 3 is not a vertex index"},
        {"Meshes/ShortUv", "need one entry per vertex"},
        {"Meshes/FlatVertex", "\"vertices\" must be an array of [x, y, z]"},
        {"Meshes/OddTriangles", "three a triangle"},
        {"Meshes/Truncated", "Meshes/Truncated.mesh.json"},
    };
    // The log is emptied before each load so that the count of 1 belongs to this path alone. The
    // checks are non-fatal, so one failing file does not hide the others.
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(Resources::Load<Mesh>(c.path), nullptr) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Error, c.fragment), 1) << c.path << "\n" << log.Text();
    }
    log.Clear();
}

TEST_F(RenderResourcesTest, MaterialFileWithTextureAndShader) {
    // Loading the material also finds "Test/PostFX" by name, so its damaged entries may be logged
    // here as well; the test therefore counts a specific warning and not the total.
    auto material = Resources::Load<Material>("Materials/Blood");
    ASSERT_NE(material, nullptr) << log.Text();
    EXPECT_EQ(material->MaterialName(), "Blood");
    EXPECT_EQ(material->GetShader()->ShaderName(), "Test/PostFX");
    // The material's own queue wins over the shader's 3002.
    EXPECT_EQ(material->RenderQueue(), 3100);
    EXPECT_EQ(material->GetColor(), Color(1.f, 0.f, 0.f, 0.5f));
    // The file's value replaces the shader's default of 0.75, while _Params below is left to the
    // default.
    EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(material->GetVector("_Params"), Vector4(1, 2, 3, 4));  // the shader's default
    EXPECT_EQ(material->MainTextureScale(), Vector2(2.f, 2.f));
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0.f, 0.5f));
    EXPECT_TRUE(material->IsKeywordEnabled("FX_SOFT"));
    // MainTexture() returns a more general texture type, so the cast is needed before comparing it
    // with the cached Texture2D.
    auto texture = std::dynamic_pointer_cast<Texture2D>(material->MainTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, Resources::Load<Texture2D>("Textures/Checker"));  // one cached instance
    // An undeclared property is kept, with a warning.
    EXPECT_FLOAT_EQ(material->GetFloat("_Extra"), 3.f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "property '_Extra' is not declared by shader 'Test/PostFX'"), 1) << log.Text();
    log.Clear();
}

// Unlike a damaged mesh, which loads as null, a damaged material still comes back usable, with a
// fallback for each part that could not be read.
TEST_F(RenderResourcesTest, DamagedMaterialStillLoads) {
    auto material = Resources::Load<Material>("Materials/Damaged");
    ASSERT_NE(material, nullptr);
    // An unknown shader name yields the shared error shader rather than null, so users of the
    // material still have a shader to work with.
    EXPECT_EQ(material->GetShader(), Shader::ErrorShader());
    EXPECT_EQ(material->RenderQueue(), Shader::kGeometryQueue);
    // At least one match is enough here, because only the presence of each message matters and not
    // how often it is repeated.
    for (const char* fragment : {"no shader named 'Missing/Shader'", "\"renderQueue\" \"Sometimes\"",
                                 "\"keywords\" must be an array", "texture 'Textures/NotThere' could not be loaded"})
        EXPECT_GE(log.Count(LogLevel::Error, fragment), 1) << fragment << "\n" << log.Text();
    log.Clear();
}

TEST_F(RenderResourcesTest, TexturesFromImagesAndDescriptions) {
    auto png = Resources::Load<Texture2D>("Textures/Checker");
    ASSERT_NE(png, nullptr) << log.Text();
    EXPECT_EQ(png->Width(), 2);
    EXPECT_EQ(png->Height(), 2);
    EXPECT_EQ(png->TextureName(), "Checker");
    // Pixel (0, 0) is the lower left: the file's second row.
    EXPECT_EQ(png->GetPixel(0, 0), Color::Blue());
    // Compared as bytes: an alpha of 128 is 128/255, about 0.502, which has no tidy float to write
    // down.
    EXPECT_EQ(png->GetPixel(1, 0).ToColor32(), Color32(255, 255, 255, 128));
    EXPECT_EQ(png->GetPixel(0, 1), Color::Red());
    EXPECT_EQ(png->GetPixel(1, 1), Color::Green());

    auto tga = Resources::Load<Texture2D>("Textures/Stripe");
    ASSERT_NE(tga, nullptr) << log.Text();
    EXPECT_EQ(tga->Width(), 3);
    EXPECT_EQ(tga->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(tga->GetPixel(2, 0), Color::Blue());

    auto atlas = Resources::Load<Texture2D>("Textures/Atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Width(), 1024);
    EXPECT_EQ(atlas->Height(), 512);
    // The atlas has a size but no pixel data, so code must not take a known width and height as
    // proof that pixels can be read.
    EXPECT_FALSE(atlas->HasPixels());
    // Reading a texture without pixels answers white instead of failing.
    EXPECT_EQ(atlas->GetPixel(5, 5), Color::White());
    EXPECT_EQ(atlas->GetFilterMode(), FilterMode::Point);
    EXPECT_EQ(atlas->GetWrapMode(), TextureWrapMode::Clamp);
    // The log has not been cleared since the test began, so this covers all three textures above.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A texture with three faults still loads, with a usable size of at least 1 in each direction.
    auto odd = Resources::Load<Texture2D>("Textures/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Width(), 1);
    EXPECT_EQ(odd->Height(), 64);
    EXPECT_EQ(log.ErrorCount(), 3) << log.Text();
    log.Clear();

    // A file that cannot be read at all gives null and a single error naming the texture.
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "texture 'Textures/Broken'"), 1) << log.Text();
    log.Clear();
}

}  // namespace

namespace {

// Sets registered data fields from JSON as scene and prefab files do.
void ReadFields(Component& component, const nlohmann::json& fields) {
    // The ASSERT macros return from this helper only, which is why it must return void; after a
    // fatal failure here the calling test still carries on.
    const ComponentTypeInfo* type = ComponentRegistry::Of(component);
    ASSERT_NE(type, nullptr);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = ComponentRegistry::FindField(*type, it.key());
        ASSERT_NE(field, nullptr) << it.key();
        // A fresh reader for each key keeps the error text of one field from showing up under
        // another.
        ValueReader reader;
        // The field's type does the conversion and In() picks out the storage inside this
        // component, so no setter is called.
        EXPECT_TRUE(field->type->Read(it.value(), field->In(component), reader)) << it.key() << ": " << reader.Error();
    }
}

TEST_F(RenderResourcesTest, ComponentFieldsReadFromData) {
    SceneObject& object = SceneObject::Create("Fx");
    auto& camera = object.AddComponent<Camera>();
    // Enum fields are given by name, and a colour may have three numbers instead of four.
    ReadFields(camera, nlohmann::json::parse(R"({"m_FieldOfView": 40, "m_ClearFlags": "SolidColor",
        "m_CullingMask": 5, "m_Rect": [0, 0, 0.5, 1], "m_BackgroundColor": [0, 0, 0]})"));
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.f);
    EXPECT_EQ(camera.ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.CullingMask(), 5u);
    EXPECT_EQ(camera.GetRect(), Rect(0, 0, 0.5f, 1));

    auto& particles = object.AddComponent<ParticleSystem>();
    // Covers nested values: a range, a list of structures, a gradient, and a resource reference
    // that loads the material by path.
    ReadFields(particles, nlohmann::json::parse(R"({"m_StartLifetime": {"min": 1, "max": 2}, "m_Shape": "Sphere",
        "m_Bursts": [{"time": 0, "count": 3}], "m_SimulationSpace": "World", "m_Material": {"resource": "Materials/Blood"},
        "m_ColorOverLifetime": {"keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 0, 0, 0]}]}})"));
    EXPECT_EQ(particles.StartLifetime().max, 2.f);
    EXPECT_EQ(particles.Shape(), ParticleShape::Sphere);
    ASSERT_EQ(particles.Bursts().size(), 1u);
    EXPECT_EQ(particles.Bursts()[0].count, 3);
    // Time 1 falls exactly on the last key, so its colour must come back without blending.
    EXPECT_EQ(particles.ColorOverLifetime().Evaluate(1.f), Color(1, 0, 0, 0));
    ASSERT_NE(particles.GetSharedMaterial(), nullptr);

    SceneObject& wall = SceneObject::Create("Wall");
    auto& renderer = wall.AddComponent<MeshRenderer>();
    ReadFields(renderer, nlohmann::json::parse(R"({"m_Materials": [{"resource": "Materials/Blood"}], "m_SortingOrder": 2})"));
    EXPECT_EQ(renderer.SortingOrder(), 2);
    ASSERT_EQ(renderer.GetSharedMaterials().size(), 1u);
    EXPECT_EQ(renderer.GetMaterial()->MaterialName(), "Blood (Instance)");  // own flags follow the loaded list
    log.Clear();
}

}  // namespace
