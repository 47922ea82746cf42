// The grab contest on a player and a zombie built in code, driven through the HUD's contest
// buttons: a contest won by five correct presses, one lost by a wrong press, one without HUD that
// goes on, one the zombie may not start, and the refusals of a second contest and of injuries; and
// the rhythm variant's balance over one pattern of beats.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "PlayerFixture.h"
#include "engine/anim/AnimationState.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/E_PropKey.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentActionContest.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AnimSetZombie.h"
#include "game/characters/AnimStateContestPlayer.h"
#include "game/characters/AnimStateContestZombieButtons.h"
#include "game/characters/AnimStateContestZombieRhythm.h"
#include "game/core/Mission.h"
#include "game/hud/GuiHUD.h"

namespace {

using game::AgentHuman;
using game::HudContest;
using Kind = game::E_AgentActionType;

// Posts a contest action to the blackboard of each side, steps the runtime frame by frame and
// reads the result from the current animation states, the two balances, the clip weights and the
// agents' flags. The fixture builds the player with its contest root, a shown HUD and a zombie;
// Grab() brings both sides to the point where buttons show, and PressExpected() plays one button
// from there. The balance belongs to the zombie's state and runs from 0 down to -1 when the player
// wins or up to 1 when the zombie does; the player works with its negation. The rhythm test goes
// round the zombie's state machine and drives a state object of its own by hand.
const char* const kContestClips[] = {"ContestStart",   "ContestLoopNormal", "ContestLoopGood",
                                     "ContestLoopBad", "ContestWin",        "ContestLoss"};

class ContestStatesTest : public test::PlayerTest {
protected:
    ContestStatesTest() {
        Animate();
        AddContestClips(*agent);
        engine::SceneObject& root = engine::SceneObject::Create("ContestRoot");
        root.GetTransform().SetParent(&agent->GetTransform(), false);
        // Turning the root by 180 degrees makes a zombie that takes over its position and rotation
        // face the player from 0.6 ahead; the first test checks both, the facing through a dot
        // product near -1.
        root.GetTransform().SetLocalPosition({0.f, 0.f, 0.6f});  // in front, facing the player
        root.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.f, 180.f, 0.f));
        Spawn();
        hud = &engine::SceneObject::Create("HUD").AddComponent<game::GuiHUD>();
        // The contest's clock runs only while the hub refreshes its controllers: initialised (for a
        // mission that never runs; without a GUI scene the widgets are reported missing) and shown.
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        hud->Init(stub.AddComponent<game::Mission>());
        hud->Show();
        zombie = &MakeZombie("Zombie");
        StepFrames(2);
    }

    // The agent must already have its Animation, which is dereferenced here. The three clips with
    // "Loop" in their name repeat because a contest stays in its loop far longer than the one
    // second a clip lasts.
    static void AddContestClips(AgentHuman& who) {
        engine::Animation& animation = *who.GetAnimation();
        for (const char* clip : kContestClips) {
            animation.AddClip(engine::AnimationClip::Create(clip, 1.f));
            if (std::string(clip).find("Loop") != std::string::npos)
                animation.State(clip)->SetWrapMode(engine::WrapMode::Loop);
        }
    }

    AgentHuman& MakeZombie(const std::string& name, bool withEnemyComponent = true) {
        engine::SceneObject& object = AgentObject(name, game::E_AgentType::ZombieSlow1);
        // The object stays inactive while its parts are put together, so the animation set, the
        // enemy component and the state machine type are all in place when it is switched on as a
        // whole.
        object.SetActive(false);
        object.GetTransform().SetPosition({0.f, 0.f, -2.f});
        // One child point per possible button, numbered from zero and 0.15 apart in height:
        // ContestHit0 stands at 1.0 and ContestHit4 at 1.6 above the zombie's origin.
        for (int i = 0; i < HudContest::MaxButtons; ++i) {
            engine::SceneObject& point = engine::SceneObject::Create("ContestHit" + std::to_string(i));
            point.GetTransform().SetParent(&object.GetTransform(), false);
            point.GetTransform().SetLocalPosition({0.f, 1.f + 0.15f * static_cast<float>(i), 0.f});
        }
        object.AddComponent<game::AnimSetZombie>();
        if (withEnemyComponent) object.AddComponent<game::ComponentEnemy>();
        auto machine = std::make_unique<game::AnimComponent>();
        machine->TypeOfFSM = game::E_AnimFSMTypes::ZombieNormal;
        object.AddComponent(std::move(machine));
        object.SetActive(true);
        AgentHuman& made = *object.GetComponent<AgentHuman>();
        AddContestClips(made);
        auto& spawn = engine::SceneObject::Create(name + "Spawn").AddComponent<game::SpawnPointEnemy>();
        // Same place as the zombie itself, so spawn point and agent agree on the position when the
        // activation message arrives.
        spawn.GetTransform().SetPosition({0.f, 0.f, -2.f});
        object.SendMessage("Activate", &spawn);
        Step();
        // Damage and contest range are written after the activation and one frame, so that neither
        // can overwrite them. The 20 is what the player loses in the wrong press test.
        made.BlackBoard.AttackSetup.MeleeAttackDamage = 20.f;
        made.WorldState().SetWSProperty(game::E_PropKey::InContestRange, true);
        return made;
    }

    // The fields are filled before ActionAdd because the action may be taken or refused inside
    // that call: several tests read IsFailed() on the returned reference without stepping a frame.
    // A null enemy is allowed and leads to a refusal.
    game::AgentActionContest& Post(AgentHuman& who, AgentHuman* enemy) {
        auto* contest = game::AgentActionFactory::Create<game::AgentActionContest>(Kind::Contest);
        contest->Enemy = enemy;
        contest->Time = 5.f;
        who.BlackBoard.ActionAdd(contest);
        return *contest;
    }
    // Both sides of a grab, then on until the buttons show.
    void Grab() {
        // Both states are entered within ActionAdd, so the names are checked without a step in
        // between; just the buttons need time. ASSERT macros require a void function, which is why
        // the two actions are handed on through fields.
        zombieAction = &Post(*zombie, agent);
        playerAction = &Post(*agent, zombie);
        ASSERT_EQ(Current(*zombie), "AnimStateContestZombieButtons");
        ASSERT_EQ(Current(*agent), "AnimStateContestPlayer");
        ASSERT_TRUE(StepUntil([&] { return hud->Contest().IsActive(); }, 120));
    }
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // evaluated once more for the result and must therefore have no side effects. At 60 frames a
    // second, 120 frames allow two seconds.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    // The button expected next, once it has opened.
    void PressExpected() {
        // The first element still to be pressed decides, even when a later one is already open.
        // With no such element the answer stays false and the wait below runs out.
        const auto open = [&] {
            for (const HudContest::Element& e : hud->Contest().Elements())
                if (e.ShouldBePressed) return e.Active;
            return false;
        };
        ASSERT_TRUE(StepUntil(open, 120));
        hud->ContestButtonDelegate(hud->Contest().ExpectedButton());
        // The press reaches the HUD at once; the frame after it lets the zombie's state take the
        // result into its balance before the test looks.
        Step();
    }
    float Weight(AgentHuman& who, const char* clip) { return who.GetAnimation()->State(clip)->Weight(); }
    // Without a current state the name is "none", so a comparison fails with a readable value
    // instead of dereferencing null.
    static std::string Current(AgentHuman& who) {
        const game::AnimState* state = who.AnimComponent()->CurrentAnimState();
        return state != nullptr ? std::string(state->Name()) : "none";
    }
    // Call this only while the zombie is in its button contest: for any other state the cast
    // yields null and there is nothing to refer to.
    game::AnimStateContestZombieButtons& ZombieState() {
        return *dynamic_cast<game::AnimStateContestZombieButtons*>(
            zombie->AnimComponent()->CurrentAnimState());
    }

    // None of these pointers owns its target. Two tests destroy the HUD's or the zombie's object,
    // and from then on must not go through the matching pointer.
    game::GuiHUD* hud = nullptr;
    AgentHuman* zombie = nullptr;
    game::AgentActionContest* zombieAction = nullptr;
    game::AgentActionContest* playerAction = nullptr;
};

