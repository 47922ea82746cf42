/*
 * Checks when scenes are loaded and what a load leaves standing. LoadSceneNow() acts at once,
 * while LoadScene() only records a request that is carried out when a frame ends, so those tests
 * call Step() before looking for the result. Single loads replace the loaded scenes apart from
 * persistent objects, and additive loads join them. A listener on SceneManager notes every
 * finished load, which lets the tests check order, mode and number as well as the scenes that
 * remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"

using namespace engine;
using namespace datatest;

namespace {

class SceneLoading : public DataTest {
protected:
    SceneLoading() { Listen(); }
    // SceneManager forgets its listeners when a Runtime is made.
    void Listen() {
        // The listener keeps a pointer to this fixture, so it must not be called once the fixture
        // is gone.
        SceneManager::SceneLoaded().Add([this](Scene& scene, bool additive) { loaded.emplace_back(scene.Name(), additive); });
    }
    // Keeps the order of LoadedScenes(), so comparing the result checks the order of the scenes as
    // well as their names.
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::LoadedScenes()) names.push_back(s->Name());
        return names;
    }
    std::vector<std::pair<std::string, bool>> loaded;
};

TEST_F(SceneLoading, SingleReplacesScenesButKeepsPersistentObjects) {
    SceneObject& keeper = SceneObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    // A Ref can still be asked after its object is destroyed, which the plain reference above
    // cannot.
    Ref<SceneObject> keep(keeper);
    // Lets the level time rise above 0, or the check for a reset after the load would prove
    // nothing.
    StepFrames(30);
    ASSERT_GT(Time::TimeSinceLevelLoad(), 0.f);

    ASSERT_TRUE(SceneLoader::LoadSceneNow("Level"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Level");
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "Level");
    EXPECT_EQ(Time::TimeSinceLevelLoad(), 0.f);
    Ref<SceneObject> levelRoot(SceneObject::Find("LevelRoot"));
    ASSERT_TRUE(levelRoot);

    ASSERT_TRUE(SceneLoader::LoadSceneNow("Extra", LoadSceneMode::Single));
    // Level is gone, while the scene that holds the persistent objects stays and is listed last.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Extra", "DontDestroyOnLoad"}));
    EXPECT_TRUE(levelRoot.IsNull());
    EXPECT_TRUE(keep) << "a persistent object survives single loads";
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "Extra");
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, bool>>{{"Level", false}, {"Extra", false}}));
}

TEST_F(SceneLoading, AdditiveJoinsTheLoadedScenesAndKeepsTheActiveOne) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Level"));
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Extra", LoadSceneMode::Additive));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level", "Extra"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Level");
    // An additive load changes neither the active scene nor the level name.
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "Level");
    EXPECT_NE(SceneObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(&SceneObject::Find("ExtraRoot")->GetScene(), SceneManager::FindScene("Extra"));
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, bool>>{{"Level", false}, {"Extra", true}}));
}

TEST_F(SceneLoading, LoadSceneWaitsForTheEndOfTheFrame) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Switcher"));
    // Taken before the frame runs, so that the destruction of the object can be seen afterwards.
    Ref<SceneObject> switcher(SceneObject::Find("Switch"));
    ASSERT_TRUE(switcher);
    // The switcher asks from its Update; the frame finishes with it alive, then the load runs.
    Step();
    EXPECT_TRUE(switcher.IsNull());
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "Level");
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // Asked from outside a frame: pending until the next frame ends.
    EXPECT_TRUE(SceneLoader::LoadScene("Extra", LoadSceneMode::Additive));
    EXPECT_TRUE(SceneLoader::IsLoading());
    EXPECT_EQ(SceneManager::FindScene("Extra"), nullptr);
    Step();
    EXPECT_NE(SceneManager::FindScene("Extra"), nullptr);
    EXPECT_FALSE(SceneLoader::IsLoading());
    // A second frame with no new request: a request left in place would load Extra again and add a
    // third name.
    Step();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Level", "Extra"})) << "a request loads once";
}

TEST_F(SceneLoading, APendingLoadDiesWithItsRuntime) {
    EXPECT_TRUE(SceneLoader::LoadScene("Level"));
    EXPECT_TRUE(SceneLoader::IsLoading());
    // The old Runtime is destroyed before the new one is made, and the request has to go with it.
    // Listen() must follow, because otherwise nothing would be recorded and the count at the end
    // would be 0.
    runtime.reset();
    runtime.emplace();
    Listen();
    EXPECT_FALSE(SceneLoader::IsLoading());
    Step();
    EXPECT_EQ(SceneManager::FindScene("Level"), nullptr);

    EXPECT_TRUE(SceneLoader::LoadScene("Level"));
    Step();
    EXPECT_NE(SceneManager::FindScene("Level"), nullptr);
    // Only the request made under the new Runtime was carried out.
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(SceneLoading, RefusedNamesAndMissingFilesChangeNothing) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Level"));
    const std::vector<std::string> before = SceneNames();
    // Removes the entry for Level, which would make the final check for an empty list fail.
    loaded.clear();
    for (const char* name : {"", "../Level", "Sub/Level", "..", "Level\\x", "Nowhere"}) {
        log.Clear();
        EXPECT_FALSE(SceneLoader::LoadSceneNow(name)) << name;
        EXPECT_FALSE(SceneLoader::LoadScene(name)) << name;
        // One error from each of the two calls, so LoadScene() refuses a bad name when asked and
        // not later, at the end of the frame.
        EXPECT_EQ(log.ErrorCount(), 2) << name << "\n" << log.Text();
    }
    // The log is cleared for each name and holds only the messages for the last one, so "Nowhere"
    // has to stay at the end of the list.
    EXPECT_TRUE(log.Contains("no scene file 'Scenes/Nowhere.json'")) << log.Text();
    EXPECT_FALSE(SceneLoader::LoadScene(99));
    EXPECT_FALSE(SceneLoader::IsLoading());
    // Runs a frame so that a request wrongly kept would load now and show up in the checks below.
    Step();
    EXPECT_EQ(SceneNames(), before);
    EXPECT_TRUE(loaded.empty());
    EXPECT_NE(SceneObject::Find("LevelRoot"), nullptr);
}

}  // namespace
