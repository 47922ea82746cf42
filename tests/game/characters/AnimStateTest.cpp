// The animation state base and the machine's contract with its states: the order of release,
// deactivation and activation on a switch and on a fall-back, the reset rule, the shared injury
// reaction, cross-fades that restart, the two moves and the trace lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharactersFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AnimFSM.h"
#include "game/characters/AnimSetZombie.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Log.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentAction;
using game::AgentActionFactory;
using game::AgentHuman;
using Kind = game::E_AgentActionType;

// A state that writes each call of the contract into a shared journal, and exposes the base's
// operations for derived states.
class JournalState : public game::AnimState {
public:
    JournalState(engine::Animation* anims, AgentHuman* owner) : AnimState(anims, owner) {}

    std::string_view Name() const override { return name; }
    bool HandleNewAction(AgentAction* action) override {
        (*journal).push_back(name + ".HandleNewAction");
        return action->Type == takes;
    }
    void OnActivate(AgentAction* action) override {
        AnimState::OnActivate(action);
        (*journal).push_back(name + ".OnActivate(" + (action != nullptr ? "action" : "none") + ")");
    }
    void OnDeactivate() override {
        (*journal).push_back(name + ".OnDeactivate");
        AnimState::OnDeactivate();
    }
    void Release() override {
        (*journal).push_back(name + ".Release");
        AnimState::Release();
    }
    void Reset() override {
        (*journal).push_back(name + ".Reset");
        AnimState::Reset();
    }
    void Update() override { (*journal).push_back(name + ".Update"); }

    using AnimState::CrossFade;
    using AnimState::Move;
    using AnimState::MoveEx;
    using AnimState::PlayInjuryAnimation;

    std::string name = "State";
    Kind takes = Kind::Count;  // the kind it takes itself
    std::vector<std::string>* journal = &own;
    std::vector<std::string> own;
};

// Idle (the default) and Goto, both journal states.
class JournalMachine : public game::AnimFSM {
public:
    JournalMachine(engine::Animation* anims, AgentHuman* owner, std::vector<std::string>& journal)
        : AnimFSM(anims, owner), m_Journal(journal) {}
    void Initialize() override {
        ClearStates();
        for (auto [kind, name] : {std::pair{Kind::Idle, "Idle"}, std::pair{Kind::Goto, "GoTo"}}) {
            JournalState& state = Add<JournalState>(kind);
            state.name = name;
            state.journal = &m_Journal;
        }
        m_DefaultAnimState = StateFor(Kind::Idle);
    }
    JournalState& State(Kind kind) const { return static_cast<JournalState&>(*StateFor(kind)); }

private:
    std::vector<std::string>& m_Journal;
};

class AnimStateTest : public test::CharactersTest {
protected:
    AgentHuman& Zombie(bool withController = true) {
        SceneObject& object = AgentObject("Z", game::E_AgentType::ZombieSlow1, withController);
        object.AddComponent<game::AnimSetZombie>();
        return *object.GetComponent<AgentHuman>();
    }
    game::AgentActionInjury& Injury(bool playAnim = true) {
        auto* injury = static_cast<game::AgentActionInjury*>(AgentActionFactory::Create(Kind::Injury));
        injury->PlayAnim = playAnim;
        injury->BodyPart = game::E_BodyPart::Body;
        return *injury;
    }
    static int PlayingOnLayer(engine::Animation& animation, int layer) {
        int count = 0;
        for (engine::AnimationState* state : animation.States())
            if (state->Layer() == layer && animation.IsPlaying(state->Name())) ++count;
        return count;
    }
};

