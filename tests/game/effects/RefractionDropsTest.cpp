// Water and gobs on the screen: the refraction pass draws the image and then the screen's drop mesh
// over it, and is on exactly while drops live; a water trigger's drops reach the screen (10 a second
// for 1.25 s asks for 12 and carries half a drop); green gobs switch the drops' colour, and a swipe
// wipes nothing while the droplet simulation holds no droplet.
#include <gtest/gtest.h>

#include "ScreenPassFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "game/effects/GobEffect.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/ScreenDrops.h"
#include "game/effects/TriggerWaterDrops.h"
#include "game/effects/WaterDroplets.h"
#include "game/effects/WaterDropletsMgr.h"

using engine::RenderCallType;
using engine::SceneObject;
using game::QVRefractionEffects;
using game::ScreenDrops;

namespace {

constexpr float kFrame = 0.125f;  // seconds; exact in binary

class RefractionDropsTest : public test::ScreenPassTest {
protected:
    // The camera as the level holds it: the simulation, the pass (off), its manager, and the screen
    // drops on a child whose mesh holder the pass names.
    QVRefractionEffects& MakeCameraPasses() {
        engine::Camera& camera = MakeMainCamera();
        SceneObject& eye = camera.Owner();
        eye.SetActive(false);
        eye.AddComponent<game::WaterDroplets>();
        SceneObject& holder = SceneObject::Create("ScreenDrops");
        holder.GetTransform().SetParent(&eye.GetTransform());
        holder.AddComponent<engine::MeshFilter>();  // as the level holds it, so the pass can name it
        drops = &holder.AddComponent<ScreenDrops>();
        auto& pass = eye.AddComponent<QVRefractionEffects>();
        pass.m_ShaderName = "QUORVEL/PostFX/Refraction";
        pass.m_WaterScreenRefractionMat = engine::Resources::Load<engine::Material>("Effects/WaterScreenRefraction");
        pass.m_ScreenDropsSimMeshFilter = holder.GetComponent<engine::MeshFilter>();
        pass.SetEnabled(false);
        eye.AddComponent<game::WaterDropletsMgr>();
        eye.SetActive(true);
        return pass;
    }
    ScreenDrops* drops = nullptr;
};

TEST_F(RefractionDropsTest, ThePassIsOnWhileDropsLiveAndDrawsThemOverTheImage) {
    QVRefractionEffects& pass = MakeCameraPasses();
    ASSERT_EQ(QVRefractionEffects::Instance(), &pass);
    EXPECT_TRUE(pass.m_InitOK);
    Step(kFrame);
    EXPECT_FALSE(pass.Enabled()) << "no drops: no pass";
    EXPECT_FALSE(game::PostFXTracking::RefractionFXActive);

    pass.AddWaterDropsToScreen(5);
    EXPECT_EQ(drops->NumDecals(), 5) << "the drops reach the screen";
    Step(kFrame);
    EXPECT_TRUE(pass.Enabled());
    EXPECT_TRUE(game::PostFXTracking::RefractionFXActive);
    Step(kFrame);
    const auto blits = null->Of(RenderCallType::Blit);
    const auto meshes = null->Of(RenderCallType::DrawMeshNow);
    ASSERT_FALSE(blits.empty()) << "the image is copied first";
    ASSERT_EQ(meshes.size(), 1u) << log.Text();
    EXPECT_EQ(meshes[0]->mesh, pass.DrawnDrops()) << "then the drops drawn over it";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    for (int i = 0; i < 24; ++i) Step(kFrame);  // past the drops' 2.75 s at most
    EXPECT_EQ(drops->NumDecals(), 0);
    EXPECT_FALSE(pass.Enabled()) << "off again once the drops are gone";
}

// The pass draws each drop's quad cut down to where its tile of the drop texture has cover: inside
// the whole quad, with the values the whole quad has at its corners, and a good deal smaller.
TEST_F(RefractionDropsTest, EachDropIsDrawnOnlyWhereItsTileHasCover) {
    QVRefractionEffects& pass = MakeCameraPasses();
    drops->SpawnDrops(8);
    Step(kFrame);
    const engine::Mesh& whole = *drops->GetMesh();
    const engine::Mesh* cut = pass.DrawnDrops();
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(cut, &whole);
    ASSERT_EQ(cut->VertexCount(), whole.VertexCount()) << "four corners a drop and the bounds' two";
    EXPECT_EQ(cut->GetIndices(0).size(), whole.GetIndices(0).size());
    const auto& p = whole.Vertices();
    const auto& q = cut->Vertices();
    float wholeArea = 0.f, cutArea = 0.f;
    for (size_t v = 0; v + 2 < p.size(); v += 4) {
        const engine::Vector2 uvMin = whole.Uv()[v], uvMax = whole.Uv()[v + 2];
        for (size_t c = 0; c < 4; ++c) {
            const engine::Vector2 at = cut->Uv()[v + c];
            EXPECT_TRUE(at.x >= uvMin.x && at.x <= uvMax.x && at.y >= uvMin.y && at.y <= uvMax.y) << "inside the tile";
            // Where the whole quad has this texture coordinate, it has this position and marker.
            const float fu = (at.x - uvMin.x) / (uvMax.x - uvMin.x), fv = (at.y - uvMin.y) / (uvMax.y - uvMin.y);
            const engine::Vector3 there = p[v] + (p[v + 1] - p[v]) * fu + (p[v + 3] - p[v]) * fv;
            EXPECT_NEAR(q[v + c].x, there.x, 1e-5f);
            EXPECT_NEAR(q[v + c].y, there.y, 1e-5f);
            EXPECT_EQ(q[v + c].z, p[v].z) << "the spawn time";
            EXPECT_NEAR(cut->Uv2()[v + c].y, 1.f - fv, 1e-5f) << "the lower edge's run, in proportion";
            EXPECT_EQ(cut->Uv2()[v + c].x, whole.Uv2()[v].x) << "the life";
        }
        wholeArea += (p[v + 1].x - p[v].x) * (p[v + 3].y - p[v].y);
        cutArea += (q[v + 1].x - q[v].x) * (q[v + 3].y - q[v].y);
    }
    EXPECT_GT(cutArea, 0.3f * wholeArea);
    EXPECT_LT(cutArea, 0.7f * wholeArea) << "round drops cover about half of their tiles";

    QVRefractionEffects::SetCutsDropsToCover(false);
    EXPECT_EQ(pass.DrawnDrops(), &whole) << "the whole quads, for comparing";
    QVRefractionEffects::SetCutsDropsToCover(true);
    // A mesh not laid out as drop quads is drawn as it is.
    auto other = std::make_shared<engine::Mesh>();
    other->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    other->SetTriangles({0, 1, 2});
    pass.m_ScreenDropsSimMeshFilter->SetSharedMesh(other);
    EXPECT_EQ(pass.DrawnDrops(), other.get());
}

TEST_F(RefractionDropsTest, ASecondPassFailsItsSetUp) {
    MakeCameraPasses();
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<engine::Camera>();
    other.AddComponent<QVRefractionEffects>();
    EXPECT_NE(QVRefractionEffects::Instance(), other.GetComponent<QVRefractionEffects>());
}

TEST_F(RefractionDropsTest, AWaterTriggerAsksForItsDropsAndCarriesTheFraction) {
    MakeCameraPasses();
    SceneObject& leak = SceneObject::Create("Leak");
    auto& trigger = leak.AddComponent<game::TriggerWaterDrops>();
    struct Case {
        float seconds;  // since the first contact step
        int asked;
        float carried;
    };
    // 1.25 s at 10 a second: 12 drops, half a drop carried; the next 0.125 s adds 1.25 more.
    const Case cases[] = {{0.f, 0, 0.f}, {1.25f, 12, 0.5f}, {1.375f, 1, 0.75f}};
    float last = 0.f;
    for (const Case& c : cases) {
        while (last < c.seconds) {
            Step(kFrame);
            last += kFrame;
        }
        if (c.seconds == 0.f) last = 0.f;
        EXPECT_EQ(trigger.GenerateDrops(), c.asked) << c.seconds;
        EXPECT_FLOAT_EQ(trigger.m_NumDropsToGenerate, c.carried) << c.seconds;
    }
    EXPECT_EQ(drops->NumDecals(), 13);
}

TEST_F(RefractionDropsTest, GobsTintTheDropsAndASwipeWipesNothingWithoutDroplets) {
    QVRefractionEffects& pass = MakeCameraPasses();
    SceneObject& player = SceneObject::Create("Player");
    auto& gob = player.AddComponent<game::GobEffect>();
    Step(kFrame);
    EXPECT_FALSE(gob.CleanGob({0.5f, 0.5f}, {0.2f, 0.f})) << "not in gob mode";
    gob.SpawnGob({0.5f, 0.5f});
    EXPECT_TRUE(gob.m_GobMode);
    EXPECT_EQ(pass.m_WaterScreenRefractionMat->GetColor("_Color"), engine::Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_FALSE(gob.CleanGob({0.5f, 0.5f}, {0.2f, 0.f})) << "the simulation reports no droplet";
    Step(kFrame);
    EXPECT_TRUE(gob.m_GobMode) << "no droplet ever went, so the mode stays";
    gob.ConfigureDropletsForDroplets();
    EXPECT_EQ(pass.m_WaterScreenRefractionMat->GetColor("_Color"), engine::Color(0.f, 0.f, 0.f, 0.f));
}

}  // namespace
