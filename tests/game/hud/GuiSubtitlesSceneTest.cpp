// Subtitles on the shipped mission GUI (its renderer "SubtitlesRenderer" and the plate and label of
// "Subtitles_Layout"): the timeline of two voiced lines, a voice without shown lines when the option
// is off, the pause menu hiding the plate and pausing the voice, and a sequence started by two
// level flags.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ContestButtonsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/NullRenderBackend.h"
#include "game/core/GameBlackboard.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiSubtitles.h"
#include "game/hud/GuiSubtitlesRenderer.h"

namespace {

using game::GuiSubtitles;
using game::GuiSubtitlesRenderer;

// Plays subtitle sequences on the built mission scene in small fixed steps and compares the plate,
// the label and the voice with the expected times. The constructor builds the scene and picks up
// its renderer, Start checks the parts and runs a first step, Sequence makes a story object, and
// Until steps the scene while a condition is awaited. Each test then activates its sequence, or
// lets level flags do so, and reads the result from the renderer. The subtitle option is a static
// value shared by all tests, so the fixture sets it on both sides of a test.
constexpr float kStep = 1.f / 64.f;  // seconds

class GuiSubtitlesSceneTest : public test::ContestButtonsTest {
protected:
    // The render globals are reset and the null backend is in place before the scene is built, and
    // the renderer is read last because it belongs to that scene. The outcome goes into built,
    // since a fatal assertion cannot be used in a constructor.
    GuiSubtitlesSceneTest() {
        engine::RenderSystem::ResetGlobals();
        render.emplace(std::make_unique<engine::NullRenderBackend>());
        game::GuiOptions::subtitles = true;
        built = BuildScene();
        renderer = GuiSubtitlesRenderer::Instance();
    }
    ~GuiSubtitlesSceneTest() override { game::GuiOptions::subtitles = true; }

    // A voiceSeconds of 0 leaves the sequence without a clip. Otherwise the sample count sets the
    // length: 4 s at 1000 samples a second gives 4000 samples on one channel.
    GuiSubtitles& Sequence(std::vector<GuiSubtitles::SubtitleLineEx> lines, float voiceSeconds) {
        GuiSubtitles& subtitles = engine::SceneObject::Create("Story").AddComponent<GuiSubtitles>();
        subtitles.SequenceEx = std::move(lines);
        if (voiceSeconds > 0.f) {
            constexpr int kRate = 1000;  // samples a second
            subtitles.Voice = engine::AudioClip::Create("Voice", static_cast<int>(voiceSeconds * kRate), 1, kRate);
        }
        return subtitles;
    }
    void Start() {
        ASSERT_TRUE(built) << log.Text();
        ASSERT_NE(renderer, nullptr) << "the shipped GUI scene holds the renderer";
        ASSERT_NE(renderer->m_Background.Get(), nullptr);
        ASSERT_NE(renderer->Label(), nullptr) << "the plate's label";
        Step(kStep);
    }
    engine::AudioSource& Voice() const { return *renderer->Owner().GetComponent<engine::AudioSource>(); }
    bool PlateShown() const { return renderer->m_Background->IsVisible(); }
    std::string Line() const { return renderer->Label()->GetText(); }
    static std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }

    // Steps until `done` holds (at most `limit` seconds); the seconds that took.
    template <class Done>
    float Until(Done done, float limit = 20.f) {
        // The condition is tested before each step, so one that already holds returns 0. Reaching
        // the limit is no failure in itself: the caller has to check the state afterwards. The
        // step is a power of two, so the sum gathers no rounding error.
        float waited = 0.f;
        while (!done() && waited < limit) {
            Step(kStep);
            waited += kStep;
        }
        return waited;
    }

    bool built = false;
    GuiSubtitlesRenderer* renderer = nullptr;
};

TEST_F(GuiSubtitlesSceneTest, TwoVoicedLinesFollowTheirTimesFromTheShownPlate) {
    Start();
    GuiSubtitles& story = Sequence({{3000100, 2.f}, {3000101, 3.f}}, 4.f);
    story.Activate();
    // The voice waits for the plate to be fully shown, so the two waits are kept apart: the second
    // is short and covers just the poll that follows.
    Until([&] { return PlateShown() && renderer->m_Background->ShowDone(); }, 1.f);
    Until([&] { return Voice().IsPlaying(); }, 0.2f);  // the plate's show is polled every 0.1 s
    ASSERT_TRUE(Voice().IsPlaying());
    EXPECT_EQ(Line(), Text(3000100)) << "the voice and line 1 start together";
    struct Mark {
        const char* what;
        float at;  // seconds after the voice started
        std::function<bool()> reached;
    };
    const std::vector<Mark> marks = {
        {"line 1 cleared", 2.f, [&] { return Line().empty(); }},
        {"line 2", 2.3f, [&] { return Line() == Text(3000101); }},
        {"the voice ends", 4.f, [&] { return !Voice().IsPlaying(); }},
        {"line 2 cleared", 5.3f, [&] { return Line().empty(); }},
        {"the plate hides", 5.6f, [&] { return !PlateShown(); }},
        // The hide is checked every 0.1 s; the voice ended long before.
        {"the sequence ends", 5.7f, [&] { return !renderer->InProgress(); }},
    };
    // The waits are summed, so each mark is measured from the voice's start and not from the mark
    // before. The tolerance of 0.12 s covers one 0.1 s poll plus one step of about 0.016 s.
    float now = 0.f;
    for (const Mark& mark : marks) {
        now += Until(mark.reached);
        EXPECT_NEAR(now, mark.at, 0.12f) << mark.what;
    }
    EXPECT_EQ(renderer->CurrentSubtitles(), nullptr);
}

