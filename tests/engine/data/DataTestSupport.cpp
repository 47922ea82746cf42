/*
 * Describes the test enum, records and components to the engine as a side effect of initializing
 * namespace-scope constants, so no test has to register them itself. A TestDoor that wakes adds an
 * entry to the list behind Wakes(), which tests compare to see what was set by then. The fixture
 * moves the data root to the test scenes and empties the resource cache and that list before the
 * test body; its destructor empties the cache again and puts the earlier root back.
 */
#include "DataTestSupport.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/data/EnumType.h"
#include "engine/data/RecordType.h"
#include "engine/data/SceneLoader.h"

namespace datatest {

using namespace engine;

namespace {

// Names are paired with enumerators, not with positions: Locked is third here but its value is 7.
const EnumType<TestDoorState> s_doorState("TestDoorState", {{"Closed", TestDoorState::Closed},
                                                            {"Open", TestDoorState::Open},
                                                            {"Locked", TestDoorState::Locked}});

const auto s_anim = RecordType<TestAnim>("TestAnim")
                        .Field("m_Clip", &TestAnim::m_Clip)
                        .Field("m_Speed", &TestAnim::m_Speed)
                        .Field("m_Frames", &TestAnim::m_Frames)
                        .Field("m_State", &TestAnim::m_State);

// The step-by-step form of a record registration.
const bool s_track = [] {
    // Static, so the registration object outlives the lambda; the returned true only gives the
    // constant an initial value.
    static const RecordType<TestTrack> type("TestTrack");
    type.Field("m_Main", &TestTrack::m_Main);
    type.Field("m_Layers", &TestTrack::m_Layers);
    return true;
}();

const auto s_kinds = ComponentType<TestKinds>("TestKinds")
                         .Field("m_Bool", &TestKinds::m_Bool)
                         .Field("m_Int", &TestKinds::m_Int)
                         .Field("m_Unsigned", &TestKinds::m_Unsigned)
                         .Field("m_Float", &TestKinds::m_Float)
                         .Field("m_Double", &TestKinds::m_Double)
                         .Field("m_String", &TestKinds::m_String)
                         .Field("m_State", &TestKinds::m_State)
                         .Field("m_V2", &TestKinds::m_V2)
                         .Field("m_V3", &TestKinds::m_V3)
                         .Field("m_V4", &TestKinds::m_V4)
                         .Field("m_Rotation", &TestKinds::m_Rotation)
                         .Field("m_Color", &TestKinds::m_Color)
                         .Field("m_Rect", &TestKinds::m_Rect)
                         .Field("m_Bounds", &TestKinds::m_Bounds)
                         .Field("m_Floats", &TestKinds::m_Floats)
                         .Field("m_Bools", &TestKinds::m_Bools)
                         .Field("m_Strings", &TestKinds::m_Strings)
                         .Field("m_States", &TestKinds::m_States)
                         .Field("m_Grid", &TestKinds::m_Grid)
                         .Field("m_Anim", &TestKinds::m_Anim)
                         .Field("m_Track", &TestKinds::m_Track)
                         .Field("m_Text", &TestKinds::m_Text)
                         .Field("m_Prefab", &TestKinds::m_Prefab);

const auto s_door = ComponentType<TestDoor>("TestDoor")
                        .Field("m_Speed", &TestDoor::m_Speed)
                        .Field("m_State", &TestDoor::m_State)
                        .Field("m_Target", &TestDoor::m_Target)
                        .Field("m_Other", &TestDoor::m_Other)
                        .Field("m_Pivot", &TestDoor::m_Pivot)
                        .Field("m_Targets", &TestDoor::m_Targets)
                        .Method("Open", &TestDoor::Open);

// Names just the field this class adds; the inherited ones are registered with TestDoor above.
const auto s_sliding = ComponentType<TestSlidingDoor>("TestSlidingDoor").Field("m_Slide", &TestSlidingDoor::m_Slide);

// m_Requests stays out of the registration: it is a counter kept while running.
const auto s_switcher = ComponentType<TestSwitcher>("TestSwitcher")
                            .Field("m_Scene", &TestSwitcher::m_Scene)
                            .Field("m_Additive", &TestSwitcher::m_Additive);

}  // namespace

std::vector<Wake>& Wakes() {
    // A function-local static is built on first use, so callers do not depend on the
    // initialization order of source files.
    static std::vector<Wake> wakes;
    return wakes;
}

void TestDoor::Awake() {
    const SceneObject* target = m_Target.Get();
    Wakes().push_back({Owner().FullName(), m_Speed, target ? target->Name() : ""});
}

void TestSwitcher::Update() {
    // The counter grows on each update, but only the update that reads 0 asks for the load: after
    // three updates m_Requests is 3 and one request was made.
    if (m_Requests++ == 0)
        SceneLoader::LoadScene(m_Scene, m_Additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
}

// The old root is saved in the initializer list, before the body replaces it.
DataTest::DataTest() : m_previousRoot(DataPath::Root()) {
    DataPath::SetRoot(FixtureRoot());
    Resources::Clear();
    Wakes().clear();
}

DataTest::~DataTest() {
    Resources::Clear();
    // An empty saved path means there was no root to go back to, so the fixture's stays set.
    if (!m_previousRoot.empty()) DataPath::SetRoot(m_previousRoot);
}

std::string DataTest::FixtureRoot() { return std::string(KORVANTH_TEST_DATA_DIR) + "/scenes"; }

}  // namespace datatest
