// The explosion shock waves: the pass made on the main camera, which waves a world point makes,
// wave slots and lifetimes, and the manager switching the pass off once no wave is left.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/effects/QVExplosionPostFX.h"
#include "support/EngineFixture.h"

using game::CamExplosionFXMgr;
using game::QVExplosionPostFX;

namespace {

// Spawns shock waves through the manager and reads them back from the pass on the main camera. The
// manager decides whether a world point makes a wave and creates the pass if there is none; the
// pass keeps the active waves, their slots and their times. Wave builds the parameters, with just
// the radius and duration left to the caller, since those decide acceptance and lifetime. Both
// classes are reached through static instances, and waves age by scaled game time.
QVExplosionPostFX::S_WaveParams Wave(float radius, float duration = 1.5f) {
    QVExplosionPostFX::S_WaveParams params;
    params.m_Amplitude = 0.3f;
    params.m_Freq = 20.f;
    params.m_Speed = 1.5f;
    params.m_Duration = duration;
    params.m_Radius = radius;
    return params;
}

class CamExplosionFXMgrTest : public test::EngineTest {
protected:
    // The passes look their shader up in the shipped data.
    CamExplosionFXMgrTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Screen::SetResolution(1280, 720);
    }
    ~CamExplosionFXMgrTest() override {
        // The screen size and data root are static, so they are put back for the tests that
        // follow.
        engine::Screen::Reset();
        engine::DataPath::SetRoot(m_previousRoot);
    }
    // Filled in the constructor's initializer list, before the body changes the root; read any
    // later it would hold the test's own folder.
    std::filesystem::path m_previousRoot;

    engine::Camera& MakeMainCamera() {
        engine::SceneObject& object = engine::SceneObject::Create("MainCamera");
        object.SetTag("MainCamera");
        return object.AddComponent<engine::Camera>();
    }
    CamExplosionFXMgr& MakeManager(const char* name = "FX") {
        return engine::SceneObject::Create(name).AddComponent<CamExplosionFXMgr>();
    }
};

TEST_F(CamExplosionFXMgrTest, InstanceIsTakenOnlyWhileEmptyAndClearedWithItsManager) {
    CamExplosionFXMgr& first = MakeManager("First");
    CamExplosionFXMgr& second = MakeManager("Second");
    EXPECT_EQ(CamExplosionFXMgr::Instance(), &first);
    // The second manager never held the slot, so destroying it leaves the first in place.
    engine::DestroyImmediate(second.Owner());
    EXPECT_EQ(CamExplosionFXMgr::Instance(), &first);
    engine::DestroyImmediate(first.Owner());
    EXPECT_EQ(CamExplosionFXMgr::Instance(), nullptr);

    MakeManager();
    ASSERT_NE(CamExplosionFXMgr::Instance(), nullptr);
    // Empties the slot while the manager's object is still alive, unlike the destruction above.
    CamExplosionFXMgr::ClearInstance();
    EXPECT_EQ(CamExplosionFXMgr::Instance(), nullptr);
}

TEST_F(CamExplosionFXMgrTest, PreloadMakesOnePassOnTheMainCamera) {
    CamExplosionFXMgr::PreloadResources();
    // Without a main camera there is nothing to put the pass on: the call warns and makes none,
    // and a later call can still succeed.
    EXPECT_EQ(QVExplosionPostFX::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CamExplosionFXMgr::PreloadResources() ... no main camera"), 1);

    engine::Camera& camera = MakeMainCamera();
    CamExplosionFXMgr::PreloadResources();
    // The repeated call finds the pass already there and must not add a second one to the camera.
    CamExplosionFXMgr::PreloadResources();
    ASSERT_NE(QVExplosionPostFX::Instance(), nullptr);
    EXPECT_EQ(&QVExplosionPostFX::Instance()->Owner(), &camera.Owner());
    EXPECT_EQ(camera.Owner().GetComponents<QVExplosionPostFX>().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CamExplosionFXMgrTest, APointBehindTheCameraNeedsABigWaveAndIsMirroredToTheFront) {
    CamExplosionFXMgr& manager = MakeManager();
    EXPECT_FALSE(manager.SpawnExplosionWaveFX({0.f, 0.f, 10.f}, Wave(1.f))) << "no main camera";
    MakeMainCamera();  // at the origin, looking along +z

    EXPECT_FALSE(manager.SpawnExplosionWaveFX({0.f, 0.f, -10.f}, Wave(0.5f)));
    // The small wave is turned down before a pass is made, so a refused point leaves the camera
    // untouched.
    EXPECT_EQ(QVExplosionPostFX::Instance(), nullptr);

    EXPECT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, -10.f}, Wave(1.f)));
    QVExplosionPostFX* pass = QVExplosionPostFX::Instance();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->Enabled());
    ASSERT_EQ(pass->NumActiveEffects(), 1);
    // The point straight behind the camera is mirrored to straight ahead, which is the middle of
    // the view: 0.5, 0.5.
    EXPECT_NEAR(pass->ActiveWaves()[0].m_Center.x, 0.5f, 1e-4f);
    EXPECT_NEAR(pass->ActiveWaves()[0].m_Center.y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(pass->ActiveWaves()[0].m_DistAtt, 1.f);
}

