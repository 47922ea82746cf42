// The level's initializer and the dynamic obstacles it sets up: obstacle changes with their parts,
// links and AI markers, objects switched by the device grade, and the spawn and pickup zones
// switched once on the update after the first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/data/DataPath.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Application.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSystem.h"
#include "game/ai/ActionPoint.h"
#include "game/ai/SpawnZone.h"
#include "game/core/DynamicFWObstacle.h"
#include "game/core/GameFlowInitializer.h"
#include "game/core/PickupAutoCollectZone.h"
#include "game/core/PickupManager.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/DisableBasedOnPerformance.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using E_State = DynamicFWObstacle::E_State;
using Performance = DeviceInfo::Performance;

// The step length for the whole file. Run turns seconds into whole frames of this size by adding
// 0.5 before the cast, so a quotient just under 18 for 0.9 s still gives 18 frames and not 17.
// Durations that are not multiples of 0.05 s are rounded to the nearest frame.
constexpr float kFrame = 0.05f;

// The name is taken by value and moved on, so literals and temporaries can both be passed. Under a
// parent that is switched off, the new object is inactive in the hierarchy, which the rigs below
// rely on while they are being put together.
SceneObject& Child(SceneObject& parent, std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

// An obstacle with an optional upper part (clip of 1 s), a lower part (clip of 2 s), a link with
// an AI marker and an icon, built switched off so its data is set before it is created.
struct Obstacle {
    SceneObject* root = nullptr;
    DynamicFWObstacle* obstacle = nullptr;
    // Null when the rig was built without an upper part, just as the two fields below are null
    // without a lower part. Upper() and Lower() do not check this, so call them only on rigs that
    // have the part.
    Animation* upper = nullptr;
    Animation* lower = nullptr;
    SceneObject* lowerMesh = nullptr;
    OffMeshLink* link = nullptr;
    ActionPoint* point = nullptr;
    SceneObject* icon = nullptr;

    // Looks the state up by the clip name that MakeObstacle gives, so the two strings have to stay
    // the same.
    AnimationState* Upper() const { return upper->State("UpperOpen"); }
    AnimationState* Lower() const { return lower->State("LowerOpen"); }
};

// Builds the whole hierarchy under an inactive root and wakes it as the last step. Leaving a part
// out skips its mesh object and Animation, but both clips are assigned regardless, so an obstacle
// can hold a clip with nothing to play it on.
Obstacle MakeObstacle(const std::string& name, E_State init, bool withUpper = true, bool withLower = true) {
    Obstacle rig;
    SceneObject& root = SceneObject::Create(name);
    root.SetActive(false);
    rig.root = &root;
    if (withUpper) rig.upper = &Child(root, "UpperMesh").AddComponent<Animation>();
    if (withLower) {
        rig.lowerMesh = &Child(root, "LowerMesh");
        rig.lowerMesh->SetActive(false);  // the obstacle switches its lower part on
        rig.lower = &rig.lowerMesh->AddComponent<Animation>();
    }
    SceneObject& link = Child(root, "Link");
    rig.link = &link.AddComponent<OffMeshLink>();
    rig.point = &link.AddComponent<ActionPoint>();
    rig.icon = &Child(root, "Icon");
    rig.obstacle = &root.AddComponent<DynamicFWObstacle>();
    // Written while the root is still off: the initial state decides how the link is set on
    // waking, so a value assigned after SetActive(true) would come too late.
    rig.obstacle->m_InitState = init;
    rig.obstacle->m_OpenAnimUpper = AnimationClip::Create("UpperOpen", 1.f);
    rig.obstacle->m_OpenAnimLower = AnimationClip::Create("LowerOpen", 2.f);
    // Callers check the link, the icon and the lower mesh straight after this returns, with no
    // frame stepped, so waking the root has to do that setup at once.
    root.SetActive(true);
    return rig;
}

// A missing state counts as not playing. A false result alone therefore does not show that the
// clip was registered; the creation test checks that separately by comparing the states with null.
bool Playing(const AnimationState* state) {
    return state != nullptr && state->Enabled();
}

class GameFlowInitializerTest : public test::EngineTest {
protected:
    ~GameFlowInitializerTest() override {
        // The device grade is global and several tests set it, so it is cleared here, or the next
        // test in the process would start with the last grade used.
        DeviceInfo::Reset();
        engine::RenderSystem::ResetGlobals();
        Application::Reset();
    }
    // Runs frames of 50 ms until `seconds` of game time have passed since the call.
    void Run(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

// Two obstacles that differ only in their initial state are compared without stepping a frame, so
// what is seen comes from waking alone: the link is off for Closed and on for OpenForAI.
TEST_F(GameFlowInitializerTest, ObstacleIsCreatedWithItsLinksByItsInitialState) {
    Obstacle closed = MakeObstacle("Closed", E_State::Closed);
    Obstacle open = MakeObstacle("Open", E_State::OpenForAI);
    EXPECT_FALSE(closed.link->Activated());
    EXPECT_TRUE(open.link->Activated());
    EXPECT_EQ(open.obstacle->ActualState(), E_State::OpenForAI);
    // The markers wait for the first change; the icons are hidden and the lower part switched on.
    EXPECT_TRUE(closed.point->Enabled());
    EXPECT_FALSE(closed.icon->ActiveSelf());
    EXPECT_TRUE(closed.lowerMesh->ActiveSelf());
    EXPECT_EQ(closed.obstacle->LowerMesh(), closed.lowerMesh);
    EXPECT_NE(closed.Upper(), nullptr);
    EXPECT_NE(closed.Lower(), nullptr);

    // The icon was hidden on waking, so its being active now can only come from this call.
    closed.obstacle->ShowIcons(true);
    EXPECT_TRUE(closed.icon->ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The two clips differ in length to show which one sets the pace. If the 1 s upper clip did, the
// link would be on before the check at 0.9 s and the state changed before the one at 1.1 s; both
// checks expect otherwise.
TEST_F(GameFlowInitializerTest, FullOpeningFromClosedMovesBothPartsOnTheLowerClipsTime) {
    Obstacle rig = MakeObstacle("Gate", E_State::Closed);
    rig.obstacle->FullyOpen();
    EXPECT_TRUE(Playing(rig.Upper()));
    EXPECT_TRUE(Playing(rig.Lower()));
    EXPECT_FLOAT_EQ(rig.Lower()->Speed(), 1.f);

    Run(0.9f);  // half of 2 s - 0.01 s is 0.995 s
    EXPECT_FALSE(rig.link->Activated());
    // Now at 1.1 s, past the halfway point of 0.995 s: the link is on and the AI marker off, while
    // the state changes only at the end.
    Run(0.2f);
    EXPECT_TRUE(rig.link->Activated());
    EXPECT_FALSE(rig.point->Enabled());
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::Closed);  // the old state stands meanwhile
    // At 1.9 s the lower clip has not run out, so the old state must still be reported. The next
    // run reaches 2.1 s, past the end.
    Run(0.8f);
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::Closed);
    Run(0.2f);
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::FullyOpen);
}

// Going from FullyOpen to OpenForAI leaves the upper part where it is and plays the lower clip in
// reverse: speed -1, starting at its full 2 s.
TEST_F(GameFlowInitializerTest, OpeningForTheAiFromFullyOpenClosesOnlyTheLowerPart) {
    Obstacle rig = MakeObstacle("Gate", E_State::FullyOpen);
    rig.obstacle->OpenForAi();
    EXPECT_FALSE(Playing(rig.Upper()));
    ASSERT_TRUE(Playing(rig.Lower()));
    EXPECT_FLOAT_EQ(rig.Lower()->Speed(), -1.f);
    EXPECT_FLOAT_EQ(rig.Lower()->Time(), 2.f);  // backwards from the clip's end

    // The marker is still on from creation. Turning it off by hand makes the later check
    // meaningful, since only the state change can turn it on again.
    rig.point->SetEnabled(false);
    Run(1.1f);
    EXPECT_TRUE(rig.link->Activated());
    EXPECT_TRUE(rig.point->Enabled());
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::FullyOpen);
    // 2.1 s in total, past the 2 s lower clip that times this change.
    Run(1.f);
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::OpenForAI);
}

