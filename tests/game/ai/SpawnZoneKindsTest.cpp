// The spawn zones that start on their own: by the player entering a trigger, by level flags, with
// the first-enemy camera sequence (and what a stop half-way leaves), the count-down of their
// zombies with its flag lists, and the respawn zone's markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpawnLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/ai/ReSpawnZone.h"
#include "game/ai/SpawnZoneOnEvent.h"
#include "game/ai/SpawnZoneOnTrigger.h"
#include "game/core/GameBlackboard.h"

namespace {

using engine::Vector3;
using game::GameEvents;
using game::SpawnZoneBase;
using State = SpawnZoneBase::E_State;

// Drives zones that start by themselves through simulated time and checks their state at chosen
// moments. A zone is placed below the fixture's game zone, and a direct trigger call or an update
// of a blackboard flag starts it. Time then moves only through Step and Run, which carry the zone
// through its spawning phase, its camera sequence and the counting of its dead. The flag tests let
// one frame pass before they change a flag, so that the zone has started by then.
class SpawnZoneKindsTest : public test::SpawnLevel {
protected:
    // Flags have to be registered before a zone names them: a respawn zone on an unregistered flag
    // logs an error and stays inactive, which the last test checks with a name left out here.
    SpawnZoneKindsTest() {
        blackboard = &engine::SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
        for (const char* flag : {"A", "B", "Watch", "OneLeft", "AllDead"})
            blackboard->GameEvents().Add(flag, GameEvents::E_State::False);
    }
    // The markers are not made children of the zone, so the positions are world positions and
    // hiding the zone object does not hide them through the hierarchy. Marker i becomes
    // SpawnPoints[i], which lets a test match zombie i to its place.
    template <class ZoneType>
    ZoneType& MakeZone(const std::vector<Vector3>& markers) {
        engine::SceneObject& object = engine::SceneObject::Create("OwnZone");
        object.GetTransform().SetParent(&zone->GetTransform(), false);
        ZoneType& made = object.AddComponent<ZoneType>();
        for (size_t i = 0; i < markers.size(); ++i) {
            engine::SceneObject& marker = engine::SceneObject::Create("Marker" + std::to_string(i));
            marker.GetTransform().SetPosition(markers[i]);
            made.SpawnPoints.emplace_back(&marker.AddComponent<game::SpawnPointEnemy>());
        }
        return made;
    }
    void Set(const char* flag, bool on) {
        blackboard->GameEvents().Update(flag, on ? GameEvents::E_State::True : GameEvents::E_State::False);
    }
    bool Flag(const char* flag) const {
        return blackboard->GameEvents().GetState(flag) == GameEvents::E_State::True;
    }
    // At least the given time passes, rounded up to a whole frame, so a check should keep more
    // than a frame's distance from the change it looks for.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) Step(kFrame);
    }

    game::GameBlackboard* blackboard = nullptr;
};

TEST_F(SpawnZoneKindsTest, OnlyThePlayerEnteringStartsATriggerZoneAndOnlyOnce) {
    game::AgentHuman& player = SpawnPlayer();
    MakeWalkerManager();
    auto& trigger = MakeZone<game::SpawnZoneOnTrigger>({});
    engine::SceneObject& crate = engine::SceneObject::Create("Crate");
    trigger.OnTriggerEnter(crate.AddComponent<engine::BoxCollider>());
    EXPECT_EQ(trigger.State(), State::E_WAITING_FOR_START);
    trigger.OnTriggerEnter(*player.CharacterController());
    EXPECT_EQ(trigger.State(), State::E_SPAWNING_ENEMIES);
    Run(4.2f);
    EXPECT_EQ(trigger.State(), State::E_IN_PROGRESS);
    trigger.OnTriggerEnter(*player.CharacterController());
    EXPECT_EQ(trigger.State(), State::E_IN_PROGRESS);
}

