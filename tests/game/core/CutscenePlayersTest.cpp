// The flag-started cutscene players and the terminal in the one-zone level "Flags" (its blackboard,
// mission, GUI manager and HUD): a cutscene's steps and timing with and without fades, its actors'
// places and clips, the flags it posts at its end, a start while one runs, a player switched off
// mid-cutscene, the camera flight, and the terminal's one "Done" per use and its own pause.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FlagsFixture.h"
#include "ScriptProbe.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/characters/AgentHuman.h"
#include "game/core/Console.h"
#include "game/core/Game.h"
#include "game/core/NESController.h"
#include "game/core/PlayCameraAnimOnEvent.h"
#include "game/core/PlayCutsceneOnEvent.h"
#include "game/core/TimeManager.h"
#include "game/core/TriggerCamera.h"
#include "game/core/TriggerCameraShowSomething.h"
#include "game/core/TriggerGameEvent.h"
#include "game/core/TriggerShowAssets.h"
#include "game/core/TriggerTwoSided.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"

namespace {

using engine::SceneObject;
using State = game::GameEvents::E_State;

// Builds a level in which a flag can start a camera take-over and everything the take-over touches
// can be watched. SetUp gathers the two cameras, the HUD, the fading GUI and a journal on the end
// flag; a test then adds a player through GateCutscene or Make, starts it by flag or by Play, and
// steps frames until Taken or GivenBack holds. Both helpers read the same two cameras, so a test
// that builds several players must let one give the camera back and destroy it before making the
// next.
class CutscenePlayersTest : public test::FlagsTest {
protected:
    void SetUp() override {
        StartLevel();
        zone = SceneObject::Find("Level/Zone0");
        ASSERT_NE(zone, nullptr);
        // The flags are registered before the journal and any player hook onto them, and both
        // begin False so that a start or an end shows as a change.
        Table().Add("GateConsoleUsed", State::False);
        Table().Add("GateCutsceneDone", State::False);
        // The players are handed just the shot camera. This one is left for them to find, which is
        // why it carries the main camera's tag, and Taken and GivenBack follow whether it is
        // switched off and on again.
        mainCamera = &SceneObject::Create("Main Camera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<engine::Camera>();
        shotCamera = &SceneObject::Create("GateCamera");
        shotCamera->AddComponent<engine::Camera>();
        shotAnimation = &shotCamera->AddComponent<engine::Animation>();
        // The clip's name and its length of 1 s match the CameraAnim the players are given.
        // IsPlaying is asked by that name, and the expected times below are built on that second.
        shotAnimation->AddClip(engine::AnimationClip::Create("GatePan", 1.f));
        hud = game::GuiHUD::Instance();
        ASSERT_NE(hud, nullptr);
        // The HUD has to be visible first, otherwise finding it hidden during a cutscene would
        // prove nothing, and neither would finding it shown again afterwards.
        hud->Show();
        gui = game::QVGuiManager::Instance();
        ASSERT_NE(gui, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !gui->FadeInProgress(); }, 3.f));  // the mission's own fade in
        journal.Watch(Table(), {"GateCutsceneDone"});
    }
    // The handler points at the journal, a member of this fixture, so it is taken off before the
    // journal is destroyed. It is built anew from the same object and method, the pair it was
    // registered with.
    void TearDown() override {
        Table().RemoveEventChangeHandler("GateCutsceneDone",
                                         game::GameEvents::EventHandler(journal, &test::FlagJournal::OnFlag));
    }

    // A switched-off object below the zone holding T, switched on (and a frame run) after `setup`.
    template <class T>
    T& Make(const std::string& name, const std::function<void(T&)>& setup) {
        // A component added to an active object runs its Awake at once, before its fields could be
        // filled in. Keeping the object inactive until setup has returned lets the start-up code
        // see the finished configuration, and the frame afterwards gives it its first update
        // before the test goes on.
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.GetTransform().SetParent(&zone->GetTransform(), false);
        T& component = object.AddComponent<T>();
        setup(component);
        object.SetActive(true);
        Step(kFrame);
        return component;
    }

