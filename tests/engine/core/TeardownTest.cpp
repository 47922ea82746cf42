// Objects still alive when the process exits are freed safely, whether or not a Runtime was made
// and destroyed first (another host of the engine may keep scenes to the end).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

class TeardownProbe final : public Component {};

TEST(TeardownDeathTest, ObjectsAliveAtExitAreFreedAfterTheScenesWithoutARuntime) {
    // A fresh process (re-run of this executable) makes the scene list before any object, the
    // order in which a plain host reaches the engine.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SceneManager::SceneLoaded();
            SceneObject& left = SceneObject::Create("Left at exit");
            left.AddComponent<TeardownProbe>();
            SceneObject::Create("Child at exit").GetTransform().SetParent(&left.GetTransform(), false);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