TEST_F(GuiSubtitlesSceneTest, WithTheOptionOffTheVoicePlaysAloneAndEndsTheSequence) {
    Start();
    // Switched off after Start and before Activate, so the sequence begins with the option already
    // off.
    game::GuiOptions::subtitles = false;
    GuiSubtitles& story = Sequence({{3000100, 2.f}, {3000101, 3.f}}, 4.f);
    story.Activate();
    Step(kStep);
    EXPECT_TRUE(Voice().IsPlaying());
    // The voice sets the end here: if the lines were still timed, their 2 + 0.3 + 3 + 0.3 s would
    // end it near 5.6 s.
    const float ended = Until([&] { return !renderer->InProgress(); });
    EXPECT_NEAR(ended, 4.f, 0.25f) << "the voice's end, polled every 0.2 s";
    EXPECT_FALSE(PlateShown());
    EXPECT_TRUE(Line().empty()) << "no line was shown";
}

TEST_F(GuiSubtitlesSceneTest, ThePauseMenuHidesThePlateAndPausesTheVoiceUntilItCloses) {
    Start();
    // Both the line of 3 s and the voice of 4 s outlast the second played before the pause, so
    // each has something left to resume.
    GuiSubtitles& story = Sequence({{3000100, 3.f}}, 4.f);
    story.Activate();
    Until([&] { return Voice().IsPlaying(); }, 1.f);
    // A condition that never holds turns Until into a plain wait, here 64 steps.
    Until([] { return false; }, 1.f);  // one second into line 1
    const float heard = Voice().Time();
    // What the pause menu does when it opens and when it closes.
    GuiSubtitles::ShowAllRunning(false);
    GuiSubtitlesRenderer::Suspend(true);
    Step(kStep);
    EXPECT_FALSE(PlateShown());
    EXPECT_TRUE(Voice().IsPaused());
    // A full second passes while paused. A voice that ran on would be about 1 s ahead, far beyond
    // the tolerance.
    StepFrames(64, kStep);
    EXPECT_NEAR(Voice().Time(), heard, 0.05f) << "the voice stands while paused";
    GuiSubtitles::ShowAllRunning(true);
    GuiSubtitlesRenderer::Suspend(false);
    Step(kStep);
    EXPECT_TRUE(PlateShown());
    EXPECT_TRUE(Voice().IsPlaying()) << "the voice goes on";
    EXPECT_NEAR(Voice().Time(), heard + kStep, 0.05f) << "from where it paused";
    EXPECT_TRUE(renderer->InProgress());
}

TEST_F(GuiSubtitlesSceneTest, ASequenceOfTwoFlagsStartsWhenBothHaveTheirStatesAndAgainOnEachSetting) {
    ASSERT_TRUE(built) << log.Text();
    game::GameBlackboard& blackboard = engine::SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
    game::GameEvents& flags = blackboard.GameEvents();
    // Both flags start in the state opposite to the one the sequence asks for, so the first update
    // meets only half of the condition.
    flags.Add("DoorOpen", game::GameEvents::E_State::False);
    flags.Add("AlarmOn", game::GameEvents::E_State::True);
    GuiSubtitles& story = Sequence({{3000100, 10.f}}, 0.f);
    story.GameEvents = {{"DoorOpen", game::GameEvents::E_State::True},
                        {"AlarmOn", game::GameEvents::E_State::False}};
    Step(kStep);  // the sequence starts listening
    flags.Update("DoorOpen", game::GameEvents::E_State::True);
    EXPECT_FALSE(renderer->InProgress()) << "the alarm is still on";
    flags.Update("AlarmOn", game::GameEvents::E_State::False);
    EXPECT_TRUE(renderer->InProgress());
    EXPECT_EQ(renderer->CurrentSubtitles(), &story);
    Until([&] { return Line() == Text(3000100); }, 1.f);
    ASSERT_EQ(Line(), Text(3000100));
    // These 128 steps are 2 s. The first run would clear its 10 s line before the 9 s below are
    // over, so a line still shown then has to come from a restart.
    StepFrames(128, kStep);
    flags.Update("DoorOpen", game::GameEvents::E_State::True);  // set again, the same state
    EXPECT_EQ(renderer->CurrentSubtitles(), &story);
    StepFrames(9 * 64, kStep);  // 11 s after the first start, 9 s after the second
    EXPECT_EQ(Line(), Text(3000100)) << "the sequence started again from its beginning";
    flags.Update("AlarmOn", game::GameEvents::E_State::True);
    EXPECT_EQ(renderer->CurrentSubtitles(), &story) << "a setting that breaks the states leaves it running";
}

}  // namespace