    // The gate cutscene: started by "GateConsoleUsed" True, posting "GateCutsceneDone" True at its
    // end; one actor (the gate leaf) is placed at x = 1 before and x = 2 after and plays "LeafSwing".
    game::PlayCutsceneOnEvent& GateCutscene(float fadeIn, float fadeOut) {
        // leaf and leafAnimation are overwritten by each call. A test that builds the cutscene
        // more than once therefore destroys the old leaf before calling again, while the pointer
        // still refers to it.
        leaf = &SceneObject::Create("GateLeaf");
        leafAnimation = &leaf->AddComponent<engine::Animation>();
        SceneObject& start = SceneObject::Create("LeafStart");
        start.GetTransform().SetPosition({1.f, 0.f, 0.f});
        SceneObject& leave = SceneObject::Create("LeafLeave");
        leave.GetTransform().SetPosition({2.f, 0.f, 0.f});
        return Make<game::PlayCutsceneOnEvent>("GateCutscene", [&](game::PlayCutsceneOnEvent& cutscene) {
            cutscene.CutsceneCamera = shotCamera;
            cutscene.CameraAnim = engine::AnimationClip::Create("GatePan", 1.f);
            cutscene.FadeInTime = fadeIn;
            cutscene.FadeOutTime = fadeOut;
            // The actor has no agent, just an animated object. Its clip is not added to the leaf's
            // Animation here, so seeing "LeafSwing" play also shows that the player brings the
            // clip along itself.
            cutscene.Actors.emplace_back(nullptr, leaf, engine::AnimationClip::Create("LeafSwing", 0.5f),
                                         &start.GetTransform(), &leave.GetTransform());
            cutscene.Actors.emplace_back();  // an empty actor is skipped
            cutscene.OnGameEvents = {{"GateConsoleUsed", State::True}};
            // The delay is 0, so the end flag is due as soon as the cutscene is over.
            cutscene.sendEvents.GameEvents = {{"GateCutsceneDone", State::True, 0.f}};
        });
    }
    // The flag table calls its handlers inside Update, so a player whose conditions hold is
    // already playing when this returns; the tests check IsPlaying without stepping a frame.
    void StartByFlag() { Table().Update("GateConsoleUsed", State::True); }
    // Returns the level time that passed until the condition held. A timeout is reported with
    // EXPECT, because ASSERT can't be used in a function that returns a value; the caller then
    // goes on with the time spent waiting.
    float TimeUntil(const std::function<bool()>& done, float seconds) {
        const float start = engine::Time::TimeSinceLevelLoad();
        EXPECT_TRUE(StepUntil(done, seconds));
        return engine::Time::TimeSinceLevelLoad() - start;
    }
    // Taken and GivenBack each look at both cameras, so they aren't opposites. With both cameras
    // on, or both off, neither holds, and a half-done switch can't pass for either state.
    bool Taken() const { return shotCamera->ActiveSelf() && !mainCamera->ActiveSelf(); }
    bool GivenBack() const { return !shotCamera->ActiveSelf() && mainCamera->ActiveSelf(); }

    SceneObject* zone = nullptr;
    SceneObject* mainCamera = nullptr;
    SceneObject* shotCamera = nullptr;
    engine::Animation* shotAnimation = nullptr;
    SceneObject* leaf = nullptr;
    engine::Animation* leafAnimation = nullptr;
    game::GuiHUD* hud = nullptr;
    game::QVGuiManager* gui = nullptr;
    test::FlagJournal journal;
};

