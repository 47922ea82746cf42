/*
 * Reads animation clips from JSON, both through the resource system and straight from text, and
 * checks the clip that results, the messages left in the log and how an Animation component plays
 * it. The expected values mirror the data files under the test data directory, so a change to Walk
 * or Damaged there has to be matched here. The fixture sets the data root before a test body loads
 * by name, and clears the loaded resources when the test is over. Damaged entries cost only an
 * error each, while a document that is unusable as a whole gives a null clip.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "AnimFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"

using namespace engine;

namespace {

// Clip files under tests/data/anim/Resources, loaded by name.
class ClipFiles : public test::AnimTest {
protected:
    // Runs after the base fixture is built and before the test body, so names such as "Anim/Walk"
    // already resolve against this root at the first Load.
    ClipFiles() { DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/anim"); }
    ~ClipFiles() override { Resources::Clear(); }
};

TEST_F(ClipFiles, ReadsSettingsEventsAndCurves) {
    auto clip = Resources::Load<AnimationClip>("Anim/Walk");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(clip->Name(), "Walk");
    EXPECT_FLOAT_EQ(clip->Length(), 1.f);  // the latest key
    EXPECT_FLOAT_EQ(clip->FrameRate(), 30.f);
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Loop);

    const auto& events = clip->Events();  // sorted by time
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].stringParameter, "right");
    EXPECT_EQ(events[1].stringParameter, "left");
    EXPECT_EQ(events[2].argument, AnimationEventArgument::Float);
    EXPECT_FLOAT_EQ(events[2].floatParameter, 0.5f);
    EXPECT_EQ(events[3].argument, AnimationEventArgument::Int);
    EXPECT_EQ(events[3].intParameter, 3);
    EXPECT_EQ(events[4].argument, AnimationEventArgument::ObjectName);
    EXPECT_EQ(events[4].stringParameter, "Lantern");

    const TransformCurve* hips = clip->FindCurve("Hips");
    ASSERT_NE(hips, nullptr);
    ASSERT_EQ(hips->position.size(), 2u);
    EXPECT_FLOAT_EQ(hips->position[0].time, 0.f);  // keys sorted
    EXPECT_TRUE(Quaternion::Approximately(hips->rotation[0].value, Quaternion::Identity()));  // normalised
    ASSERT_NE(clip->FindCurve("Hips/Spine"), nullptr);

    // And it plays: Hips rises from 1 to 2 over the loop.
    Transform& bone = SceneObject::Create("Hips").GetTransform();
    // Curve paths start at the animated object, so the bone has to sit under the actor for the
    // path "Hips" to reach it.
    bone.SetParent(&actor.GetTransform(), false);
    anim.AddClip(clip);
    anim.Play("Walk");
    // 15 frames at 30 per second are 0.5 s, half of the 1 s clip, hence y = 1 + 0.5 * (2 - 1) =
    // 1.5.
    Frames(15);
    EXPECT_NEAR(bone.LocalPosition().y, 1.5f, 1e-4f);
}

TEST_F(ClipFiles, DamagedEntriesAreReportedAndSkipped) {
    auto clip = Resources::Load<AnimationClip>("Anim/Damaged");
    ASSERT_NE(clip, nullptr);
    // Each of the ten fragments must match exactly one error. Together with the total of 10 below,
    // this rules out both a repeated report and an unexpected one.
    for (const char* fragment : {"\"frameRate\"", "\"wrapMode\"", "event 0 needs", "event 1 ('Both')",
                                 "event 2 ('Late')", "event 3 must be", "curve 0 needs", "position key 0",
                                 "\"rotation\" must be", "\"length\""})
        EXPECT_EQ(log.Count(LogLevel::Error, fragment), 1) << fragment << "\n" << log.Text();
    EXPECT_EQ(log.ErrorCount(), 10) << log.Text();
    EXPECT_FLOAT_EQ(clip->FrameRate(), 60.f);
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Default);
    ASSERT_EQ(clip->Events().size(), 1u);
    // Event 2 is reported and yet kept, unlike the other three: an error in the log does not
    // always mean that the entry was dropped.
    EXPECT_EQ(clip->Events()[0].functionName, "Late");
    ASSERT_EQ(clip->Curves().size(), 1u);
    EXPECT_EQ(clip->Curves()[0].position.size(), 1u);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

TEST_F(ClipFiles, AnAnimationBuiltFromDataPlaysItsClip) {
    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetActive(false);  // as a scene loader fills the fields, before Awake
    auto& walk = walker.AddComponent<Animation>();
    const ComponentTypeInfo* type = ComponentRegistry::FindByName("Animation");
    ASSERT_NE(type, nullptr);
    ValueReader reader;
    // Each value goes through the reader of its field's own type, found by the registered name, so
    // renaming a field in the registry breaks this test at FindField.
    for (const auto& [name, text] : {std::pair{"m_Animation", R"({"resource": "Anim/Walk"})"},
                                     std::pair{"m_WrapMode", R"("PingPong")"},
                                     std::pair{"m_CullingType", R"("BasedOnRenderers")"}}) {
        const FieldInfo* field = ComponentRegistry::FindField(*type, name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(field->type->Read(nlohmann::json::parse(text), field->In(walk), reader)) << reader.Error();
    }
    // Nothing calls Play here. Activating the object with its fields already filled is enough for
    // the default clip to be playing one frame later.
    walker.SetActive(true);
    Frames(1);
    EXPECT_TRUE(walk.IsPlaying("Walk"));
    EXPECT_EQ(walk.m_CullingType, AnimationCullingType::BasedOnRenderers);
    // The clip set through m_Animation counts as one of the component's clips, although AddClip
    // was never called.
    EXPECT_EQ(walk.GetClipCount(), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ClipFiles, UnusableDocumentsGiveNoClip) {
    for (const char* bytes : {"{\"length\": 1", "[1, 2]", ""}) {
        // Cleared on each pass, so the count of 1 belongs to this document alone and not to the
        // ones before it.
        log.Clear();
        EXPECT_EQ(AnimationClip::FromJson("Bad.anim.json", bytes), nullptr) << bytes;
        EXPECT_EQ(log.Count(LogLevel::Error, "'Bad.anim.json'"), 1) << bytes;
    }
    log.Clear();
    // Time 2 lies past the length of 1, which brings a warning but still a usable clip.
    auto clip = AnimationClip::FromJson("Short.anim.json", R"({"length": 1, "events": [{"time": 2, "function": "F"}]})");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "outside the clip"), 1);
}

}  // namespace