TEST_F(ContestStatesTest, FiveCorrectPressesFreeThePlayerAndKillTheZombie) {
    Grab();
    EXPECT_TRUE(agent->IsInContest());
    EXPECT_EQ(agent->ContestEnemy.Get(), zombie);
    EXPECT_TRUE(agent->BlackBoard.Invulnerable);
    EXPECT_EQ(zombie->BlackBoard.MotionType, game::E_MotionType::Contest);
    EXPECT_NEAR((zombie->Position() - agent->GetTransform().Find("ContestRoot")->Position()).Magnitude(), 0.f,
                1e-4f)
        << "the zombie holds the player from its contest root";
    EXPECT_LT(engine::Vector3::Dot(zombie->GetTransform().Forward(), agent->GetTransform().Forward()),
              -0.99f);
    ASSERT_EQ(hud->Contest().Elements().size(), 5u);

    // Five buttons make each correct press worth 1/5, so four take the balance from 0 to -0.8. The
    // losing loop then weighs 0.8 and the normal loop the remaining 0.2; the fifth press completes
    // -1.
    for (int i = 0; i < 4; ++i) PressExpected();
    EXPECT_NEAR(ZombieState().ContestBalance, -0.8f, 1e-5f);
    EXPECT_NEAR(zombie->BlackBoard.ContestBalance, -0.8f, 1e-5f);
    EXPECT_NEAR(Weight(*zombie, "ContestLoopBad"), 0.8f, 1e-4f) << "the zombie blends towards losing";
    EXPECT_NEAR(Weight(*zombie, "ContestLoopNormal"), 0.2f, 1e-4f);
    EXPECT_FALSE(zombie->GetAnimation()->IsPlaying("ContestLoopGood"));
    Step();  // the player reads the zombie's balance as it stood after the zombie's last frame
    EXPECT_NEAR(agent->BlackBoard.ContestBalance, 0.8f, 1e-5f) << "the player sees the negation";
    EXPECT_NEAR(Weight(*agent, "ContestLoopGood"), 0.8f, 1e-4f);

    const float health = agent->BlackBoard.Health;
    PressExpected();
    ASSERT_TRUE(StepUntil([&] { return Current(*zombie) == "AnimStateDeath"; }, 30));
    EXPECT_FALSE(zombie->IsAlive());
    EXPECT_TRUE(zombieAction->IsSuccess());
    ASSERT_TRUE(StepUntil([&] { return Current(*agent) != "AnimStateContestPlayer"; }, 120));
    EXPECT_FALSE(agent->IsInContest());
    EXPECT_FALSE(agent->BlackBoard.Invulnerable);
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, health) << "a won contest costs no health";
    // The next contest is allowed one ContestDelay after the end of this one. The tolerance of
    // 0.05 s covers three frames, since the end is noticed by stepping.
    EXPECT_NEAR(agent->BlackBoard.ContestAllowNextTime - engine::Time::TimeSinceLevelLoad(),
                agent->BlackBoard.BaseSetup.ContestDelay, 0.05f);
    EXPECT_TRUE(StepUntil([&] { return !hud->Contest().IsActive(); }, 60)) << "the buttons are gone";
}

