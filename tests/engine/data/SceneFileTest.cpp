/*
 * Loads scene files from the fixture folder and checks the objects they create, the references
 * between them and the refusal of damaged files. A good load sets fields and references first and
 * runs the creation steps afterwards, which the Wakes() record makes visible. A damaged file must
 * leave live objects, loaded scenes and that record as they were. ContentCheck is held to the same
 * messages as the loader, but has to find them without creating objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/SceneLoader.h"

using namespace engine;
using namespace datatest;

namespace {

using SceneFiles = DataTest;

TEST_F(SceneFiles, ReferencesResolveByIdPathAndComponentAfterTheWholeFileExists) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Refs")) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    SceneObject* root = SceneObject::Find("/Root");
    SceneObject* later = SceneObject::Find("/Later");
    ASSERT_TRUE(root && later);
    // Find() on a Transform searches from that object, so "Door" here is the one below Root.
    auto* door = root->GetTransform().Find("Door")->Owner().GetComponent<TestDoor>();
    auto* slider = root->GetTransform().Find("Slider")->Owner().GetComponent<TestSlidingDoor>();
    auto* laterDoor = later->GetComponent<TestDoor>();
    ASSERT_TRUE(door && slider && laterDoor);

    EXPECT_EQ(door->m_Speed, 3.f);
    EXPECT_EQ(door->m_Target.Get(), later);                                  // by path, a later root
    EXPECT_EQ(door->m_Other.Get(), laterDoor);                               // by id, a component
    EXPECT_EQ(door->m_Pivot.Get(), &root->GetTransform());                   // the Transform
    ASSERT_EQ(door->m_Targets.size(), 2u);
    EXPECT_EQ(door->m_Targets[0].Get(), root);
    // An object may refer to itself: the second target is the one that carries this very
    // component.
    EXPECT_EQ(door->m_Targets[1].Get(), &door->Owner());
    EXPECT_EQ(laterDoor->m_Other.Get(), slider);                             // a derived class counts
    EXPECT_EQ(slider->m_Speed, 4.f);
    EXPECT_EQ(slider->m_Slide, Vector3(1, 0, 0));
    EXPECT_FALSE(slider->Enabled());

    // Object keys.
    EXPECT_EQ(later->Layer(), 4);
    EXPECT_EQ(later->Tag(), "Player");
    EXPECT_EQ(later->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Compared with a tolerance, because turning Euler angles into a quaternion rounds.
    EXPECT_TRUE(Quaternion::Approximately(later->GetTransform().LocalRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(later->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root->Layer(), 0);
    EXPECT_EQ(root->Tag(), "Untagged");
}

TEST_F(SceneFiles, CreationStepsRunInFileOrderWithFieldsSetAndSkipInactiveObjects) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Refs")) << log.Text();
    // Each entry holds the object's path, its m_Speed and the name of its m_Target. Root/Door
    // wakes first and already sees "Later", which wakes last, so references are in place before
    // the first creation step runs. Root/Sleeper is inactive and has no entry.
    EXPECT_EQ(Wakes(), (std::vector<Wake>{{"Root/Door", 3.f, "Later"}, {"Root/Slider", 4.f, ""}, {"Later", 1.f, ""}}));
    Transform* sleeper = SceneObject::Find("/Root")->GetTransform().Find("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->Owner().ActiveSelf());
    // Activating the object runs the creation step it missed, so a fourth entry appears with the 9
    // from the file in its field.
    sleeper->Owner().SetActive(true);
    ASSERT_EQ(Wakes().size(), 4u);
    EXPECT_EQ(Wakes().back(), (Wake{"Root/Sleeper", 9.f, ""}));
}

// Each damaged file is refused with one message naming the file, the object and the field, and
// nothing of it is created; the content check finds the same message without loading.
TEST_F(SceneFiles, DamagedFilesAreRefusedWithOneMessageAndCreateNothing) {
    struct Case {
        const char* scene;
        // All of these must occur in the one message. A case lists several where the text between
        // them is left open.
        std::vector<std::string> fragments;
    };
    // The expected messages quote misspelled names such as 'TestDorr', 'm_Sped' and 'postion'
    // exactly as they must be reported, so correcting the spelling here would break the match.
    // Positions in arrays count from 0: 'm_Targets[1]' is the second target.
    const Case cases[] = {
        {"Bad_InvalidJson", {"Scenes/Bad_InvalidJson.json: invalid JSON", "line 2"}},
        {"Bad_UnknownComponent",
         {"Scenes/Bad_UnknownComponent.json: object 'Root/Door' component 'TestDorr': no component class"}},
        {"Bad_UnknownField",
         {"Scenes/Bad_UnknownField.json: object 'Root/Door' component 'TestDoor' field 'm_Sped': the class has no such "
          "field (fields: m_Speed, m_State,"}},
        {"Bad_WrongType",
         {"Scenes/Bad_WrongType.json: object 'Root/Door' component 'TestDoor' field 'm_Speed': expected a number, got a "
          "string"}},
        {"Bad_DanglingId",
         {"Scenes/Bad_DanglingId.json: object 'Root/Door' component 'TestDoor' field 'm_Target': no object with id 99"}},
        {"Bad_DanglingPath",
         {"Scenes/Bad_DanglingPath.json: object 'Root/Door' component 'TestDoor' field 'm_Target': no object at path "
          "'Root/Window'"}},
        {"Bad_NoSuchComponent",
         {"Scenes/Bad_NoSuchComponent.json: object 'Root/Door' component 'TestDoor' field 'm_Other': object 'Root' has "
          "no component 'TestDoor'"}},
        {"Bad_EnumName",
         {"Scenes/Bad_EnumName.json: object 'Root/Door' component 'TestDoor' field 'm_State': 'Ajar' is not a "
          "TestDoorState"}},
        {"Bad_AmbiguousPath", {"Scenes/Bad_AmbiguousPath.json: object 'Root/Door' component 'TestDoor' field 'm_Target'",
                               "'Root/Twin' names 2 objects"}},
        {"Bad_UnknownKey", {"Scenes/Bad_UnknownKey.json: object 'Root/Door': unknown key 'postion'"}},
        {"Bad_UnknownLayer", {"Scenes/Bad_UnknownLayer.json: object 'Root/Door' key 'layer': unknown layer 'Lava'"}},
        {"Bad_LateError",
         {"Scenes/Bad_LateError.json: object 'Root/Door' component 'TestDoor' field 'm_Targets[1]': no object with id 7"}},
    };
    // A good scene is loaded first so that a refused load has something it could damage. The
    // object count and scene list taken here are the state each case must leave behind.
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Level"));
    const int objectsBefore = Object::LiveCount();
    const auto scenesBefore = SceneManager::LoadedScenes();
    // Drops anything recorded while Level loaded; from here on, an entry can only come from a
    // scene that should have been refused.
    Wakes().clear();
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(SceneLoader::LoadSceneNow(c.scene)) << c.scene;
        // ASSERT, because the next line takes the last log entry and needs one to exist.
        ASSERT_EQ(log.ErrorCount(), 1) << c.scene << "\n" << log.Text();
        const std::string& message = log.Entries().back().text;
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.scene << "\n  wanted: " << fragment << "\n  got: " << message;
        // Catches a loader that builds objects before it has checked the whole file.
        // Bad_LateError, whose fault is in the second element of a list, is one such case.
        EXPECT_EQ(Object::LiveCount(), objectsBefore) << c.scene;
        EXPECT_EQ(SceneManager::LoadedScenes(), scenesBefore) << c.scene;
        EXPECT_TRUE(Wakes().empty()) << c.scene;

        const std::vector<std::string> found = ContentCheck::CheckFile(std::string("Scenes/") + c.scene + ".json");
        ASSERT_EQ(found.size(), 1u) << c.scene;
        // The search runs this way round because the logged message may have more text around the
        // checker's finding.
        EXPECT_NE(message.find(found.front()), std::string::npos) << found.front();
    }
    // After all the refusals, the scene loaded at the start is still the current level.
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "Level");
    EXPECT_NE(SceneObject::Find("LevelRoot"), nullptr);
}

TEST_F(SceneFiles, ContentCheckCoversEveryFixtureWithoutCreatingObjects) {
    const int objectsBefore = Object::LiveCount();
    EXPECT_TRUE(ContentCheck::CheckFile("Scenes/Refs.json").empty());
    EXPECT_TRUE(ContentCheck::CheckFile("Resources/Door.json").empty());
    const std::vector<std::string> errors = ContentCheck::CheckAllScenesAndPrefabs();
    // Counts the errors that contain the fragment; one that contains it twice still counts once.
    auto mentions = [&errors](const std::string& fragment) {
        int n = 0;
        for (const std::string& e : errors) n += e.find(fragment) != std::string::npos;
        return n;
    };
    // One error for each of the twelve Bad_ scenes in the table above. A new damaged scene in the
    // fixture folder changes this number.
    EXPECT_EQ(mentions("Scenes/Bad_"), 12) << testing::PrintToString(errors);
    EXPECT_GE(mentions("Resources/BadPrefab.json: object 'BadPrefab/Part' component 'TestDoor' field 'm_Speed'"), 1);
    EXPECT_GE(mentions("Resources/Cycle.json"), 1);
    // Counts cannot be negative, so a sum of 0 means that none of the four good files is
    // mentioned.
    EXPECT_EQ(mentions("Refs.json") + mentions("Level.json") + mentions("Door.json") + mentions("Holder.json"), 0);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

}  // namespace