// Closing differs from opening in its order: the link and the marker go off inside the call,
// before any frame, while the recorded state still waits for the animation.
TEST_F(GameFlowInitializerTest, ClosingSwitchesLinksAndMarkersOffAtOnce) {
    Obstacle rig = MakeObstacle("Gate", E_State::OpenForAI);
    rig.obstacle->Close();
    EXPECT_FALSE(rig.link->Activated());
    EXPECT_FALSE(rig.point->Enabled());
    ASSERT_TRUE(Playing(rig.Upper()));
    EXPECT_FLOAT_EQ(rig.Upper()->Speed(), -1.f);
    EXPECT_FALSE(Playing(rig.Lower()));  // the lower part was shut already
    // Only the upper part moves here, so its 1 s clip is the measure: 0.9 s is too early, and 1.1
    // s after the next run is enough.
    Run(0.9f);
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::OpenForAI);
    Run(0.2f);
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::Closed);

    // A request for the recorded state is refused.
    rig.upper->Stop();
    // The animation was stopped just before, so an upper part playing after this call could only
    // mean that the second request had been carried out.
    rig.obstacle->Close();
    EXPECT_FALSE(Playing(rig.Upper()));
}

// From Closed, opening for the AI moves just the upper part. With none there is no clip to wait
// for, yet the change still passes through its waits and has to end with the link and the marker
// on.
TEST_F(GameFlowInitializerTest, ObstacleWithoutUpperPartOpensForTheAiAfterZeroWaits) {
    Obstacle rig = MakeObstacle("Hatch", E_State::Closed, /*withUpper=*/false);
    // Switched off first for the same reason as in the FullyOpen test: the marker starts enabled
    // and would otherwise prove nothing.
    rig.point->SetEnabled(false);
    rig.obstacle->OpenForAi();
    EXPECT_FALSE(Playing(rig.Lower()));
    // Two frames are allowed, because even waits of zero length finish on a later frame and not
    // inside OpenForAi().
    Run(2 * kFrame);
    EXPECT_TRUE(rig.link->Activated());
    EXPECT_TRUE(rig.point->Enabled());
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::OpenForAI);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GameFlowInitializerTest, ObstacleWithoutLowerPartIsReportedAndStillSwitchesItsLinks) {
    Obstacle rig = MakeObstacle("Broken", E_State::Closed, /*withUpper=*/true, /*withLower=*/false);
    // The report comes while the object wakes and is expected once, before any change is asked
    // for.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"LowerMesh\""), 1) << log.Text();
    rig.obstacle->FullyOpen();
    // The change is over after 1.1 s, although the 2 s lower clip is assigned: with no lower part
    // to play it on, the upper clip sets the time.
    Run(1.1f);
    EXPECT_TRUE(rig.link->Activated());
    EXPECT_EQ(rig.obstacle->ActualState(), E_State::FullyOpen);
}