TEST_F(CamExplosionFXMgrTest, SlotsLifetimesAndSwitchingOff) {
    MakeMainCamera();
    CamExplosionFXMgr& manager = MakeManager();
    // Makes the pass ahead of any wave, so the first frame finds it idle and switches it off.
    CamExplosionFXMgr::PreloadResources();
    QVExplosionPostFX& pass = *QVExplosionPostFX::Instance();
    Step(0.1f);
    EXPECT_FALSE(pass.Enabled()) << "no wave: switched off after the first frame";

    ASSERT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f, 1.5f), 0.5f));
    ASSERT_TRUE(manager.SpawnExplosionWaveFX({1.f, 0.f, 5.f}, Wave(1.f, 0.1f)));
    ASSERT_EQ(pass.NumActiveEffects(), 2);
    EXPECT_EQ(pass.ActiveWaves()[0].m_SlotIdx, 0);
    EXPECT_EQ(pass.ActiveWaves()[1].m_SlotIdx, 1);
    // A delay is kept as a negative start time and added to the duration: 0.5 s of delay and 1.5 s
    // of wave give a time of -0.5 and a duration of 2.
    EXPECT_FLOAT_EQ(pass.ActiveWaves()[0].m_Time, -0.5f);
    EXPECT_FLOAT_EQ(pass.ActiveWaves()[0].m_Duration, 2.f);

    Step(0.25f);  // the short wave ends and frees slot 1, the next one taken
    ASSERT_EQ(pass.NumActiveEffects(), 1);
    ASSERT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f)));
    EXPECT_EQ(pass.ActiveWaves()[1].m_SlotIdx, 1);
    // Drops the waves and starts the slots again from 0.
    pass.Reset();
    ASSERT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f, 1.5f), 0.5f));
    EXPECT_EQ(pass.ActiveWaves()[0].m_SlotIdx, 0);

    // With the wave already there these three make four, the most the pass holds.
    for (int i = 0; i < 3; ++i) manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f));
    EXPECT_EQ(pass.NumActiveEffects(), 4);
    // The result tells that the point was accepted, not that a wave was added: the count below
    // stays at four.
    EXPECT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f))) << "a fifth is dropped by the pass";
    EXPECT_EQ(pass.NumActiveEffects(), 4);
    manager.Reset();
    EXPECT_EQ(pass.NumActiveEffects(), 0);

    // Delay 0.5 s, duration 1.5 s: the wave lives until its time passes 2 s after the delay began.
    ASSERT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f, 1.5f), 0.5f));
    StepFrames(19, 0.1f);  // time 1.4
    EXPECT_EQ(pass.NumActiveEffects(), 1);
    EXPECT_TRUE(pass.Enabled());
    // 27 frames in all bring the time from -0.5 to 2.2, past the stored duration of 2, so the wave
    // is gone and the pass is off again.
    StepFrames(8, 0.1f);
    EXPECT_EQ(pass.NumActiveEffects(), 0);
    EXPECT_FALSE(pass.Enabled());
}

TEST_F(CamExplosionFXMgrTest, PausedTimeHoldsTheWaves) {
    MakeMainCamera();
    CamExplosionFXMgr& manager = MakeManager();
    ASSERT_TRUE(manager.SpawnExplosionWaveFX({0.f, 0.f, 5.f}, Wave(1.f)));
    // At scale 0 the ten frames add nothing to the wave's time, so it neither moves on nor ends.
    engine::Time::SetTimeScale(0.f);
    StepFrames(10, 0.1f);
    // Put back before the ASSERT, which would leave the test at once on a failure.
    engine::Time::SetTimeScale(1.f);
    ASSERT_EQ(QVExplosionPostFX::Instance()->NumActiveEffects(), 1);
    EXPECT_FLOAT_EQ(QVExplosionPostFX::Instance()->ActiveWaves()[0].m_Time, 0.f);
}

}  // namespace