TEST_F(SpawnZoneKindsTest, AFlagZoneStartsWhenAllItsFlagsMatchAndAgainOnlyAfterAReset) {
    MakeWalkerManager();
    auto& onEvent = MakeZone<game::SpawnZoneOnEvent>({});
    onEvent.GameEvents = {{"A", GameEvents::E_State::True}, {"B", GameEvents::E_State::True}};
    Step(kFrame);
    Set("A", true);
    EXPECT_EQ(onEvent.State(), State::E_WAITING_FOR_START);
    Set("B", true);
    EXPECT_EQ(onEvent.State(), State::E_SPAWNING_ENEMIES);
    Run(4.2f);
    // All flags match at this update too, but the zone is no longer waiting for a start, so it
    // must not begin again.
    Set("A", true);
    EXPECT_EQ(onEvent.State(), State::E_IN_PROGRESS);

    onEvent.Disable();  // the routine stops, the state stays until a reset
    EXPECT_EQ(onEvent.State(), State::E_IN_PROGRESS);
    onEvent.Reset();
    EXPECT_EQ(onEvent.State(), State::E_WAITING_FOR_START);
    onEvent.Enable();
    // B is True already, so this update changes no value. The notification alone starts the zone,
    // with A still True from before.
    Set("B", true);
    EXPECT_EQ(onEvent.State(), State::E_SPAWNING_ENEMIES);

    const auto handlers = [this] {
        size_t count = 0;
        for (const auto& [name, list] : blackboard->GameEvents().EventHandlers()) count += list.size();
        return count;
    };
    const size_t before = handlers();
    // The zone holds one handler for each of its two flags. Left behind, they would be called on a
    // destroyed object at the next update of A or B. The count covers all flags, so only the
    // difference matters, and onEvent must not be used after this line.
    engine::DestroyImmediate(onEvent.Owner());
    EXPECT_EQ(handlers(), before - 2);
}

