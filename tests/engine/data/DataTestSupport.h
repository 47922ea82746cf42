#pragma once
// Components, records and the fixture shared by the data-layer tests. The data root is the fixture
// tree tests/data/scenes (Scenes/ and Resources/ below it) while a test runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/DataPath.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "support/EngineFixture.h"

namespace datatest {

enum class TestDoorState { Closed, Open, Locked = 7 };

struct TestAnim {
    std::string m_Clip;
    float m_Speed = 1.f;
    std::vector<int> m_Frames;
    TestDoorState m_State = TestDoorState::Closed;
    bool operator==(const TestAnim&) const = default;
};

struct TestTrack {
    TestAnim m_Main;
    std::vector<TestAnim> m_Layers;
    bool operator==(const TestTrack&) const = default;
};

// Every value kind a field can have.
class TestKinds : public engine::Component {
public:
    bool m_Bool = false;
    int m_Int = 0;
    unsigned m_Unsigned = 0;
    float m_Float = 0.f;
    double m_Double = 0.0;
    std::string m_String;
    TestDoorState m_State = TestDoorState::Closed;
    engine::Vector2 m_V2;
    engine::Vector3 m_V3;
    engine::Vector4 m_V4;
    engine::Quaternion m_Rotation;
    engine::Color m_Color;
    engine::Rect m_Rect;
    engine::Bounds m_Bounds;
    std::vector<float> m_Floats;
    std::vector<bool> m_Bools;
    std::vector<std::string> m_Strings;
    std::vector<TestDoorState> m_States;
    std::vector<std::vector<int>> m_Grid;
    TestAnim m_Anim;
    TestTrack m_Track;
    std::shared_ptr<engine::TextAsset> m_Text;
    std::shared_ptr<engine::Prefab> m_Prefab;
};

// Records what it saw when it woke: its fields and references must be set by then.
struct Wake {
    std::string object;
    float speed;
    std::string target;  // name of m_Target's object, "" when null
    bool operator==(const Wake&) const = default;
};
std::vector<Wake>& Wakes();

class TestDoor : public engine::Component {
public:
    void Awake() override;
    void Open() { m_State = TestDoorState::Open; }

    float m_Speed = 1.f;
    TestDoorState m_State = TestDoorState::Closed;
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<TestDoor> m_Other;
    engine::Ref<engine::Transform> m_Pivot;
    std::vector<engine::Ref<engine::SceneObject>> m_Targets;
};

// Base fields are set through the derived class.
class TestSlidingDoor : public TestDoor {
public:
    engine::Vector3 m_Slide;
};

// Asks for a scene load from Update, as a level script does.
class TestSwitcher : public engine::Component {
public:
    void Update() override;
    std::string m_Scene;
    bool m_Additive = false;
    int m_Requests = 0;
};

// Never registered: cloning leaves it out.
class TestOpaque : public engine::Component {};

// Sets the data root to tests/data/scenes and restores it; empties the resource cache around
// each test so no test sees another's cached files.
class DataTest : public test::EngineTest {
protected:
    DataTest();
    ~DataTest() override;
    static std::string FixtureRoot();

private:
    std::filesystem::path m_previousRoot;
};

}  // namespace datatest