TEST_F(ContestStatesTest, AWrongPressAfterThreeLetsTheZombieWinAndHurtThePlayer) {
    Grab();
    for (int i = 0; i < 3; ++i) PressExpected();
    EXPECT_NEAR(ZombieState().ContestBalance, -0.6f, 1e-5f);
    // The last button opens while the fourth is still expected: pressing it is wrong.
    const auto& elements = hud->Contest().Elements();
    ASSERT_TRUE(StepUntil([&] { return elements[4].Active; }, 120));
    // Guards the premise of the test: had the fourth button run out in the meantime, the last one
    // would be expected and pressing it would be correct.
    ASSERT_NE(hud->Contest().ExpectedButton(), elements[4].TrueIndex);
    const float health = agent->BlackBoard.Health;
    hud->ContestButtonDelegate(elements[4].TrueIndex);
    Step();
    // A wrong press does not move the balance by one step of 0.2; it goes from -0.6 straight to 1,
    // the zombie's victory.
    EXPECT_FLOAT_EQ(ZombieState().ContestBalance, 1.f);
    ASSERT_TRUE(StepUntil([&] { return agent->BlackBoard.Health < health; }, 10));
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, health - 20.f) << "the zombie's melee damage";
    EXPECT_EQ(Current(*agent), "AnimStateContestPlayer") << "the hurt shows no injury during the contest";

    ASSERT_TRUE(StepUntil([&] { return Current(*zombie) != "AnimStateContestZombieButtons"; }, 120));
    EXPECT_TRUE(zombie->IsAlive());
    EXPECT_TRUE(zombieAction->IsSuccess());
    EXPECT_FALSE(zombie->BlackBoard.BusyAction);
    ASSERT_TRUE(StepUntil([&] { return Current(*agent) != "AnimStateContestPlayer"; }, 120));
    EXPECT_FALSE(agent->IsInContest());
    EXPECT_FALSE(agent->BlackBoard.Invulnerable);
}