// Runs the whole sequence twice in one level, first without and then with a starting fade. Time is
// measured in two stretches, from the flag to the switch and from the switch to the return, so an
// error in the first doesn't move the second.
TEST_F(CutscenePlayersTest, AFlagPlaysTheCutsceneStepByStepAndItsEndPostsTheFlags) {
    struct Case {
        const char* what;
        float fadeIn, fadeOut;
        float switchAfter;  // seconds from the flag to the camera switch
        float backAfter;    // seconds from the switch to the main camera's return
    };
    const Case cases[] = {
        // No fade at the start; at the end a fade to black of 0 s and a wait of half of FadeOutTime.
        {"without a starting fade", 0.f, 0.4f, 0.f, 1.f + 0.2f},
        // Half of FadeInTime dark, half back, the 1 s camera clip, half of FadeOutTime dark.
        {"with both fades", 0.4f, 0.6f, 0.2f, 0.2f + 1.f + 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& cutscene = GateCutscene(c.fadeIn, c.fadeOut);
        // The shot camera was created switched on, so in the first case finding it off shows that
        // the player switched it off when it woke up, before any flag.
        EXPECT_FALSE(shotCamera->ActiveSelf()) << "the cutscene camera starts switched off";
        Table().Update("GateConsoleUsed", State::False);  // a watched flag, but the condition fails
        Step(kFrame);
        EXPECT_FALSE(cutscene.IsPlaying());

        StartByFlag();
        EXPECT_TRUE(cutscene.IsPlaying());
        // Without a starting fade the camera can change inside the flag update itself. That counts
        // as 0 s, and no frame is waited for.
        const float switched = Taken() ? 0.f : TimeUntil([&] { return Taken(); }, 1.f);
        // The switch falls on a frame boundary, so it may come up to one frame late. The extra
        // 1e-4 covers rounding in the summed frame times.
        EXPECT_NEAR(switched, c.switchAfter, kFrame + 1e-4f);
        EXPECT_TRUE(hud->IsHidden());
        EXPECT_TRUE(hud->PlayingCutscene());
        EXPECT_TRUE(shotAnimation->IsPlaying("GatePan"));
        EXPECT_TRUE(leafAnimation->IsPlaying("LeafSwing"));
        // The actor stands at its start place, x = 1, once the camera has switched; when the
        // camera is given back it must be at its leave place, x = 2.
        EXPECT_FLOAT_EQ(leaf->GetTransform().Position().x, 1.f);
        hud->Show();
        EXPECT_TRUE(hud->IsHidden()) << "the marked HUD refuses to show during the cutscene";

        const float back = TimeUntil([&] { return GivenBack(); }, 3.f);
        // Several waits follow one another here and each can end a little late on a frame
        // boundary, hence two frames of tolerance. For the second case that is 0.2 + 1 + 0.3 = 1.5
        // s after the switch.
        EXPECT_NEAR(back, c.backAfter, 2 * kFrame);
        EXPECT_FLOAT_EQ(leaf->GetTransform().Position().x, 2.f);
        EXPECT_FALSE(hud->IsHidden());
        EXPECT_FALSE(hud->PlayingCutscene());
        EXPECT_FALSE(cutscene.IsPlaying());
        // The end flag may arrive some frames after the camera is back, so it is waited for
        // instead of being expected at once.
        ASSERT_TRUE(StepUntil([&] { return State("GateCutsceneDone") == State::True; }, 0.5f));
        EXPECT_EQ(journal.Whats(), std::vector<std::string>{"GateCutsceneDone=1"});

        journal.entries.clear();
        Table().Update("GateConsoleUsed", State::False);
        Table().Update("GateCutsceneDone", State::False);
        // The journal watches "GateCutsceneDone", so setting that flag back to False can leave an
        // entry of its own. Clearing after the updates gives the next case an empty journal.
        journal.entries.clear();
        // The old player listens to the same start flag and uses the same shot camera. It has to
        // be gone, with a frame run, before the next case builds its own.
        engine::Destroy(cutscene.Owner());
        engine::Destroy(*leaf);
        Step(kFrame);
    }
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

// Both fade times are 0, so the camera is taken at once and the cutscene lasts about as long as
// the 1 s camera clip. The second start is tried through both ways in, the flag and Play.
TEST_F(CutscenePlayersTest, AStartWhileTheCutsceneRunsIsIgnoredAndTheCameraComesBack) {
    auto& cutscene = GateCutscene(0.f, 0.f);
    StartByFlag();
    Step(kFrame);
    ASSERT_TRUE(Taken());
    // The flag updated again (all conditions still hold) and a direct start: both refused.
    Table().Update("GateConsoleUsed", State::True);
    EXPECT_FALSE(cutscene.Play());
    ASSERT_TRUE(StepUntil([&] { return GivenBack(); }, 2.f));
    // A condition that is never true makes StepUntil run for the full time. 1.5 s is longer than
    // the 1 s clip, so a second routine would have had time to reach its own end and post the flag
    // again.
    StepUntil([] { return false; }, 1.5f);
    EXPECT_TRUE(GivenBack()) << "a second routine would leave the main camera off";
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"GateCutsceneDone=1"});
    // Once it has ended, it may play again.
    EXPECT_TRUE(cutscene.Play());
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

// Cuts the cutscene at different moments and in different ways. In each case the cameras, the HUD
// and the screen must come back, and the flag that belongs to a completed cutscene must stay
// unposted.
TEST_F(CutscenePlayersTest, ACutsceneSwitchedOffMidwayGivesEverythingBackAndPostsNothing) {
    struct Case {
        const char* what;
        float fadeIn;
        float cutAfter;  // seconds after the start
        std::function<void(game::PlayCutsceneOnEvent&)> cut;
    };
    // With no starting fade, 0.3 s lies inside the 1 s camera clip. With a FadeInTime of 0.4 s the
    // camera switches at 0.2 s, so a cut at 0.1 s comes while the screen is darkening and before
    // the camera is taken.
    const Case cases[] = {
        {"object off during the camera clip", 0.f, 0.3f, [](auto& c) { c.Owner().SetActive(false); }},
        {"component off during the camera clip", 0.f, 0.3f, [](auto& c) { c.SetEnabled(false); }},
        {"object off while the screen is dark", 0.4f, 0.1f, [](auto& c) { c.Owner().SetActive(false); }},
        {"destroyed during the camera clip", 0.f, 0.3f, [](auto& c) { engine::Destroy(c.Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& cutscene = GateCutscene(c.fadeIn, 0.4f);
        // One of the cuts destroys the owner, after which the cutscene reference must not be used.
        // This Ref turns null in that case, which lets the clean-up at the end of the loop serve
        // all four cuts.
        const engine::Ref<SceneObject> owner(&cutscene.Owner());
        StartByFlag();
        StepUntil([] { return false; }, c.cutAfter);
        c.cut(cutscene);
        Step(kFrame);
        EXPECT_TRUE(GivenBack());
        EXPECT_FALSE(hud->IsHidden());
        EXPECT_FALSE(hud->PlayingCutscene());
        // Undoing the darkness may itself take a short fade, so the test lets it finish and then
        // asks for a value of 0, the clear screen.
        ASSERT_TRUE(StepUntil([&] { return !gui->FadeInProgress(); }, 1.f));
        EXPECT_FLOAT_EQ(gui->CurrentFade(), 0.f) << "the screen is left dark";
        // Long enough for a routine that survived the cut to reach its end. The longest remainder
        // is in the dark case: 0.2 + 0.2 + 1 + 0.2 = 1.6 s in all, less the 0.1 s already played,
        // leaves 1.5 s.
        StepUntil([] { return false; }, 2.f);
        EXPECT_TRUE(GivenBack());
        EXPECT_EQ(State("GateCutsceneDone"), State::False);
        EXPECT_TRUE(journal.Whats().empty());
        // The start flag goes back to False so that the next player is created with its condition
        // unmet and the next StartByFlag is a real change.
        Table().Update("GateConsoleUsed", State::False);
        if (SceneObject* alive = owner.Get()) engine::Destroy(*alive);
        engine::Destroy(*leaf);
        Step(kFrame);
    }
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(CutscenePlayersTest, TheCameraFlightPlaysItsClipAndPostsNothing) {
    // The flag has to be in the table before the player that waits for it is switched on.
    Table().Add("AlleyReached", State::False);
    auto& flight = Make<game::PlayCameraAnimOnEvent>("AlleyFlight", [&](game::PlayCameraAnimOnEvent& f) {
        f.CutsceneCamera = shotCamera;
        f.CameraAnim = engine::AnimationClip::Create("GatePan", 1.f);
        f.FadeInTime = 0.4f;
        f.FadeOutTime = 0.6f;
        f.OnGameEvents = {{"AlleyReached", State::True}};
    });
    EXPECT_FALSE(shotCamera->ActiveSelf());
    Table().Update("AlleyReached", State::True);
    // Half of the 0.4 s FadeInTime passes before the switch, the same rule as for the cutscene
    // player.
    EXPECT_NEAR(TimeUntil([&] { return Taken(); }, 1.f), 0.2f, kFrame + 1e-4f);
    EXPECT_TRUE(hud->PlayingCutscene());
    EXPECT_FALSE(flight.Play());
    // The rest is the other half of the fade in, the 1 s clip and half of the 0.6 s FadeOutTime:
    // 0.2 + 1 + 0.3 = 1.5 s.
    EXPECT_NEAR(TimeUntil([&] { return GivenBack(); }, 3.f), 1.5f, 2 * kFrame);
    EXPECT_FALSE(hud->PlayingCutscene());
    EXPECT_FALSE(hud->IsHidden());

    // Cut short: everything comes back.
    ASSERT_TRUE(flight.Play());
    ASSERT_TRUE(StepUntil([&] { return Taken(); }, 1.f));
    // No frame is run between switching the object off and the checks, so the camera and the HUD
    // must be restored within the SetActive call itself.
    flight.Owner().SetActive(false);
    EXPECT_TRUE(GivenBack());
    EXPECT_FALSE(hud->PlayingCutscene());
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

// Loads one small prefab holding every kind of player and trigger and compares their fields with
// the text. Values left out of the text check the defaults, and the references check that paths
// are resolved.
TEST_F(CutscenePlayersTest, EveryKindReadsItsFieldsFromLevelData) {
    const auto prefab = engine::Prefab::FromText(R"({
      "name": "Gate",
      "children": [
        {"name": "Leaf", "components": [{"type": "Animation"}]},
        {"name": "Start"}, {"name": "Leave"},
        {"name": "Camera", "components": [{"type": "Animation"}]},
        {"name": "Cutscene", "components": [{"type": "PlayCutsceneOnEvent", "fields": {
          "CutsceneCamera": {"ref": "Gate/Camera"}, "FadeInTime": 0, "FadeOutTime": 0.5,
          "Actors": [{"AnimatedSceneObject": {"ref": "Gate/Leaf"},
                      "StartTransform": {"ref": "Gate/Start", "component": "Transform"},
                      "LeaveTransform": {"ref": "Gate/Leave", "component": "Transform"}}],
          "OnGameEvents": [{"Name": "GateConsoleUsed", "State": "True"}],
          "sendEvents": {"GameEvents": [{"Name": "GateCutsceneDone", "State": "True", "Delay": 0.25}]}}}]},
        {"name": "Flight", "components": [{"type": "PlayCameraAnimOnEvent", "fields": {
          "CutsceneCamera": {"ref": "Gate/Camera"}, "FadeInTime": 0.2,
          "StartTransform": {"ref": "Gate/Start", "component": "Transform"},
          "OnGameEvents": [{"Name": "AlleyReached", "State": "True"}]}}]},
        {"name": "Terminal", "components": [{"type": "Console", "fields": {"m_Caption": 2000220, "m_Message": 2000221}}]},
        {"name": "Gateway", "components": [
          {"type": "BoxCollider", "fields": {"m_IsTrigger": true, "m_Size": [4, 3, 1]}},
          {"type": "TriggerTwoSided", "fields": {"m_InstigatorTags": [],
            "m_Data": [{"m_MaxTriggerCount": 1}, {}, {"m_Name": "Back in", "m_ReTriggerDelay": 0.5}]}}]},
        {"name": "Reached", "components": [
          {"type": "BoxCollider", "fields": {"m_IsTrigger": true}},
          {"type": "TriggerGameEvent", "fields": {"GameEvents": [{"Name": "AlleyReached", "State": "True"}],
            "CheckEnemyType": "ZombieSlow1", "DisableAfterUse": false, "ResetEventsOnExit": true}}]},
        {"name": "Assets", "components": [
          {"type": "BoxCollider", "fields": {"m_IsTrigger": true}},
          {"type": "TriggerShowAssets", "fields": {"SceneObjectsList": [{"ref": "Gate/Leaf"}]}}]},
        {"name": "Shot", "components": [{"type": "TriggerCamera"}, {"type": "TriggerCameraShowSomething", "fields": {
          "WayPoints": [{"Transform": {"ref": "Gate/Start", "component": "Transform"}, "Time": 2,
                         "TrackObject": {"ref": "Gate/Leaf"}}], "DisableAfterUse": true}}]}
      ]})",
                                                 "Gate");
    ASSERT_NE(prefab, nullptr) << log.Text();
    // References in the text are paths from the prefab's root. After instantiating they must point
    // at the objects of this clone, which is why the checks below compare them with children
    // looked up under "Gate(Clone)".
    engine::Instantiate(*prefab, &zone->GetTransform());
    auto child = [&](const std::string& name) { return SceneObject::Find("Level/Zone0/Gate(Clone)/" + name); };
    const auto& cutscene = *child("Cutscene")->GetComponent<game::PlayCutsceneOnEvent>();
    EXPECT_EQ(cutscene.CutsceneCamera.Get(), child("Camera"));
    // The text gives 0, which must be kept as a real value and not be taken for a missing one: a
    // FadeInTime of 0 means there is no starting fade.
    EXPECT_FLOAT_EQ(cutscene.FadeInTime, 0.f);
    EXPECT_FLOAT_EQ(cutscene.FadeOutTime, 0.5f);
    ASSERT_EQ(cutscene.Actors.size(), 1u);
    EXPECT_EQ(cutscene.Actors[0].AnimatedSceneObject.Get(), child("Leaf"));
    EXPECT_EQ(cutscene.Actors[0].LeaveTransform.Get(), &child("Leave")->GetTransform());
    // The actor in the text names no agent, so the reference stays null while its neighbours are
    // filled in.
    EXPECT_TRUE(cutscene.Actors[0].Agent.IsNull());
    ASSERT_EQ(cutscene.sendEvents.GameEvents.size(), 1u);
    EXPECT_FLOAT_EQ(cutscene.sendEvents.GameEvents[0].Delay, 0.25f);
    ASSERT_EQ(cutscene.OnGameEvents.size(), 1u);
    // Enum values are written by name in the data, and "True" has to arrive as State::True.
    EXPECT_EQ(cutscene.OnGameEvents[0].State, State::True);
    const auto& flight = *child("Flight")->GetComponent<game::PlayCameraAnimOnEvent>();
    EXPECT_FLOAT_EQ(flight.FadeInTime, 0.2f);
    // The flight's text has no FadeOutTime, so this is the default of 0.3 s, whereas the cutscene
    // above got its 0.5 s from the data.
    EXPECT_FLOAT_EQ(flight.FadeOutTime, 0.3f);
    EXPECT_EQ(flight.StartTransform.Get(), &child("Start")->GetTransform());
    EXPECT_TRUE(flight.LeaveTransform.IsNull());
    const auto& terminal = *child("Terminal")->GetComponent<game::Console>();
    EXPECT_EQ(terminal.m_Caption, 2000220);
    EXPECT_EQ(terminal.m_Message, 2000221);
    const auto& gateway = *child("Gateway")->GetComponent<game::TriggerTwoSided>();
    EXPECT_TRUE(gateway.m_InstigatorTags.empty());
    using E = game::TriggerTwoSided::E_Event;
    EXPECT_EQ(gateway.Data(E::PosEnter).m_Name, "On Enter [G]");  // left out: the default name
    EXPECT_EQ(gateway.Data(E::PosEnter).m_MaxTriggerCount, 1);
    // Entries of m_Data are matched to events by position. The empty object in the middle holds
    // the second place, so that the third entry lands on NegEnter.
    EXPECT_EQ(gateway.Data(E::NegEnter).m_Name, "Back in");
    EXPECT_FLOAT_EQ(gateway.Data(E::NegEnter).m_ReTriggerDelay, 0.5f);
    EXPECT_EQ(gateway.Data(E::Empty).m_Name, "On Empty");  // missing entries: the defaults
    const auto& reached = *child("Reached")->GetComponent<game::TriggerGameEvent>();
    EXPECT_EQ(reached.CheckEnemyType, game::E_AgentType::ZombieSlow1);
    EXPECT_FALSE(reached.DisableAfterUse);
    EXPECT_TRUE(reached.ResetEventsOnExit);
    EXPECT_TRUE(child("Assets")->GetComponent<game::TriggerShowAssets>()->IsInList(*child("Leaf")));
    ASSERT_NE(child("Shot")->GetComponent<game::TriggerCamera>(), nullptr);
    const auto& shot = *child("Shot")->GetComponent<game::TriggerCameraShowSomething>();
    ASSERT_EQ(shot.WayPoints.size(), 1u);
    EXPECT_FLOAT_EQ(shot.WayPoints[0].Time, 2.f);
    EXPECT_EQ(shot.WayPoints[0].TrackObject.Get(), child("Leaf"));
    EXPECT_TRUE(shot.DisableAfterUse);
    // Fetched before the frame, so the check after it doesn't depend on finding a switched-off
    // object by its path.
    SceneObject* camera = child("Camera");
    Step(kFrame);
    EXPECT_FALSE(camera->ActiveSelf()) << "the cutscene camera starts switched off";
}

// A terminal under a dispatcher whose "Done" goes to a probe, and the HUD's terminal panel.
class ConsoleTest : public CutscenePlayersTest {
protected:
    // Adds the panel, the dispatcher, the probe and the terminal to the cutscene level. A use then
    // runs from Console::Init to the panel, from the close button back to the console, and from
    // its "Done" through the dispatcher to the probe.
    void SetUp() override {
        CutscenePlayersTest::SetUp();
        SceneObject& hudRoot = SceneObject::Create("HudRoot");
        hudObject = &hudRoot.AddComponent<game::Hud>();
        SceneObject& panelObject = SceneObject::Create("Computer");
        panel = &panelObject.AddComponent<game::EUIComputer>();
        message = &SceneObject::Create("Message");
        // The message and the button begin switched off, so finding them on after Init shows that
        // the panel turned them on.
        message->SetActive(false);
        SceneObject& button = SceneObject::Create("FullScreenButton");
        button.SetActive(false);
        closeButton = &button.AddComponent<engine::Button>();
        panel->Message = message;
        panel->FullScreenButton = closeButton;
        hudObject->Computer = panel;

        SceneObject& terminals = SceneObject::Create("Terminals");
        controller = &terminals.AddComponent<game::NESController>();
        SceneObject& probeObject = SceneObject::Create("Probe");
        probe = &probeObject.AddComponent<test::ScriptProbe>();
        SceneObject& consoleObject = SceneObject::Create("GateConsole");
        // The console looks for its dispatcher in Awake, which runs inside AddComponent on an
        // active object. It must already hang below the controller's object by then, or it would
        // log that none was found.
        consoleObject.GetTransform().SetParent(&terminals.GetTransform(), false);
        console = &consoleObject.AddComponent<game::Console>();
        game::NESObjectInfo entry;
        entry.m_InObject = &consoleObject;
        game::NESActionInfo action;
        action.m_Target = &probeObject;
        action.m_TargetComponent = engine::Ref<engine::Component>(probe);
        // The method is named by a string and called with the parameter "Done", which is the
        // argument DoneCount looks for in the probe's calls.
        action.m_TargetAction = "TakeString";
        action.m_1stParam.SetValue(std::string("Done"));
        game::NESEventInfo event;
        event.m_InComponent = engine::Ref<engine::Component>(console);
        event.m_Event = "Done";
        // Filled from the inside out: the action is moved into the event, the event into the entry
        // and the entry into the controller. A later change to one of these locals would no longer
        // reach the controller.
        event.m_Actions.push_back(std::move(action));
        entry.m_Events.push_back(std::move(event));
        controller->m_GameLogicInteractions.push_back(std::move(entry));
        Step(kFrame);
    }
    // Counts calls by their argument, so other calls recorded by the probe don't distort the
    // number.
    int DoneCount() {
        int count = 0;
        for (const auto& call : probe->calls) count += call.argument == "Done" ? 1 : 0;
        return count;
    }
    // This folder has no texts: the panel's lookups of the caption and message say so.
    int ErrorsBesideTexts() const {
        // Counts the errors about text files and takes them off the unexpected ones, so what
        // remains is what the terminal itself caused.
        int texts = 0;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error && entry.text.starts_with("Can't process text file")) ++texts;
        return UnexpectedErrors() - texts;
    }
    bool Paused() const { return game::TimeManager::Instance()->IsPaused(); }
    game::E_GameState GameState() const { return game::Game::Instance()->GameState(); }

    game::Hud* hudObject = nullptr;
    game::EUIComputer* panel = nullptr;
    SceneObject* message = nullptr;
    engine::Button* closeButton = nullptr;
    game::NESController* controller = nullptr;
    test::ScriptProbe* probe = nullptr;
    game::Console* console = nullptr;
};

// The second round calls Init twice before one close. If each Init paused the game anew, or
// registered another close handler, a single press would leave the game paused or raise "Done"
// twice.
TEST_F(ConsoleTest, EachUseShowsThePanelHoldsTheGameAndOneCloseRaisesDoneOnce) {
    for (int uses : {1, 2}) {
        SCOPED_TRACE(uses == 1 ? "initialised once" : "initialised twice, closed once");
        probe->calls.clear();
        for (int i = 0; i < uses; ++i) ASSERT_TRUE(console->CallMethod("Init"));
        EXPECT_TRUE(message->ActiveSelf());
        EXPECT_TRUE(closeButton->Owner().ActiveSelf());
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(engine::AudioListener::Pause());
        EXPECT_EQ(GameState(), game::E_GameState::IngameMenu);
        // The terminal's pause has several parts: the time scale, the audio, the TimeManager and
        // the game state. All of them are checked here and must be undone together by the close.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);

        closeButton->Press();
        Step(kFrame);
        EXPECT_EQ(DoneCount(), 1);
        EXPECT_FALSE(message->ActiveSelf());
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(engine::AudioListener::Pause());
        EXPECT_EQ(GameState(), game::E_GameState::Game);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
        // A second Done without a new use changes nothing.
        console->Done();
        Step(kFrame);
        EXPECT_EQ(DoneCount(), 1);
    }
    EXPECT_EQ(ErrorsBesideTexts(), 0) << log.Text();
}

// The terminal remembers whether the pause is its own. If it isn't, closing still raises "Done"
// but leaves time, audio and game state as they were before Init.
TEST_F(ConsoleTest, ClosingLeavesAPauseTheTerminalDidNotMake) {
    // A pause menu paused the game before the terminal was shown.
    game::Game::Instance()->SetGameState(game::E_GameState::IngameMenu);
    engine::AudioListener::SetPause(true);
    game::TimeManager::Instance()->PauseTime();
    console->Init();
    EXPECT_FALSE(console->PausedTheGame());
    closeButton->Press();
    Step(kFrame);
    EXPECT_EQ(DoneCount(), 1);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_EQ(GameState(), game::E_GameState::IngameMenu);
    // The terminal left this pause alone, so the test that made it also ends it. The audio pause
    // is set through a static call and doesn't belong to an object of this level.
    game::TimeManager::Instance()->UnpauseTime();
    engine::AudioListener::SetPause(false);
}

TEST_F(ConsoleTest, WithoutDispatcherOrPanelItSaysSo) {
    // This console has no parent and therefore no dispatcher above it. Its object is active, so
    // Awake has already logged the message when AddComponent returns.
    SceneObject& loose = SceneObject::Create("LooseConsole");
    game::Console& lone = loose.AddComponent<game::Console>();
    EXPECT_TRUE(log.Contains("Console::Awake() ... NESController not found!")) << log.Text();
    lone.Init();
    closeButton->Press();  // closes normally and raises nothing
    Step(kFrame);
    EXPECT_FALSE(message->ActiveSelf());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(DoneCount(), 0);

    // Without a panel there would be no button to end the pause, so Init must report the problem
    // and leave both the terminal unshown and the game running.
    hudObject->Computer = nullptr;
    console->Init();
    EXPECT_TRUE(log.Contains("Console::Init() ... ")) << log.Text();
    EXPECT_FALSE(console->IsShown());
    EXPECT_FALSE(Paused());
}

}  // namespace