TEST_F(SpawnZoneKindsTest, AZonesZombiesCountDownAndSendItsFlagLists) {
    SpawnPlayer();
    game::SpawnManager& manager = MakeWalkerManager();
    auto& onEvent = MakeZone<game::SpawnZoneOnEvent>({{-6.f, 0.f, 6.f}, {0.f, 0.f, 8.f}, {6.f, 0.f, 6.f}});
    onEvent.GameEvents = {{"Watch", GameEvents::E_State::True}};
    onEvent.SendEventWhenNumberOfEnemiesLeft = 1;
    onEvent.GameEventsToSend = {game::GameEvent("OneLeft", GameEvents::E_State::True, 0.f)};
    onEvent.GameEventsToSendWhenDone = {game::GameEvent("AllDead", GameEvents::E_State::True, 0.f)};
    Step(kFrame);
    Set("Watch", true);
    Run(0.5f);
    ASSERT_EQ(onEvent.GetEnemyCount(), 3);
    EXPECT_TRUE(onEvent.IsActive());
    EXPECT_EQ(manager.CounterAlive(), 0);  // the zone's own zombies are direct spawns
    EXPECT_EQ(LivingZombies(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(Vector3::Distance(onEvent.GetEnemy(i)->Position(),
                                    onEvent.SpawnPoints[static_cast<size_t>(i)]->GetTransform().Position()),
                  0.5f);

    // A zombie that has been counted out leaves the list, so index 0 names the next one each time.
    // Going from 3 to 2 sends nothing, 2 to 1 reaches SendEventWhenNumberOfEnemiesLeft and sets
    // OneLeft, and 1 to 0 sets AllDead.
    auto kill = [&](int index) {
        auto* zombie = dynamic_cast<game::AgentHuman*>(onEvent.GetEnemy(index));
        ASSERT_NE(zombie, nullptr);
        zombie->TakeDamage(nullptr, 10000.f, nullptr, Vector3::Zero(), game::E_WeaponID::None,
                           game::E_WeaponType::Unknown, game::E_BodyPart::Body, false);
    };
    kill(0);  // still spawning: not counted yet
    Run(4.f);
    ASSERT_EQ(onEvent.State(), State::E_IN_PROGRESS);
    // Counting begins once the zone is in progress, so the zombie killed during the spawning phase
    // is taken off only now.
    Run(0.2f);
    EXPECT_EQ(onEvent.GetEnemyCount(), 2);
    EXPECT_FALSE(Flag("OneLeft"));
    kill(0);
    Run(0.2f);
    EXPECT_TRUE(Flag("OneLeft"));
    EXPECT_FALSE(Flag("AllDead"));
    kill(0);
    Run(0.2f);
    EXPECT_TRUE(Flag("AllDead"));
    EXPECT_FALSE(onEvent.IsActive());
    // Both switches are off once their lists have gone out, which keeps a list from being sent
    // twice.
    EXPECT_FALSE(onEvent.SendEvents);
    EXPECT_FALSE(onEvent.SendEventsWhenDone);
}

TEST_F(SpawnZoneKindsTest, TheFirstEnemySequenceRunsItsStepsAndAStopUndoesThem) {
    game::AgentHuman& player = SpawnPlayer();
    MakeWalkerManager();
    engine::SceneObject& mainCamera = engine::SceneObject::Create("MainCamera");
    mainCamera.SetTag("MainCamera");
    mainCamera.AddComponent<engine::Camera>();
    engine::SceneObject& sequenceCamera = engine::SceneObject::Create("SequenceCamera");
    engine::Animation& animation = sequenceCamera.AddComponent<engine::Animation>();
    std::shared_ptr<engine::AnimationClip> clip = engine::AnimationClip::Create("CamFly", 1.f);
    animation.AddClip(clip);
    engine::SceneObject& shown = engine::SceneObject::Create("ShownEnemy");
    engine::SceneObject& finalPos = engine::SceneObject::Create("Final");
    finalPos.GetTransform().SetPosition({5.f, 0.f, -5.f});

    auto& onEvent = MakeZone<game::SpawnZoneOnEvent>({{0.f, 0.f, 10.f}});
    onEvent.GameEvents = {{"A", GameEvents::E_State::True}};
    onEvent.ShowFirstTimeEnemy = SpawnZoneBase::E_ShowFirstTimeEnemy::Yes;
    onEvent.FirstEnemyShow.Camera = &sequenceCamera;
    onEvent.FirstEnemyShow.CameraAnim = clip;
    onEvent.FirstEnemyShow.Enemy = &shown;
    onEvent.FirstEnemyShow.FadeInTime = 0.2f;
    onEvent.FirstEnemyShow.FadeOutTime = 0.6f;
    onEvent.FirstEnemyShow.PlayerFinalPos = &finalPos.GetTransform();
    onEvent.Enable();
    EXPECT_FALSE(sequenceCamera.ActiveSelf());
    EXPECT_FALSE(shown.ActiveSelf());
    Step(kFrame);

    // Steps: fade out 0.1 s, cameras swapped and fade in 0.1 s, the 1 s clip, fade out and wait
    // 0.3 s (half the fade-out time), then back to the player.
    Set("A", true);
    // The steps add up to 0.1 + 0.1 + 1 + 0.3 = 1.5 s. The checks at 0.05, 0.15, 1.4 and 1.6 s lie
    // on both sides of the swap at 0.1 s and of the return at 1.5 s. The player is held from the
    // first fade on, before any camera changes.
    Run(0.05f);
    EXPECT_TRUE(player.BlackBoard.Stop);
    Run(0.1f);
    EXPECT_FALSE(mainCamera.ActiveSelf());
    EXPECT_TRUE(sequenceCamera.ActiveSelf());
    EXPECT_TRUE(shown.ActiveSelf());
    Run(1.25f);  // 1.4 s in
    EXPECT_FALSE(mainCamera.ActiveSelf());
    Run(0.2f);  // 1.6 s in
    EXPECT_TRUE(mainCamera.ActiveSelf());
    EXPECT_FALSE(sequenceCamera.ActiveSelf());
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(player.BlackBoard.Stop);
    EXPECT_LT(Vector3::Distance(player.Position(), {5.f, 0.f, -5.f}), 0.1f);
    EXPECT_EQ(onEvent.GetEnemyCount(), 1);

    // Reset half-way through a second run: nothing stays stopped, hidden or swapped.
    onEvent.Reset();
    Set("A", true);
    // This stops inside the clip, which plays from 0.2 s to 1.2 s. The asserts confirm that the
    // sequence is under way; otherwise the checks after Reset would pass without proving anything.
    Run(0.5f);
    ASSERT_FALSE(mainCamera.ActiveSelf());
    ASSERT_TRUE(player.BlackBoard.Stop);
    onEvent.Reset();
    // No frame runs in between, so Reset itself has to undo the steps instead of leaving that to
    // the stopped routine.
    EXPECT_TRUE(mainCamera.ActiveSelf());
    EXPECT_FALSE(sequenceCamera.ActiveSelf());
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(player.BlackBoard.Stop);

    // Disabled half-way: the same.
    Set("A", true);
    Run(0.5f);
    ASSERT_FALSE(mainCamera.ActiveSelf());
    onEvent.Disable();
    EXPECT_TRUE(mainCamera.ActiveSelf());
    EXPECT_FALSE(player.BlackBoard.Stop);
    // Disable undoes the sequence but, unlike Reset, leaves the state as it was.
    EXPECT_EQ(onEvent.State(), State::E_SPAWNING_ENEMIES);
}

TEST_F(SpawnZoneKindsTest, ARespawnZoneVisitsItsMarkersInOrderWhileItsFlagHolds) {
    SpawnPlayer();
    MakeWalkerManager();
    engine::SceneObject& object = engine::SceneObject::Create("Respawn");
    object.GetTransform().SetParent(&zone->GetTransform(), false);
    auto& respawn = object.AddComponent<game::ReSpawnZone>();
    respawn.m_OnEvent = {"Watch", GameEvents::E_State::True};
    respawn.m_RespawnDelay = 0.5f;
    for (const Vector3& at : {Vector3{-6.f, 0.f, 6.f}, Vector3{0.f, 0.f, 8.f}, Vector3{6.f, 0.f, 6.f}}) {
        engine::SceneObject& marker = engine::SceneObject::Create("Marker");
        marker.GetTransform().SetPosition(at);
        respawn.m_SpawnPoints.emplace_back(&marker.AddComponent<game::SpawnPointEnemy>());
    }
    Step(kFrame);
    Set("Watch", true);
    EXPECT_TRUE(respawn.IsZoneActive());
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        Run(0.6f);
        visited.push_back(respawn.CurrentSpawnIndex());
        auto* child = dynamic_cast<game::AgentHuman*>(respawn.Child());
        ASSERT_NE(child, nullptr) << i;
        Run(1.f);
        EXPECT_EQ(respawn.CurrentSpawnIndex(), visited.back());  // waits while its zombie lives
        child->BlackBoard.Health = 0.f;
        // The next delay ends between 0.5 s and 1 s after the death, depending on when it is
        // noticed, and the next check comes 1.1 s after it. Either way the index has moved on by
        // exactly one, and the fourth visit wraps round to 0.
        Run(0.5f);  // seen dead within 0.5 s
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));

    respawn.Reset();  // the flag still holds: active again, from the first marker
    // Here -1 stands for no marker visited yet. The last visit was to marker 0, so going on
    // without a restart would lead to 1; the 0 expected below shows that the order began anew.
    EXPECT_EQ(respawn.CurrentSpawnIndex(), -1);
    Run(0.6f);
    EXPECT_EQ(respawn.CurrentSpawnIndex(), 0);
    Set("Watch", false);
    EXPECT_FALSE(respawn.IsZoneActive());
}

TEST_F(SpawnZoneKindsTest, ARespawnZoneOnAnUnknownFlagStaysInactive) {
    engine::SceneObject& object = engine::SceneObject::Create("Respawn");
    object.GetTransform().SetParent(&zone->GetTransform(), false);
    auto& respawn = object.AddComponent<game::ReSpawnZone>();
    respawn.m_OnEvent = {"NoSuchFlag", GameEvents::E_State::True};
    // The zone gets a marker like the working one above, so a lack of markers cannot be what keeps
    // it inactive.
    respawn.m_SpawnPoints.emplace_back(
        &engine::SceneObject::Create("Marker").AddComponent<game::SpawnPointEnemy>());
    Step(kFrame);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "ReSpawnZone :: On Event is not registered in GlobalBlackboard"),
        1);
    EXPECT_FALSE(respawn.IsZoneActive());
}

}  // namespace
