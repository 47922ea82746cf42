// The shipped blood manager template: its decal material and textures, its overlay with the screen
// quad, and the values the shaders read after a frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/core/TimeManager.h"
#include "game/effects/BloodFXManager.h"
#include "game/foundation/DeviceInfo.h"
#include "support/EngineFixture.h"

namespace {

using game::BloodFXManager;

// Runs the blood effect test against the shipped data folder on a 1280 x 720 screen at the high
// performance tier. These settings are shared by the whole process, so the constructor sets them
// and the destructor undoes them, leaving the next test in the same run unaffected.
class BloodFXContentTest : public test::EngineTest {
protected:
    // The old root is read in the initializer list, before SetRoot replaces it; read any later, it
    // would be lost. Resources are cleared first so that nothing loaded under the old root stands
    // in for shipped content.
    BloodFXContentTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::Resources::Clear();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Screen::SetResolution(1280, 720);
        game::DeviceInfo::Initialize(game::DeviceInfo::Performance::High);
    }
    // The root goes back last, after the resources loaded from the shipped folder have been
    // dropped.
    ~BloodFXContentTest() override {
        BloodFXManager::ClearInstance();
        game::DeviceInfo::Reset();
        engine::Screen::Reset();
        engine::Resources::Clear();
        engine::DataPath::SetRoot(m_previousRoot);
    }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(BloodFXContentTest, TheTemplateHoldsTheDecalMaterialAndTheOverlayQuad) {
    // Comparing with an empty list, rather than asking empty(), makes a failure print the problems
    // found in the file.
    for (const char* file : {"Resources/Effects/BloodFX.json", "Resources/Effects/BloodOverlay.json"})
        EXPECT_EQ(engine::ContentCheck::CheckFile(file), std::vector<std::string>{}) << file;
    game::TimeManager& time = engine::SceneObject::Create("Time").AddComponent<game::TimeManager>();
    engine::SceneObject& camera = engine::SceneObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();

    const std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Effects/BloodFX");
    ASSERT_NE(prefab, nullptr) << log.Text();
    // The returned object is not needed: the manager is reached through Instance() below, which
    // also shows that the template registers one.
    engine::Instantiate(*prefab);
    BloodFXManager* manager = BloodFXManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->m_Material, nullptr);
    EXPECT_EQ(manager->m_Material->GetShader()->ShaderName(), "QUORVEL/Effects/BloodDecals");
    // The splash atlas (2 x 2 tiles) and the drop atlas (4 x 1) the manager's tile counts assume.
    const auto splashes = manager->m_Material->GetTexture("_MainTex");
    const auto drops = manager->m_Material->GetTexture("_DropsTex");
    ASSERT_NE(splashes, nullptr);
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(splashes->Width(), splashes->Height());
    // Four square tiles side by side: an atlas 64 pixels high must be 256 wide.
    EXPECT_EQ(drops->Width(), 4 * drops->Height());

    engine::SceneObject* overlay = manager->OverlayInstance();
    ASSERT_NE(overlay, nullptr);
    const auto* filter = overlay->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->GetSharedMesh(), nullptr);
    EXPECT_EQ(filter->GetSharedMesh()->Vertices().size(), 4u) << "one screen quad";
    // Two triangles of three indices each, sharing the four vertices.
    EXPECT_EQ(filter->GetSharedMesh()->GetTriangles(0).size(), 6u);

    manager->SpawnBloodSplatterAuto(0.5f);
    time.SetTimeScale(0.5f, 0.f, 0.f, 5.f, true);
    // The splatter and the slow motion are requested first, so these frames carry both into the
    // material values and the mesh read below.
    StepFrames(3);
    engine::Renderer* renderer = overlay->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    // Fatal on a mismatch, since the next checks index the first material.
    ASSERT_EQ(renderer->GetMaterials().size(), 1u);
    EXPECT_EQ(renderer->GetMaterials()[0]->GetShader()->ShaderName(), "QUORVEL/Effects/BloodOverlay");
    // The product is 0.28; the tolerance only absorbs float rounding.
    EXPECT_NEAR(renderer->GetMaterials()[0]->GetVector("_Params").x, 0.35f * 0.8f, 1e-5f) << "slow motion at 0.5";
    EXPECT_GT(manager->m_Material->GetFloat("_UsrTime"), 0.f);
    // Four vertices for each decal and two more besides: three decals give 14. Taking the count
    // from Decals() keeps the check independent of how many the splatter made.
    EXPECT_EQ(manager->GetMesh()->Vertices().size(), 4u * manager->Decals().size() + 2u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
