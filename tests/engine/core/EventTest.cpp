#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {

// A handler runs in place, uncopied: whatever it does to the event while it runs (removing itself,
// adding many more, clearing, raising it again), its own captures stay intact (AddressSanitizer
// catches the contrary).
TEST(Events, AHandlerChangingTheEventWhileItRunsKeepsItsOwnState) {
    Event<int> e;
    std::vector<std::string> seen;
    EventToken self;
    const std::string label(64, 'x');  // longer than a function's inline storage
    self = e.Add([&, label](int v) {
        e.Remove(self);
        for (int k = 0; k < 100; ++k) e.Add([&seen](int) { seen.push_back("late"); });
        seen.push_back(label.substr(0, 3) + std::to_string(v));
    });
    EventToken victim;
    e.Add([&](int) { e.Remove(victim); });  // removes a later handler: it is not called
    victim = e.Add([&](int) { seen.push_back("victim"); });
    e.Invoke(1);
    EXPECT_EQ(seen, std::vector<std::string>{"xxx1"});
    EXPECT_EQ(e.Count(), 101u);  // the remover and the late ones
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Events, ClearAndNestedRaisesDuringARaise) {
    Event<> e;
    int outer = 0, inner = 0, depth = 0;
    e.Add([&] {
        ++outer;
        if (depth++ == 0) e.Invoke();  // the nested raise reaches the same handlers
    });
    e.Add([&] { ++inner; });
    e.Invoke();
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 2);

    Event<> clearing;
    int after = 0;
    clearing.Add([&] { clearing.Clear(); });
    clearing.Add([&] { ++after; });
    clearing.Invoke();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(clearing.Empty());
    EXPECT_FALSE(clearing.Remove(EventToken{}));
    clearing.Add([&] { ++after; });
    clearing.Invoke();
    EXPECT_EQ(after, 1);
}

}  // namespace
