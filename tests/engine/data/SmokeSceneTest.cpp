// The shipped self-check content: the smoke scene and its prefab pass the content check, and the
// scene boots, instantiates, messages and reports ok with no error.
#include <gtest/gtest.h>

#include "engine/core/PlatformLog.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SmokeProbe.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SmokeScene : public test::EngineTest {
protected:
    SmokeScene() : m_previousRoot(DataPath::Root()) {
        DataPath::SetRoot(KORVANTH_DATA_DIR);
        Resources::Clear();
    }
    ~SmokeScene() override {
        Resources::Clear();
        if (!m_previousRoot.empty()) DataPath::SetRoot(m_previousRoot);
    }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(SmokeScene, ContentIsSound) {
    EXPECT_TRUE(ContentCheck::CheckFile("Scenes/Smoke.json").empty()) << log.Text();
    EXPECT_TRUE(ContentCheck::CheckFile("Resources/Smoke/Spinner.json").empty()) << log.Text();
}

TEST_F(SmokeScene, BootsAndReportsOk) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Smoke")) << log.Text();
    StepFrames(6);
    EXPECT_EQ(log.Count(LogLevel::Info, "SmokeProbe 'Smoke/Probe' ok"), 1) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_NE(SceneObject::Find("Smoke/Probe/Spinner(Clone)/Arm"), nullptr);
}

}  // namespace
