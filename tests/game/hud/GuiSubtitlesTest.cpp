// Subtitles: one sequence at a time on the level's renderer, its timing by game time, and every way
// of stopping it (DeactivateAllRuning also stops a sequence hidden by the pause menu).
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/HudComponent.h"
#include "game/hud/GuiSubtitles.h"
#include "game/hud/GuiSubtitlesRenderer.h"
#include "support/EngineFixture.h"

using game::GuiSubtitles;
using game::GuiSubtitlesRenderer;

namespace {

class GuiSubtitlesTest : public test::EngineTest {
protected:
    GuiSubtitlesTest() {
        engine::SceneObject& object = engine::SceneObject::Create("Subtitles");
        object.AddComponent<engine::AudioSource>();
        renderer = &object.AddComponent<GuiSubtitlesRenderer>();
        game::GuiOptions::subtitles = true;
    }
    ~GuiSubtitlesTest() override { game::GuiOptions::subtitles = true; }

    GuiSubtitles& MakeSequence(const char* name, std::vector<GuiSubtitles::SubtitleLineEx> lines) {
        GuiSubtitles& subtitles = engine::SceneObject::Create(name).AddComponent<GuiSubtitles>();
        subtitles.SequenceEx = std::move(lines);
        return subtitles;
    }

    GuiSubtitlesRenderer* renderer = nullptr;
};

TEST_F(GuiSubtitlesTest, TheRendererIsTheInstanceUntilDestroyedAndStartsIdle) {
    EXPECT_EQ(GuiSubtitlesRenderer::Instance(), renderer);
    Step();
    EXPECT_FALSE(renderer->InProgress());
    EXPECT_EQ(renderer->CurrentSubtitles(), nullptr);
    engine::DestroyImmediate(renderer->Owner());
    EXPECT_EQ(GuiSubtitlesRenderer::Instance(), nullptr);
    GuiSubtitles::DeactivateAllRuning();  // nothing to stop, nothing happens
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GuiSubtitlesTest, ASequenceRunsItsLinesInGameTimeThenEnds) {
    GuiSubtitles& sequence = MakeSequence("Story", {{3000100, 2.f}, {3000101, 3.f}});
    Step();
    EXPECT_FALSE(sequence.Enabled()) << "no per-frame work of its own";

    sequence.Activate();
    EXPECT_TRUE(renderer->InProgress());
    EXPECT_EQ(renderer->CurrentSubtitles(), &sequence);
    StepFrames(54, 0.1f);  // 2 + 0.3 + 3 + 0.3 s of lines minus a frame
    EXPECT_TRUE(renderer->InProgress());
    StepFrames(3, 0.1f);
    EXPECT_FALSE(renderer->InProgress());
    EXPECT_EQ(renderer->CurrentSubtitles(), nullptr);
}

TEST_F(GuiSubtitlesTest, DeactivateAllRuningStopsTheSequenceAlsoWhileItIsHidden) {
    GuiSubtitles& first = MakeSequence("First", {{3000100, 5.f}});
    GuiSubtitles& second = MakeSequence("Second", {{3000101, 5.f}});
    Step();

    first.Activate();
    second.Activate();  // a new sequence stops the one in progress
    EXPECT_EQ(renderer->CurrentSubtitles(), &second);
    GuiSubtitles::DeactivateAllRuning();
    EXPECT_FALSE(renderer->InProgress());
    EXPECT_EQ(renderer->CurrentSubtitles(), nullptr);

    first.Activate();
    GuiSubtitles::ShowAllRunning(false);  // the pause menu hides it
    EXPECT_FALSE(renderer->InProgress());
    EXPECT_EQ(renderer->CurrentSubtitles(), &first);
    GuiSubtitles::DeactivateAllRuning();
    EXPECT_EQ(renderer->CurrentSubtitles(), nullptr);
    GuiSubtitles::ShowAllRunning(true);
    EXPECT_FALSE(renderer->InProgress()) << "nothing left to show";
    StepFrames(60, 0.1f);
    EXPECT_EQ(renderer->CurrentSubtitles(), nullptr) << "the stopped routine does not come back";
}

// A sequence that forces the player to walk hides the weapon controls for its whole length and
// gives them back when it ends, whether it runs out or is stopped.
TEST_F(GuiSubtitlesTest, ForcedWalkHidesTheWeaponControlsUntilTheSequenceEndsOrStops) {
    game::GuiHUD& hub = engine::SceneObject::Create("HudHub").AddComponent<game::GuiHUD>();
    const int slots[] = {game::GuiHUD::kActions, game::GuiHUD::kCrosshair};
    for (int slot : slots) hub.GetHudComponent(slot)->Show(true);
    auto controlsShown = [&] {
        bool shown = true;
        for (int slot : slots) shown = shown && hub.GetHudComponent(slot)->IsVisible();
        return shown;
    };
    GuiSubtitles& walk = MakeSequence("Walk", {{3000100, 1.f}});
    walk.ForceWalkOnPlayer = true;
    GuiSubtitles& plain = MakeSequence("Plain", {{3000101, 1.f}});
    Step();

    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "runs out");
        walk.Activate();
        EXPECT_FALSE(controlsShown());
        StepFrames(5, 0.1f);
        EXPECT_FALSE(controlsShown()) << "for the whole sequence";
        if (stopped) {
            GuiSubtitles::DeactivateAllRuning();
        } else {
            StepFrames(20, 0.1f);
        }
        EXPECT_FALSE(renderer->InProgress());
        EXPECT_TRUE(controlsShown());
    }
    // A sequence without the flag leaves them alone, also when it replaces a forcing one.
    walk.Activate();
    plain.Activate();
    EXPECT_TRUE(controlsShown()) << "the stopped forcing sequence gave them back";
    StepFrames(20, 0.1f);
    EXPECT_TRUE(controlsShown());
}

TEST_F(GuiSubtitlesTest, WithTheOptionOffAndNoVoiceTheSequenceEndsAtOnce) {
    game::GuiOptions::subtitles = false;
    GuiSubtitles& sequence = MakeSequence("Story", {{3000100, 2.f}});
    Step();
    sequence.Activate();
    EXPECT_FALSE(renderer->InProgress());
    sequence.ForceShow = true;
    sequence.Activate();
    EXPECT_TRUE(renderer->InProgress());
}

}  // namespace