// A bad entry must not stop the ones behind it. The list puts an unknown state and a null obstacle
// between two good entries, and C, the last one, still has to open.
TEST_F(GameFlowInitializerTest, FirstFrameAppliesObstacleStatesAndSkipsAnUnknownOne) {
    Obstacle a = MakeObstacle("A", E_State::Closed);
    Obstacle b = MakeObstacle("B", E_State::Closed);
    Obstacle c = MakeObstacle("C", E_State::Closed);
    auto& init = SceneObject::Create("Init").AddComponent<GameFlowInitializer>();
    // Filled in after the component was added, which works because the list is read on the first
    // frame and not on creation.
    init.DynamicObstacles = {{a.obstacle, E_State::OpenForAI},
                             {b.obstacle, static_cast<E_State>(7)},
                             {nullptr, E_State::FullyOpen},
                             {c.obstacle, E_State::FullyOpen}};
    EXPECT_FALSE(a.link->Activated());  // nothing before the first frame
    Step(kFrame);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Unknown enum: 7"), 1) << log.Text();
    // Long enough for C, whose full opening takes the 2 s of its lower clip; A needs only its
    // upper clip.
    Run(2.1f);
    EXPECT_EQ(a.obstacle->ActualState(), E_State::OpenForAI);
    // The unknown value costs one warning and leaves B as it was created: state Closed, link off.
    EXPECT_EQ(b.obstacle->ActualState(), E_State::Closed);
    EXPECT_FALSE(b.link->Activated());
    EXPECT_EQ(c.obstacle->ActualState(), E_State::FullyOpen);
    EXPECT_FALSE(init.FirstUpdate);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Without a marker the entry's flag switches the object and its descendants. With one, the object
// itself stays on and only the descendants are switched, on when both the entry and the grade
// allow it. Grade Medium under a High marker, for example, keeps the object and turns child and
// grandchild off.
TEST_F(GameFlowInitializerTest, ObjectsFollowTheirEntryAndTheDeviceGrade) {
    struct Case {
        bool enabled;
        bool hasMarker;
        // Has no effect on rows where hasMarker is false; there it only shows up in the trace
        // message.
        Performance marker;
        Performance grade;
        bool objectActive;    // the listed object's own flag
        bool childrenActive;  // its descendants' flags
    };
    // The UltraHigh row needs care: its descendants stay on even at grade Low, so the rule is not
    // simply that the grade must reach the marker.
    const Case cases[] = {
        {true, false, Performance::High, Performance::Low, true, true},
        {false, false, Performance::High, Performance::High, false, false},
        {true, true, Performance::Medium, Performance::Low, true, false},
        {true, true, Performance::Medium, Performance::Medium, true, true},
        {true, true, Performance::High, Performance::Low, true, false},
        {true, true, Performance::High, Performance::Medium, true, false},
        {true, true, Performance::High, Performance::High, true, true},
        {true, true, Performance::UltraHigh, Performance::Low, true, true},
        {false, true, Performance::Medium, Performance::High, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " marker " << c.hasMarker << "/"
                                        << static_cast<int>(c.marker) << " grade " << static_cast<int>(c.grade));
        // Cleared before each row so that the grade set next does not meet the one of the row
        // before.
        DeviceInfo::Reset();
        DeviceInfo::Initialize(c.grade);
        // The marked object comes first, so its own first-frame test has run when the initializer
        // switches it.
        SceneObject& costly = SceneObject::Create("Costly");
        SceneObject& child = Child(costly, "Child");
        SceneObject& grandChild = Child(child, "GrandChild");
        // Both descendants start in the opposite of the expected state, so a row passes only if
        // the initializer or the marker really switched them.
        child.SetActive(!c.childrenActive);
        grandChild.SetActive(!c.childrenActive);
        if (c.hasMarker) costly.AddComponent<DisableBasedOnPerformance>().UseForDevicePerformance = c.marker;
        SceneObject& holder = SceneObject::Create("Init");
        // The null entry is there to be passed over without harm.
        holder.AddComponent<GameFlowInitializer>().Objects = {{&costly, c.enabled}, {nullptr, true}};
        Step(kFrame);
        EXPECT_EQ(costly.ActiveSelf(), c.objectActive);
        EXPECT_EQ(child.ActiveSelf(), c.childrenActive);
        EXPECT_EQ(grandChild.ActiveSelf(), c.childrenActive);
        // Both objects go before the next row, which creates new ones under the same names.
        DestroyImmediate(costly);
        DestroyImmediate(holder);
    }
}

// The marker may sit on an ancestor of the listed object. At grade Low under a Medium marker, the
// entry asks for the lamp to be on, yet the lamp and its bulb end up off, while the group that
// carries the marker stays on.
TEST_F(GameFlowInitializerTest, MarkerAboveTheObjectDecidesAndItsObjectIsSwitchedOn) {
    DeviceInfo::Initialize(Performance::Low);
    SceneObject& group = SceneObject::Create("Group");
    group.AddComponent<DisableBasedOnPerformance>().UseForDevicePerformance = Performance::Medium;
    SceneObject& lamp = Child(group, "Lamp");
    SceneObject& bulb = Child(lamp, "Bulb");
    SceneObject::Create("Init").AddComponent<GameFlowInitializer>().Objects = {{&lamp, true}};
    Step(kFrame);
    EXPECT_TRUE(group.ActiveSelf());
    EXPECT_FALSE(lamp.ActiveSelf());
    EXPECT_FALSE(bulb.ActiveSelf());
}

// A spawn zone with a marker, and a pickup zone beside it, each hiding itself when it starts.
struct Zones {
    SpawnZone* spawn = nullptr;
    // A child of the spawn zone, used to see that switching the zone on reaches what lies below
    // it.
    SceneObject* point = nullptr;
    PickupAutoCollectZone* pickup = nullptr;
    // Its entry in the list is false, so it is the one that has to remain hidden.
    PickupAutoCollectZone* closedPickup = nullptr;
};

Zones MakeZones() {
    Zones zones;
    SceneObject& spawn = SceneObject::Create("SpawnZone");
    zones.spawn = &spawn.AddComponent<SpawnZone>();
    zones.point = &Child(spawn, "Point");
    zones.point->AddComponent<SpawnPointEnemy>();
    // Iterates over the addresses of the two struct members, so one body builds and stores both
    // zones.
    for (PickupAutoCollectZone** zone : {&zones.pickup, &zones.closedPickup}) {
        SceneObject& object = SceneObject::Create("PickupZone");
        // Off until the box is added: the pickup zone looks for its collider while waking and
        // reports an error if there is none.
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>();
        *zone = &object.AddComponent<PickupAutoCollectZone>();
        object.SetActive(true);
    }
    return zones;
}

// The zones hide themselves when they start. Switching them on in the initializer's first frame,
// which runs before theirs, would be undone at once, so the switch has to wait for the update.
TEST_F(GameFlowInitializerTest, ZonesAreSwitchedOnceOnTheUpdateAfterTheFirstFrame) {
    // The initializer is made first, so its first frame comes before the zones' own.
    auto& init = SceneObject::Create("Init").AddComponent<GameFlowInitializer>();
    Zones zones = MakeZones();
    EXPECT_FALSE(zones.pickup->Owner().ActiveSelf());  // hidden when created
    // Both lists end with a null entry, which has to be skipped without an error in the log.
    init.SpawnZones = {{zones.spawn, true}, {nullptr, true}};
    init.PickupZones = {{zones.pickup, true}, {zones.closedPickup, false}, {nullptr, false}};

    // A single step covers the first frame and the update behind it; FirstUpdate has dropped to
    // false by its end.
    Step(kFrame);
    EXPECT_FALSE(init.FirstUpdate);
    EXPECT_TRUE(zones.spawn->Owner().ActiveSelf());
    EXPECT_TRUE(zones.point->ActiveInHierarchy());
    EXPECT_TRUE(zones.pickup->Owner().ActiveSelf());
    EXPECT_FALSE(zones.closedPickup->Owner().ActiveSelf());

    // Once only: switched off again, they stay off.
    zones.spawn->Disable();
    zones.pickup->Disable();
    // Ten further frames, in any of which a repeated switch would turn the zones back on.
    Run(0.5f);
    EXPECT_FALSE(zones.spawn->Owner().ActiveSelf());
    EXPECT_FALSE(zones.pickup->Owner().ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The object is active from the start, so the component wakes inside AddComponent, before a box
// could be added. It reports that once, still hides its object, and can be enabled later.
TEST_F(GameFlowInitializerTest, PickupZoneWithoutBoxIsReportedAndFindsNothing) {
    SceneObject& object = SceneObject::Create("Bare");
    auto& zone = object.AddComponent<PickupAutoCollectZone>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PickupAutoCollectZone::Awake() ... Box collider not found!"), 1);
    EXPECT_FALSE(object.ActiveSelf());
    zone.Enable();
    EXPECT_TRUE(object.ActiveSelf());
    // The tested point is the object's own position, which a box centred there would contain;
    // without a box the answer is false.
    EXPECT_FALSE(zone.IsInside(object.GetTransform().Position()));
}

TEST_F(GameFlowInitializerTest, PickupZoneTellsPointsInsideItsBox) {
    SceneObject& object = SceneObject::Create("Zone");
    object.SetActive(false);
    auto& box = object.AddComponent<engine::BoxCollider>();
    // With the object at x = 10 the box spans 8 to 12 in x, -1 to 1 in y and -2 to 2 in z. The
    // point (11, 0.5, -1) lies inside, and x = 13 is outside by one unit.
    box.m_Size = {4.f, 2.f, 4.f};
    auto& zone = object.AddComponent<PickupAutoCollectZone>();
    object.GetTransform().SetPosition({10.f, 0.f, 0.f});
    object.SetActive(true);
    // The test leaves the flag alone and expects to find it set once the zone is awake.
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_TRUE(zone.IsInside({11.f, 0.5f, -1.f}));
    EXPECT_FALSE(zone.IsInside({13.f, 0.f, 0.f}));
    EXPECT_TRUE(zone.IsActivatedWithGameZone());
}

TEST_F(GameFlowInitializerTest, PickupZoneRegistersWithThePickupManagerWhileEnabled) {
    auto& manager = SceneObject::Create("Pickups").AddComponent<PickupManager>();
    ASSERT_EQ(PickupManager::Instance(), &manager);
    SceneObject& object = SceneObject::Create("Zone");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().m_Size = {2.f, 2.f, 2.f};
    auto& zone = object.AddComponent<PickupAutoCollectZone>();
    object.SetActive(true);
    // Waking hides the zone, so it is not registered yet, and even the centre of its box is not
    // reported as a collecting point.
    EXPECT_TRUE(manager.AutoCollectZones().empty());
    EXPECT_FALSE(manager.IsInAutoCollectZone({0.f, 0.f, 0.f}));

    zone.Enable();
    ASSERT_EQ(manager.AutoCollectZones().size(), 1u);
    // The box reaches 1 unit to each side of the origin, so 0.5 is within it.
    EXPECT_TRUE(manager.IsInAutoCollectZone({0.5f, 0.f, 0.f}));
    zone.Disable();
    EXPECT_TRUE(manager.AutoCollectZones().empty());
    // The instance is global and the fixture's destructor does not clear it, so it is dropped here
    // to keep later tests from finding this manager.
    PickupManager::ClearInstance();
}

TEST_F(GameFlowInitializerTest, LevelDataSetsTheStartingState) {
    // Remembered before the data path moves to the test level, and put back at the end if there
    // was one.
    const std::filesystem::path previousRoot = engine::DataPath::Root();
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/initializer");
    DeviceInfo::Initialize(Performance::Medium);
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Initializer"));
    Step(kFrame);
    // Together with the step above this makes three frames, within which the gate must have
    // finished its change to OpenForAI.
    Run(0.1f);

    auto* gate = SceneObject::Find("Level/Gate")->GetComponent<DynamicFWObstacle>();
    SceneObject* link = SceneObject::Find("Level/Gate/Link");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(gate->ActualState(), E_State::OpenForAI);
    EXPECT_TRUE(link->GetComponent<OffMeshLink>()->Activated());
    auto* point = link->GetComponent<ActionPoint>();
    EXPECT_TRUE(point->Enabled());
    EXPECT_TRUE(point->AgentInvulnerable);
    EXPECT_FLOAT_EQ(point->m_AnimMove.m_MoveSpeed, 1.5f);

    SceneObject* costly = SceneObject::Find("Level/Costly");
    ASSERT_NE(costly, nullptr);
    // As in the table of marked objects: the object itself was found, so it is on, and its first
    // child is off at grade Medium.
    EXPECT_FALSE(costly->GetTransform().Children().front()->Owner().ActiveSelf());

    SceneObject* spawns = SceneObject::Find("Level/Zone0/Spawns");
    ASSERT_NE(spawns, nullptr);
    EXPECT_TRUE(spawns->GetComponentInChildren<PickupAutoCollectZone>()->Owner().ActiveInHierarchy());
    EXPECT_TRUE(SceneObject::Find("Level/Zone0/Spawns/Point") != nullptr);
    EXPECT_EQ(SceneObject::Find("Level/Zone0/StartPickups"), nullptr);  // off: not found
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    if (!previousRoot.empty()) engine::DataPath::SetRoot(previousRoot);
}

}  // namespace
}  // namespace game