TEST_F(AnimStateTest, TheMachineReleasesDeactivatesAndActivatesInOrder) {
    AgentHuman& agent = Zombie();
    std::vector<std::string> journal;
    JournalMachine machine(agent.GetAnimation(), &agent, journal);
    machine.Initialize();
    EXPECT_TRUE(machine.State(Kind::Idle).IsFinished());  // never activated
    machine.Activate();
    EXPECT_EQ(journal, std::vector<std::string>{"Idle.OnActivate(none)"});

    // A Goto the idle state does not take: idle released and deactivated, then go-to activated.
    journal.clear();
    AgentAction* go = AgentActionFactory::Create(Kind::Goto);
    EXPECT_TRUE(machine.DoAction(go));
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.HandleNewAction", "Idle.Release", "Idle.OnDeactivate",
                                                 "GoTo.OnActivate(action)"}));
    // A kind nobody maps is refused after the current state was asked.
    journal.clear();
    EXPECT_FALSE(machine.DoAction(AgentActionFactory::Create(Kind::Teleport)));
    EXPECT_EQ(journal, std::vector<std::string>{"GoTo.HandleNewAction"});

    // A second Goto the go-to state refuses switches to that same state again.
    journal.clear();
    EXPECT_TRUE(machine.DoAction(AgentActionFactory::Create(Kind::Goto)));
    EXPECT_EQ(journal, (std::vector<std::string>{"GoTo.HandleNewAction", "GoTo.Release", "GoTo.OnDeactivate",
                                                 "GoTo.OnActivate(action)"}));
    // One it takes stays with it.
    machine.State(Kind::Goto).takes = Kind::Goto;
    journal.clear();
    EXPECT_TRUE(machine.DoAction(AgentActionFactory::Create(Kind::Goto)));
    EXPECT_EQ(journal, std::vector<std::string>{"GoTo.HandleNewAction"});

    // A finished state falls back to the default without Release; the new one runs the same frame.
    machine.State(Kind::Goto).SetFinished(true);
    journal.clear();
    machine.UpdateAnimStates();
    EXPECT_EQ(journal, (std::vector<std::string>{"GoTo.OnDeactivate", "Idle.OnActivate(none)", "Idle.Update"}));

    // Reset finishes and resets a running state, and leaves a finished one alone.
    journal.clear();
    machine.Reset();
    EXPECT_EQ(journal, std::vector<std::string>{"Idle.Reset"});
    EXPECT_TRUE(machine.State(Kind::Idle).IsFinished());
    journal.clear();
    machine.Reset();
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimStateTest, InjuriesPlayAtMostEveryHalfSecondOnTheirLayer) {
    AgentHuman& agent = Zombie();
    engine::Animation& clips = *agent.GetAnimation();
    JournalState state(&clips, &agent);
    game::BlackBoard& bb = agent.BlackBoard;

    // PlayAnim off: succeeded, no clip, the injury times untouched.
    game::AgentActionInjury& quiet = Injury(false);
    state.PlayInjuryAnimation(&quiet);
    EXPECT_TRUE(quiet.IsSuccess());
    EXPECT_EQ(PlayingOnLayer(clips, 4), 0);
    EXPECT_FLOAT_EQ(bb.PlayInjuryTime, 0.f);
    EXPECT_FLOAT_EQ(bb.NextPlayInjuryTime, 0.f);

    Step(0.1f);
    const float start = engine::Time::TimeSinceLevelLoad();
    game::AgentActionInjury& first = Injury();
    state.PlayInjuryAnimation(&first);
    EXPECT_TRUE(first.IsSuccess());
    EXPECT_EQ(PlayingOnLayer(clips, 4), 1);
    EXPECT_NEAR(bb.PlayInjuryTime, start + 1.f - 0.3f, 1e-4f);  // the test clips last 1 s
    EXPECT_NEAR(bb.NextPlayInjuryTime, start + 0.5f, 1e-4f);

    // 0.2 s later, while the first still plays: succeeded without a new clip.
    Step(0.2f);
    std::string playing;
    for (engine::AnimationState* s : clips.States())
        if (s->Layer() == 4 && clips.IsPlaying(s->Name())) playing = std::string(s->Name());
    const float firstTime = clips.State(playing)->Time();
    game::AgentActionInjury& second = Injury();
    state.PlayInjuryAnimation(&second);
    EXPECT_TRUE(second.IsSuccess());
    EXPECT_NEAR(bb.NextPlayInjuryTime, start + 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(clips.State(playing)->Time(), firstTime);

    // After 0.5 s a new clip plays even though the first is still running.
    Step(0.35f);
    game::AgentActionInjury& third = Injury();
    state.PlayInjuryAnimation(&third);
    EXPECT_TRUE(third.IsSuccess());
    EXPECT_NEAR(bb.NextPlayInjuryTime, engine::Time::TimeSinceLevelLoad() + 0.5f, 1e-4f);
}

TEST_F(AnimStateTest, CrossFadeRestartsAPlayingClipAndMovesKeepTheAgentSafe) {
    AgentHuman& agent = Zombie();
    engine::Animation& clips = *agent.GetAnimation();
    JournalState state(&clips, &agent);
    state.CrossFade("Idle1", 0.f, engine::PlayMode::StopSameLayer);
    StepFrames(30, 0.02f);
    ASSERT_TRUE(clips.IsPlaying("Idle1"));
    ASSERT_GT(clips.State("Idle1")->Time(), 0.5f);
    state.CrossFade("Idle1", 0.f, engine::PlayMode::StopSameLayer);
    Step(0.02f);
    bool restarted = false;
    for (engine::AnimationState* s : clips.States())
        if (s->Clip() == clips.State("Idle1")->Clip() && clips.IsPlaying(s->Name()) && s->Time() < 0.1f)
            restarted = true;
    EXPECT_TRUE(restarted);

    // Over a gap (no ground within 3 m on layer 13, nothing touched) MoveEx leaves the agent put.
    agent.GetTransform().SetPosition({0.f, 10.f, 0.f});
    Step(0.02f);
    EXPECT_FALSE(state.MoveEx({0.5f, 0.f, 0.f}));
    EXPECT_NEAR((agent.Position() - Vector3(0.f, 10.f, 0.f)).Magnitude(), 0.f, 1e-4f);
    // Ground of layer 13 below: it moves.
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(13);
    ground.GetTransform().SetPosition({0.f, 8.f, 0.f});
    ground.AddComponent<engine::BoxCollider>().SetSize({20.f, 0.2f, 20.f});
    engine::Physics::SyncTransforms();
    EXPECT_TRUE(state.MoveEx({0.5f, 0.f, 0.f}));
    EXPECT_GT(agent.Position().x, 0.4f);

    // Without a character controller neither move does anything.
    AgentHuman& bare = Zombie(false);
    JournalState bareState(bare.GetAnimation(), &bare);
    bare.GetTransform().SetPosition({5.f, 1.f, 5.f});
    EXPECT_FALSE(bareState.Move({1.f, 0.f, 0.f}, false));
    EXPECT_FALSE(bareState.MoveEx({1.f, 0.f, 0.f}));
    EXPECT_NEAR((bare.Position() - Vector3(5.f, 1.f, 5.f)).Magnitude(), 0.f, 1e-5f);
}

TEST_F(AnimStateTest, TraceLinesNameTheStateWhenTheAgentDebugsItsAnimations) {
    AgentHuman& agent = Zombie();
    JournalState state(agent.GetAnimation(), &agent);
    state.name = "AnimStateProbe";
    state.OnActivate(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AnimStateProbe"), 0);
    agent.debugAnims = true;
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    state.OnActivate(AgentActionFactory::Create(Kind::Goto));
    state.CrossFade("Idle1", 0.25f, engine::PlayMode::StopAll);
    state.OnDeactivate();
    state.Reset();
    state.OnActivate(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, " AnimStateProbe Activate  by Action Goto E_ACTIVE"), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, " AnimStateProbe cross fade anim: Idle1 in 0.25s."), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, " AnimStateProbe DeActivate"), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, " AnimStateProbe Reset"), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, " AnimStateProbe Activate  by nothing"), 1) << log.Text();
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
}

}  // namespace
