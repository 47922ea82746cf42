/*
 * Checks how materials store, copy and look up their values, and how shaders are found by name.
 * Renderers share a material until one asks for its own, which swaps a copy into that renderer. A
 * lookup goes from the material to the global values and then to the shader's defaults. Global
 * values, keywords and the shader table are shared state, so the tests that change them put them
 * back before they end.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

class MaterialTest : public test::RenderTest {};

TEST_F(MaterialTest, RendererMaterialIsAnInstanceCopyMadeOnce) {
    auto shared = Opaque("Wall");
    shared->SetColor(Color::Red());
    MeshRenderer& a = MakeQuad("A", {}, shared);
    MeshRenderer& b = MakeQuad("B", {}, shared);

    // This getter changes the renderer: the first call replaces the shared material with a copy,
    // and later calls return that copy.
    const std::shared_ptr<Material> own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->MaterialName(), "Wall (Instance)");
    EXPECT_EQ(own->GetColor(), Color::Red());  // a copy of the values
    EXPECT_EQ(a.GetMaterial(), own);           // made once
    EXPECT_EQ(a.GetSharedMaterial(), own);     // and now the renderer's material

    own->SetColor(Color::Blue());
    EXPECT_EQ(shared->GetColor(), Color::Red());
    // Read through GetSharedMaterial, since GetMaterial would give B a copy here and cut it off
    // from the shared change below.
    EXPECT_EQ(b.GetSharedMaterial(), shared);

    // A shared change reaches every renderer still on the shared material.
    shared->SetFloat("_Glow", 2.f);
    EXPECT_FLOAT_EQ(b.GetSharedMaterial()->GetFloat("_Glow"), 2.f);
    // The copy was made before _Glow was set on the shared material, so it has no such value and
    // reads 0.
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.f);

    // Assigning a material makes it the renderer's own: no further copy.
    auto mine = Opaque("Mine");
    b.SetMaterial(mine);
    EXPECT_EQ(b.GetMaterial(), mine);

    // Replaces the whole list, dropping the material assigned above; GetMaterials then makes a
    // copy for each of the two slots.
    b.SetSharedMaterials({shared, Transparent("Glass")});
    const auto& all = b.GetMaterials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->MaterialName(), "Wall (Instance)");
    EXPECT_EQ(all[1]->MaterialName(), "Glass (Instance)");
}

TEST_F(MaterialTest, PropertiesDefaultsQueuesAndKeywords) {
    auto m = Material::Create("Particles/Additive");
    EXPECT_EQ(m->RenderQueue(), Shader::kTransparentQueue);
    EXPECT_TRUE(m->IsTransparentQueue());
    // A property the shader declares counts as present before the material has set it.
    EXPECT_TRUE(m->HasProperty("_TintColor"));
    EXPECT_FALSE(m->HasProperty("_Nope"));
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));  // the shader's default
    EXPECT_EQ(m->MainTexture(), nullptr);
    EXPECT_EQ(m->DefaultTexture("_MainTex"), Texture2D::WhiteTexture());

    const uint64_t version = m->Version();
    auto texture = Texture2D::Create(8, 8);
    m->SetMainTexture(texture);
    m->SetMainTextureScale({2.f, 3.f});
    m->SetTextureOffset("_MainTex", {0.5f, 0.f});
    m->SetVector("_Wave", {1.f, 2.f, 3.f, 4.f});
    m->SetMatrix("_Warp", Matrix4x4::Translate({1.f, 0.f, 0.f}));
    m->SetInt("_Count", 3);
    // Only a rise over the whole group of setters is required, not one step for each.
    EXPECT_GT(m->Version(), version);
    EXPECT_EQ(m->MainTexture(), texture);
    EXPECT_EQ(m->MainTextureScale(), Vector2(2.f, 3.f));
    // The offset was set by name and is read here through the main texture, so both reach the same
    // _MainTex entry.
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0.5f, 0.f));
    EXPECT_EQ(m->GetColor("_Wave"), Color(1.f, 2.f, 3.f, 4.f));  // vectors read as colours
    EXPECT_EQ(m->GetMatrix("_Warp").GetPosition(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(m->GetInt("_Count"), 3);

    m->SetRenderQueue(3100);
    EXPECT_EQ(m->RenderQueue(), 3100);
    // -1 removes the material's own queue, and the shader's 3000 applies again.
    m->SetRenderQueue(-1);
    EXPECT_EQ(m->RenderQueue(), 3000);

    m->EnableKeyword("SOFT");
    // Enabling twice keeps one entry, so the single disable below is enough to turn it off.
    m->EnableKeyword("SOFT");
    EXPECT_EQ(m->ShaderKeywords(), std::vector<std::string>{"SOFT"});
    m->DisableKeyword("SOFT");
    EXPECT_FALSE(m->IsKeywordEnabled("SOFT"));

    // A copy has the values and is independent.
    auto copy = Material::CreateCopy(*m);
    copy->SetVector("_Wave", {});
    EXPECT_EQ(m->GetVector("_Wave"), Vector4(1.f, 2.f, 3.f, 4.f));
    // The copy takes the pointer, not the pixels: both materials use the same texture object.
    EXPECT_EQ(copy->MainTexture(), texture);
}

TEST_F(MaterialTest, GlobalValuesAndKeywords) {
    const char* levels[] = {"KALDOR_SHADER_DETAIL_LOW", "KALDOR_SHADER_DETAIL_MEDIUM", "KALDOR_SHADER_DETAIL_HIGH"};
    Shader::EnableKeyword(levels[0]);
    EXPECT_TRUE(Shader::IsKeywordEnabled(levels[0]));
    // Switching the detail level: one off, the next on.
    Shader::DisableKeyword(levels[0]);
    Shader::EnableKeyword(levels[2]);
    EXPECT_FALSE(Shader::IsKeywordEnabled(levels[0]));
    EXPECT_FALSE(Shader::IsKeywordEnabled(levels[1]));
    EXPECT_TRUE(Shader::IsKeywordEnabled(levels[2]));
    // A disabled keyword leaves the set instead of staying in it as off. The count also relies on
    // no global keyword being on when the test starts.
    EXPECT_EQ(RenderState::Global().Keywords().size(), 1u);

    // Material value, then global value, then shader default.
    Shader::SetGlobalFloat("_UsrTime", 4.5f);
    Shader::SetGlobalColor("_TintColor", Color::Green());
    Shader::SetGlobalVector("_Wind", {1.f, 0.f, 0.f, 0.f});
    auto m = Material::Create("Particles/Alpha Blended");
    EXPECT_FLOAT_EQ(m->Resolve("_UsrTime")->number, 4.5f);
    // The material has not set _TintColor yet, so the global green wins over the shader's default.
    // Once the material sets red, the global value no longer shows.
    EXPECT_EQ(m->Resolve("_TintColor")->color, Color::Green());
    m->SetColor("_TintColor", Color::Red());
    EXPECT_EQ(m->Resolve("_TintColor")->color, Color::Red());
    EXPECT_EQ(m->Resolve("_MainTex")->type, ShaderPropertyType::Texture);
    // Resolve gives null for a name found nowhere, so callers must check before they dereference;
    // the typed getter below returns 0 instead.
    EXPECT_EQ(m->Resolve("_Unknown"), nullptr);
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), Vector4(1.f, 0.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Missing"), 0.f);

    const unsigned version = RenderState::Global().Version();
    RenderSystem::ResetGlobals();
    EXPECT_FALSE(Shader::IsKeywordEnabled(levels[2]));
    EXPECT_EQ(RenderState::Global().Find("_UsrTime"), nullptr);
    // The version rises on a reset rather than starting over, so code comparing it with a
    // remembered number still sees a change.
    EXPECT_GT(RenderState::Global().Version(), version);
}

TEST_F(MaterialTest, ShadersByName) {
    EXPECT_EQ(Shader::Find("Diffuse")->RenderQueue(), Shader::kGeometryQueue);
    // Both lookups return the same object, so shaders can be compared by pointer.
    EXPECT_EQ(Shader::Find("Diffuse"), Shader::Find("Diffuse"));
    EXPECT_TRUE(Shader::Find("Sprites/Default")->IsTransparent());

    EXPECT_EQ(Shader::Find("Nowhere/Shader"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no shader named 'Nowhere/Shader'"), 1) << log.Text();
    // A material without its shader still works, with the error shader.
    auto broken = Material::Create("Nowhere/Shader");
    EXPECT_EQ(broken->GetShader(), Shader::ErrorShader());
    log.Clear();

    auto made = Shader::Create("Test/Glow", {{"_Power", ShaderValue::OfFloat(2.f), {}}}, {"GLOW_ON"},
                               BlendMode::Additive, Shader::kTransparentQueue + 5);
    // Find searches by name, so a shader made in code has to be registered first;
    // Material::Create(made) takes the pointer and needs no lookup.
    Shader::Register(made);
    EXPECT_EQ(Shader::Find("Test/Glow"), made);
    EXPECT_TRUE(made->HasKeyword("GLOW_ON"));
    EXPECT_FALSE(made->ZWrite());
    EXPECT_FLOAT_EQ(Material::Create(made)->GetFloat("_Power"), 2.f);
    // With no queue of its own, the material takes the shader's: 3000 + 5.
    EXPECT_EQ(Material::Create(made)->RenderQueue(), 3005);
    Shader::Unregister("Test/Glow");
}

}  // namespace