TEST_F(ContestStatesTest, WithoutHudResultsTheContestGoesOn) {
    engine::Destroy(hud->Owner());
    Step();
    ASSERT_EQ(game::GuiHUD::Instance(), nullptr);
    // Posted directly instead of through Grab(), which waits for buttons that cannot appear
    // without a HUD. The ten seconds that follow are twice the action's Time of 5, so the contest
    // does not end by that time either.
    zombieAction = &Post(*zombie, agent);
    playerAction = &Post(*agent, zombie);
    StepFrames(600);  // ten seconds
    EXPECT_EQ(Current(*zombie), "AnimStateContestZombieButtons");
    EXPECT_EQ(Current(*agent), "AnimStateContestPlayer");
    EXPECT_EQ(ZombieState().State, game::AnimStateContestZombieButtons::E_State::Loop);
    EXPECT_FLOAT_EQ(ZombieState().ContestBalance, 0.f);
    EXPECT_TRUE(zombieAction->IsActive());
    EXPECT_TRUE(agent->IsInContest());
}

TEST_F(ContestStatesTest, ThePlayerIsLetGoWhenTheZombieIsGone) {
    Grab();
    engine::Destroy(zombie->Owner());
    ASSERT_TRUE(StepUntil([&] { return Current(*agent) != "AnimStateContestPlayer"; }, 120));
    EXPECT_FALSE(agent->IsInContest());
    EXPECT_FALSE(agent->BlackBoard.Invulnerable);
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
    EXPECT_NE(hud->Contest().State(), HudContest::E_ContestState::InProgress) << "its buttons go with it";
    // A contest with nobody is refused at once.
    game::AgentActionContest& nobody = Post(*agent, nullptr);
    // Refused inside ActionAdd, before a frame has passed; the step after it shows that the player
    // does not slip into the contest state later.
    EXPECT_TRUE(nobody.IsFailed());
    Step();
    EXPECT_NE(Current(*agent), "AnimStateContestPlayer");
}

TEST_F(ContestStatesTest, AZombieThatMayNotContestFailsWithoutTouchingTheHud) {
    AgentHuman& other = MakeZombie("Other");
    // Sets up the hold on the player alone, without an action for the other zombie, so a refusal
    // can come only from the player being taken.
    agent->StartContest(&other);  // the player is already held
    Step();
    game::AgentActionContest& contest = Post(*zombie, agent);
    EXPECT_TRUE(contest.IsFailed());
    Step();
    EXPECT_NE(Current(*zombie), "AnimStateContestZombieButtons");
    EXPECT_FALSE(zombie->IsInContest());
    EXPECT_FALSE(zombie->BlackBoard.BusyAction);
    EXPECT_EQ(agent->ContestEnemy.Get(), &other) << "the other grab is left alone";
    // One and a half seconds outlast the one-second start clip, so buttons that were merely late
    // would have shown by now.
    StepFrames(90);
    EXPECT_FALSE(hud->Contest().IsActive());
}

TEST_F(ContestStatesTest, AZombieWithoutItsEnemyComponentRaisesAndFails) {
    AgentHuman& bare = MakeZombie("Bare", false);
    // Created by hand because Post() would leave by the exception before returning its reference,
    // and the action is still needed to check that it was marked failed.
    auto* contest = game::AgentActionFactory::Create<game::AgentActionContest>(Kind::Contest);
    contest->Enemy = agent;
    EXPECT_THROW(
        {
            try {
                bare.BlackBoard.ActionAdd(contest);
            } catch (const engine::NullReference& error) {
                // The message is checked inside, then the exception is thrown on so that
                // EXPECT_THROW can check its type.
                EXPECT_STREQ(error.what(), "ComponentEnemy not found!");
                throw;
            }
        },
        engine::NullReference);
    EXPECT_TRUE(contest->IsFailed());
    EXPECT_FALSE(agent->IsInContest()) << "the player is not held";
    StepFrames(2);
    EXPECT_NE(Current(bare), "AnimStateContestZombieButtons");
    EXPECT_FALSE(bare.BlackBoard.BusyAction);
}

