// The small touch distributor: the first touch's events reach every receiver with their path, and
// a finished event goes back to the pool for the next touch.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ScriptedInput.h"
#include "game/characters/InputComponent.h"
#include "game/core/CoreFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;

struct Recorder : game::InputInterface {
    struct Seen {
        int id;
        TouchPhase phase;
        int positions;
        const game::TouchEvent* event;
    };
    void ReceiveInput(const game::TouchEvent& event) override {
        seen.push_back({event.Id, event.CurrentPhase, event.PositionCount(), &event});
    }
    std::vector<Seen> seen;
};

class InputComponentTest : public test::CoreTest {};

TEST_F(InputComponentTest, FirstTouchReachesReceiversAndItsEventIsPooled) {
    auto& component = engine::SceneObject::Create("Input").AddComponent<game::InputComponent>();
    EXPECT_EQ(game::InputComponent::Instance(), &component);
    Recorder recorder;
    component.AddReceiver(&recorder);
    component.AddReceiver(&recorder);  // once only

    input->Touch(2, {10.f, 20.f}, TouchPhase::Began);
    input->Touch(3, {500.f, 20.f}, TouchPhase::Began);  // not the first touch: never read
    Step();
    input->Touch(2, {30.f, 20.f}, TouchPhase::Moved);
    Step();
    EXPECT_EQ(component.OpenEvents(), 1);
    input->Touch(2, {30.f, 20.f}, TouchPhase::Ended);
    Step();
    EXPECT_EQ(component.OpenEvents(), 0);
    ASSERT_EQ(recorder.seen.size(), 3u);
    EXPECT_EQ(recorder.seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(recorder.seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(recorder.seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(recorder.seen[2].positions, 3);
    for (const auto& seen : recorder.seen) EXPECT_EQ(seen.id, 2);

    // The next first touch (once finger 3 goes too) reuses the pooled event, reset.
    input->Touch(3, {500.f, 20.f}, TouchPhase::Ended);
    Step();
    Step();
    input->Touch(0, {1.f, 1.f}, TouchPhase::Began);
    Step();
    ASSERT_EQ(recorder.seen.size(), 4u);
    EXPECT_EQ(recorder.seen[3].event, recorder.seen[0].event);
    EXPECT_EQ(recorder.seen[3].positions, 1);
    component.RemoveReceiver(&recorder);
}

}  // namespace
