// The level's moving barriers: a door's navigation links and clips, a request judged against the
// change under way (doors and two-part obstacles), a padlock's lock and its timed unlock, and the
// level-script actions that lock padlocks and offer interaction points.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/nav/OffMeshLink.h"
#include "game/ai/ActionPoint.h"
#include "game/core/Door.h"
#include "game/core/DynamicFWObstacle.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/PadLock.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.05f;  // seconds

SceneObject& Child(SceneObject& parent, std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

std::shared_ptr<AudioClip> Sound(const std::string& name, float seconds) {
    constexpr int rate = 8000;  // Hz
    return AudioClip::Create(name, static_cast<int>(seconds * rate), 1, rate);
}

// A door with an animation, a sound source and one link on its object, built switched off so its
// data is set before it is created. `sameClip`: one clip of 1 s opens and closes it.
struct DoorRig {
    SceneObject* root = nullptr;
    Door* door = nullptr;
    Animation* animation = nullptr;
    OffMeshLink* link = nullptr;
};

DoorRig MakeDoor(Door::E_State init, bool sameClip) {
    DoorRig rig;
    SceneObject& root = SceneObject::Create("Gate");
    root.SetActive(false);
    rig.root = &root;
    rig.animation = &root.AddComponent<Animation>();
    root.AddComponent<AudioSource>();
    rig.link = &root.AddComponent<OffMeshLink>();
    rig.door = &root.AddComponent<Door>();
    rig.door->m_InitState = init;
    rig.door->m_OpenAnim = AnimationClip::Create("GateOpen", 1.f);
    rig.door->m_CloseAnim = sameClip ? rig.door->m_OpenAnim : AnimationClip::Create("GateClose", 1.f);
    rig.door->m_OpenSound = Sound("GateCreak", 0.5f);
    root.SetActive(true);
    return rig;
}

class LevelBarriersTest : public test::EngineTest {
protected:
    void Run(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Frames until `done` holds (at most `limit` seconds); the level time it took.
    float TimeUntil(const std::function<bool()>& done, float limit) {
        const float start = engine::Time::TimeSinceLevelLoad();
        for (float waited = 0.f; !done() && waited < limit; waited += kFrame) Step(kFrame);
        EXPECT_TRUE(done());
        return engine::Time::TimeSinceLevelLoad() - start;
    }
};

TEST_F(LevelBarriersTest, DoorLinksComeOnHalfwayThroughOpeningAndGoOffAtTheStartOfClosing) {
    DoorRig rig = MakeDoor(Door::E_State::Close, /*sameClip=*/false);
    EXPECT_FALSE(rig.link->Activated());
    EXPECT_FALSE(rig.door->PingPongAnim());

    rig.door->Open();
    EXPECT_TRUE(rig.animation->IsPlaying("GateOpen"));
    Run(0.45f);  // half of 1 s - 0.01 s is 0.495 s
    EXPECT_FALSE(rig.link->Activated());
    Run(0.1f);
    EXPECT_TRUE(rig.link->Activated());
    EXPECT_EQ(rig.door->ActualState(), Door::E_State::Close);  // the old state stands meanwhile
    Run(0.5f);
    EXPECT_EQ(rig.door->ActualState(), Door::E_State::Open);

    rig.door->Close();
    EXPECT_FALSE(rig.link->Activated());
    EXPECT_TRUE(rig.animation->IsPlaying("GateClose"));
    Run(0.9f);
    EXPECT_EQ(rig.door->ActualState(), Door::E_State::Open);
    Run(0.15f);
    EXPECT_EQ(rig.door->ActualState(), Door::E_State::Close);

    // Created open: its links are on from the start.
    DoorRig open = MakeDoor(Door::E_State::Open, false);
    EXPECT_TRUE(open.link->Activated());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(LevelBarriersTest, ADoorWithOneClipClosesByPlayingItBackwardsFromItsEnd) {
    DoorRig rig = MakeDoor(Door::E_State::Open, /*sameClip=*/true);
    EXPECT_TRUE(rig.door->PingPongAnim());
    EXPECT_EQ(rig.door->m_OpenAnim->GetWrapMode(), WrapMode::Once);
    rig.door->Close();
    AnimationState* state = rig.animation->State("GateOpen");
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->Enabled());
    EXPECT_FLOAT_EQ(state->Speed(), -1.f);
    EXPECT_FLOAT_EQ(state->Time(), 1.f);
    Run(1.05f);
    EXPECT_EQ(rig.door->ActualState(), Door::E_State::Close);

    rig.door->Open();
    EXPECT_FLOAT_EQ(state->Speed(), 1.f);
}

TEST_F(LevelBarriersTest, ADoorWithoutItsAnimationOrClipsFailsItsCheck) {
    DoorRig rig = MakeDoor(Door::E_State::Close, false);
    EXPECT_NO_THROW(rig.door->CheckDataConsistency());
    rig.door->m_CloseAnim = nullptr;
    EXPECT_ANY_THROW(rig.door->CheckDataConsistency());
}

// A request while a change runs is judged against that change's goal: the same goal lets it finish
// on time, the opposite one turns it at once.
TEST_F(LevelBarriersTest, ADoorToldToCloseWhileOpeningTurnsAndRepeatingTheOpeningLetsItFinish) {
    DoorRig rig = MakeDoor(Door::E_State::Close, false);
    rig.door->Open();
    Run(0.6f);
    ASSERT_TRUE(rig.link->Activated());
    rig.door->Open();  // the running opening goes on, not started anew
    Run(0.45f);
    EXPECT_EQ(rig.door->ActualState(), Door::E_State::Open);

    DoorRig turned = MakeDoor(Door::E_State::Close, false);
    turned.door->Open();
    Run(0.6f);
    turned.door->Close();
    EXPECT_FALSE(turned.link->Activated());
    EXPECT_TRUE(turned.animation->IsPlaying("GateClose"));
    Run(1.05f);
    EXPECT_EQ(turned.door->ActualState(), Door::E_State::Close);
    EXPECT_FALSE(turned.link->Activated());

    // The reverse: told to open while closing.
    DoorRig back = MakeDoor(Door::E_State::Open, false);
    back.door->Close();
    Run(0.3f);
    back.door->Open();
    Run(1.05f);
    EXPECT_EQ(back.door->ActualState(), Door::E_State::Open);
    EXPECT_TRUE(back.link->Activated());
}

// A one-clip door turned halfway plays its clip on from the pose it has reached, in the new
// direction, and is done after the time back to that end (never jumping to the clip's far end).
TEST_F(LevelBarriersTest, AOneClipDoorTurnedHalfwayPlaysOnFromWhereItStands) {
    struct Case {
        const char* what;
        Door::E_State init;
        float before;  // seconds of the first change before the turn
        float clipTimeAtTurn;
        float speedAfter;
        float doneAfter;    // seconds after the turn until the clip is back at its end
        bool linksAtTurn;   // a frame after the turn (a reopening past the middle switches them at once)
    };
    const Case cases[] = {
        {"closing while opening", Door::E_State::Close, 0.4f, 0.4f, -1.f, 0.4f, false},
        {"opening while closing, past the middle", Door::E_State::Open, 0.3f, 0.7f, 1.f, 0.3f, true},
        {"opening while closing, before the middle", Door::E_State::Open, 0.7f, 0.3f, 1.f, 0.7f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool startsClosed = c.init == Door::E_State::Close;
        DoorRig rig = MakeDoor(c.init, /*sameClip=*/true);
        rig.door->CallMethod(startsClosed ? "Open" : "Close");
        AnimationState* state = rig.animation->State("GateOpen");
        ASSERT_NE(state, nullptr);
        Run(c.before);
        rig.door->CallMethod(startsClosed ? "Close" : "Open");
        EXPECT_NEAR(state->Time(), c.clipTimeAtTurn, 1e-3f);
        EXPECT_FLOAT_EQ(state->Speed(), c.speedAfter);
        EXPECT_TRUE(state->Enabled());
        Step(kFrame);
        EXPECT_EQ(rig.link->Activated(), c.linksAtTurn);
        Run(c.doneAfter - 2 * kFrame);
        EXPECT_TRUE(state->Enabled()) << "the turned clip ends too soon";
        Run(2 * kFrame);
        EXPECT_FALSE(state->Enabled()) << "the turned clip runs on";
        EXPECT_EQ(rig.door->ActualState(), c.init);
        EXPECT_EQ(rig.link->Activated(), !startsClosed);
        // From rest, the next change starts at the end the door stands at.
        rig.door->CallMethod(startsClosed ? "Open" : "Close");
        EXPECT_FLOAT_EQ(state->Time(), startsClosed ? 0.f : 1.f);
        engine::Destroy(*rig.root);
    }
}

// An obstacle with an upper part (clip of 1 s) and a lower part (clip of 2 s) and one link.
struct ObstacleRig {
    DynamicFWObstacle* obstacle = nullptr;
    Animation* upper = nullptr;
    Animation* lower = nullptr;
    OffMeshLink* link = nullptr;
};

ObstacleRig MakeObstacle(DynamicFWObstacle::E_State init) {
    ObstacleRig rig;
    SceneObject& root = SceneObject::Create("Fence");
    root.SetActive(false);
    rig.upper = &Child(root, "UpperMesh").AddComponent<Animation>();
    rig.lower = &Child(root, "LowerMesh").AddComponent<Animation>();
    SceneObject& link = Child(root, "Link");
    rig.link = &link.AddComponent<OffMeshLink>();
    link.AddComponent<ActionPoint>();
    rig.obstacle = &root.AddComponent<DynamicFWObstacle>();
    rig.obstacle->m_InitState = init;
    rig.obstacle->m_OpenAnimUpper = AnimationClip::Create("UpperOpen", 1.f);
    rig.obstacle->m_OpenAnimLower = AnimationClip::Create("LowerOpen", 2.f);
    root.SetActive(true);
    return rig;
}

TEST_F(LevelBarriersTest, AnObstacleJudgesARequestAgainstTheChangeUnderWay) {
    using E_State = DynamicFWObstacle::E_State;
    struct Case {
        const char* name;
        E_State init;
        void (DynamicFWObstacle::*first)();
        void (DynamicFWObstacle::*second)();  // after 0.5 s
        float after;                           // seconds after the second request
        E_State expected;
        bool lowerBackwards;  // the lower part plays backwards after the second request
    };
    const std::vector<Case> cases = {
        // Closing while fully opening turns both parts, the lower one too although it was shut.
        {"close while opening", E_State::Closed, &DynamicFWObstacle::FullyOpen, &DynamicFWObstacle::Close, 2.1f,
         E_State::Closed, true},
        // Opening fully again while fully opening lets the change finish on its time (2 s in all).
        {"same goal", E_State::Closed, &DynamicFWObstacle::FullyOpen, &DynamicFWObstacle::FullyOpen, 1.6f,
         E_State::FullyOpen, false},
        // Opening for the AI while fully opening shuts the lower part again.
        {"third state", E_State::Closed, &DynamicFWObstacle::FullyOpen, &DynamicFWObstacle::OpenForAi, 2.1f,
         E_State::OpenForAI, true},
        // Opening while closing from fully open opens both parts again.
        {"open while closing", E_State::FullyOpen, &DynamicFWObstacle::Close, &DynamicFWObstacle::FullyOpen, 2.1f,
         E_State::FullyOpen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObstacleRig rig = MakeObstacle(c.init);
        (rig.obstacle->*c.first)();
        Run(0.5f);
        (rig.obstacle->*c.second)();
        AnimationState* lower = rig.lower->State("LowerOpen");
        ASSERT_NE(lower, nullptr);
        EXPECT_EQ(lower->Speed() < 0.f, c.lowerBackwards);
        Run(c.after);
        EXPECT_EQ(rig.obstacle->ActualState(), c.expected);
        EXPECT_EQ(rig.link->Activated(), c.expected != E_State::Closed);
    }
}

// A padlock with a collision object, an animation and a sound source, locked.
struct PadLockRig {
    SceneObject* object = nullptr;
    SceneObject* collision = nullptr;
    PadLock* padlock = nullptr;
    Animation* animation = nullptr;
};

PadLockRig MakePadLock(float animOff, float soundOff) {
    PadLockRig rig;
    rig.collision = &SceneObject::Create("GateBlocker");
    SceneObject& object = SceneObject::Create("Padlock");
    object.SetActive(false);
    rig.object = &object;
    rig.animation = &object.AddComponent<Animation>();
    object.AddComponent<AudioSource>();
    rig.padlock = &object.AddComponent<PadLock>();
    rig.padlock->Collision = rig.collision;
    rig.padlock->AnimON = AnimationClip::Create("PadlockOn", 0.5f);
    rig.padlock->AnimLoop = AnimationClip::Create("PadlockLoop", 1.f, WrapMode::Loop);
    if (animOff > 0.f) rig.padlock->AnimOFF = AnimationClip::Create("PadlockOff", animOff);
    rig.padlock->SoundOn = Sound("PadlockClick", 0.2f);
    if (soundOff > 0.f) rig.padlock->SoundOff = Sound("PadlockRattle", soundOff);
    object.SetActive(true);
    return rig;
}

TEST_F(LevelBarriersTest, APadlockIsCreatedUnlockedAndLocksThroughTheLevelScript) {
    PadLockRig rig = MakePadLock(1.f, 0.5f);
    EXPECT_EQ(rig.padlock->State, PadLock::E_State::E_OFF);
    EXPECT_FALSE(rig.object->ActiveSelf());
    EXPECT_FALSE(rig.collision->ActiveSelf());
    EXPECT_EQ(NESActionAttribute::ActionsOf(*rig.padlock), (std::vector<std::string>{"Lock", "Unlock"}));

    rig.object->SendMessage("Lock");
    EXPECT_EQ(rig.padlock->State, PadLock::E_State::E_ON);
    EXPECT_TRUE(rig.object->ActiveSelf());
    EXPECT_TRUE(rig.collision->ActiveSelf());
    EXPECT_TRUE(rig.animation->IsPlaying("PadlockOn"));
    Run(0.6f);
    EXPECT_TRUE(rig.animation->IsPlaying("PadlockLoop"));  // queued after the locking clip

    // Locked again while unlocking: the unlocking stops and the padlock stays.
    rig.object->SendMessage("Unlock");
    Run(0.5f);
    rig.object->SendMessage("Lock");
    Run(2.f);
    EXPECT_TRUE(rig.object->ActiveSelf());
    EXPECT_TRUE(rig.collision->ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(LevelBarriersTest, UnlockingRemovesTheCollisionWithTheClipAndHidesOnceClipAndSoundHaveEnded) {
    struct Case {
        const char* name;
        float animOff;   // seconds, 0: none
        float soundOff;  // seconds, 0: none
        float collisionGone;  // seconds after Unlock()
        float hidden;
    };
    const std::vector<Case> cases = {
        {"sound shorter than the clip", 1.f, 0.5f, 1.3f, 1.3f},
        {"sound longer than the clip", 1.f, 2.f, 1.3f, 2.3f},
        {"clip alone", 1.f, 0.f, 1.3f, 1.3f},
        {"sound alone", 0.f, 0.5f, 0.8f, 0.8f},
        {"neither", 0.f, 0.f, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadLockRig rig = MakePadLock(c.animOff, c.soundOff);
        rig.padlock->Lock();
        rig.padlock->Unlock();
        EXPECT_EQ(rig.padlock->State, PadLock::E_State::E_OFF);
        const float gone = TimeUntil([&] { return !rig.collision->ActiveSelf(); }, 3.f);
        EXPECT_NEAR(gone, c.collisionGone, 2 * kFrame + 0.001f);  // each of two waits may end a frame late
        const float hidden = gone + TimeUntil([&] { return !rig.object->ActiveSelf(); }, 3.f);
        EXPECT_NEAR(hidden, c.hidden, 2 * kFrame + 0.001f);  // each of two waits may end a frame late
        rig.padlock->Unlock();  // already unlocked: nothing
        EXPECT_FALSE(rig.object->ActiveSelf());
    }
}

}  // namespace
}  // namespace game