TEST_F(ContestStatesTest, ASecondContestIsRefusedAndInjuriesAreSwallowed) {
    Grab();
    for (AgentHuman* who : {zombie, agent}) {
        SCOPED_TRACE(who->Owner().Name());
        // Cleared for each side, so the count of one error belongs to this agent's refusal and not
        // to the one before.
        log.Clear();
        game::AgentActionContest& second = Post(*who, who == zombie ? agent : zombie);
        EXPECT_TRUE(second.IsFailed());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Another AgentActionContest arrived"), 1) << log.Text();
    }
    auto* injury = game::AgentActionFactory::Create<game::AgentActionInjury>(Kind::Injury);
    agent->BlackBoard.ActionAdd(injury);
    // The injury counts as done at once although no injury state is entered; whoever posted it is
    // not left waiting.
    EXPECT_TRUE(injury->IsSuccess());
    Step();
    EXPECT_EQ(Current(*agent), "AnimStateContestPlayer");
    EXPECT_EQ(Current(*zombie), "AnimStateContestZombieButtons");
    EXPECT_TRUE(hud->Contest().IsActive()) << "the first contest runs on";
}

TEST_F(ContestStatesTest, TheRhythmBalanceFollowsBeatsHitAndMissed) {
    using Rhythm = game::AnimStateContestZombieRhythm;
    game::ComponentEnemy::RhythmDef def;
    // The pattern lasts until its last beat ends, 0.6 + 0.2 = 0.8 s. Two missed beats give 2/6,
    // about 0.333; two hit ones give -0.3 - 2/60, about -0.333.
    def.Beats = {{0.2f, 0.2f}, {0.6f, 0.2f}};  // a pattern of 0.8 s
    zombie->Owner().GetComponent<game::ComponentEnemy>()->ContestRhythm = {def};
    const float frame = 1.f / 60.f;
    struct Case {
        const char* name;
        bool press;
        float balance;  // after one pattern
        float tolerance;
    };
    const Case cases[] = {
        // Each missed beat: +1 / (3 x 2).
        {"no press", false, 2.f / 6.f, 1e-4f},
        // Each beat hit at its start: -1 x frame time; a good pattern -0.2, all hit -0.1.
        {"every beat on time", true, -0.3f - 2.f * frame, 0.2f * frame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one zombie and one player, so both are released and the busy flag is
        // cleared before each; a contest still held would be refused.
        zombie->StopContest(agent);
        agent->StopContest(zombie);
        zombie->BlackBoard.BusyAction = false;
        // This state is not part of the zombie's state machine, so the test itself must activate,
        // update, finish and deactivate it, stepping the clock before each update.
        Rhythm state(zombie->GetAnimation(), zombie);
        auto* contest = game::AgentActionFactory::Create<game::AgentActionContest>(Kind::Contest);
        contest->Enemy = agent;
        state.OnActivate(contest);
        ASSERT_NE(state.Action.Get(), nullptr);
        for (int i = 0; i < 120 && state.State != Rhythm::E_State::Loop; ++i) {
            Step();
            state.Update();
        }
        ASSERT_EQ(state.State, Rhythm::E_State::Loop);
        EXPECT_FALSE(hud->Contest().IsActive()) << "no buttons";
        size_t pressed = 0;
        float previous = 0.f;
        for (int i = 0; i < 120; ++i) {
            Step();
            previous = state.PatternTime;
            state.Update();
            // A falling pattern time means the pattern has wrapped. Leaving here, ahead of the
            // press, measures exactly one pattern with its closing bonus included and keeps the
            // first beat of the next one out.
            if (state.PatternTime < previous) break;  // the pattern started again
            // Presses in the first frame at or after the beat's start, once per beat; the size
            // check comes first and keeps the index within the pattern.
            if (c.press && pressed < def.Beats.size() && state.PatternTime >= def.Beats[pressed].BeatStart) {
                state.OnButtonHit();
                ++pressed;
            }
        }
        EXPECT_NEAR(state.ContestBalance, c.balance, c.tolerance);
        state.Finish(true, false);
        state.OnDeactivate();
    }
}

}  // namespace
