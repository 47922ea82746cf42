#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/MiscUtils.h"

namespace {

using game::MiscUtils;

TEST(MiscUtilsTest, ShuffleIsASeededPermutation) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) original[i] = i;

    engine::Random::Seed(7);
    std::vector<int> first = original;
    MiscUtils::Shuffle(first);
    engine::Random::Seed(7);
    std::vector<int> second = original;
    MiscUtils::Shuffle(second);

    EXPECT_EQ(first, second);
    EXPECT_NE(first, original);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
}

TEST(MiscUtilsTest, ShuffleGivesEveryOrderEquallyOften) {
    // 6000 shuffles of three elements: each of the 6 orders about 1000 times. A biased algorithm
    // (swapping with any index instead of 0..i) would give some orders about 1100 or 900 times.
    engine::Random::Seed(99);
    std::map<std::vector<char>, int> counts;
    for (int run = 0; run < 6000; ++run) {
        std::vector<char> v = {'a', 'b', 'c'};
        MiscUtils::Shuffle(v);
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_GT(count, 900) << std::string(order.begin(), order.end());
        EXPECT_LT(count, 1100) << std::string(order.begin(), order.end());
    }
}

TEST(MiscUtilsTest, ShuffleOfZeroOrOneElementDrawsNothing) {
    engine::Random::Seed(3);
    const engine::RandomGenerator before = engine::Random::Shared();
    std::vector<int> empty;
    std::vector<int> one = {42};
    MiscUtils::Shuffle(empty);
    MiscUtils::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
    engine::RandomGenerator expected = before;
    EXPECT_EQ(engine::Random::Shared().NextUInt(), expected.NextUInt());
}

enum class Colour { Red, Green, Blue, Count };

TEST(MiscUtilsTest, RandomPicksCoverEveryValue) {
    engine::Random::Seed(11);
    EXPECT_EQ(MiscUtils::RandomValue(std::vector<std::string>{}), "");
    const std::vector<int> values = {4, 5, 6};
    std::map<int, int> seenValues;
    std::map<Colour, int> seenColours;
    for (int i = 0; i < 300; ++i) {
        ++seenValues[MiscUtils::RandomValue(values)];
        ++seenColours[MiscUtils::RandomEnum<Colour>()];
    }
    EXPECT_EQ(seenValues.size(), 3u);
    EXPECT_EQ(seenValues.count(4) + seenValues.count(5) + seenValues.count(6), 3u);
    EXPECT_EQ(seenColours.size(), 3u);
    EXPECT_EQ(seenColours.count(Colour::Count), 0u);
}

TEST(MiscUtilsTest, SortOrdersTwoAndThreeValues) {
    const int orders[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    for (const auto& order : orders) {
        int a = order[0], b = order[1], c = order[2];
        MiscUtils::Sort(a, b, c);
        EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));
        // A comparison that reverses the order.
        MiscUtils::Sort(a, b, c, [](int x, int y) { return y - x; });
        EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{3, 2, 1}));
    }
    int x = 5, y = 2;
    MiscUtils::Sort(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
    MiscUtils::Sort(x, y);  // already in order: unchanged
    EXPECT_EQ(x, 2);
}

struct Settings {
    std::string name = "default";
    std::vector<int> levels;
    std::unique_ptr<Settings> child;
    Settings() = default;
    Settings(const Settings& other)
        : name(other.name), levels(other.levels), child(MiscUtils::DeepCopy(other.child)) {}
};

struct NoDefault {
    explicit NoDefault(int) {}
};

TEST(MiscUtilsTest, CreateAndDeepCopy) {
    EXPECT_EQ(MiscUtils::Create<Settings>()->name, "default");
    EXPECT_EQ(MiscUtils::Create<NoDefault>(), nullptr);
    EXPECT_EQ(MiscUtils::Create<engine::Transform>(), nullptr);

    auto source = std::make_unique<Settings>();
    source->levels = {1, 2};
    source->child = std::make_unique<Settings>();
    source->child->name = "inner";
    auto copy = MiscUtils::DeepCopy(source);
    source->child->name = "changed";
    source->levels.push_back(3);
    ASSERT_NE(copy->child, nullptr);
    EXPECT_EQ(copy->child->name, "inner");
    EXPECT_EQ(copy->levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(MiscUtils::DeepCopy(std::unique_ptr<Settings>()), nullptr);

    std::vector<std::shared_ptr<Settings>> list = {std::make_shared<Settings>(), nullptr};
    auto listCopy = MiscUtils::DeepCopy(list);
    ASSERT_EQ(listCopy.size(), 2u);
    EXPECT_NE(listCopy[0], list[0]);
    EXPECT_EQ(listCopy[1], nullptr);
}

TEST(MiscUtilsTest, ToListKeepsOrder) {
    const std::vector<std::any> untyped = {1, 2, 3};
    EXPECT_EQ(game::ArrayListExtensions::ToList<int>(untyped), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(game::ArrayListExtensions::ToList<std::string>(untyped), std::bad_any_cast);
}

class ToolBase : public engine::Component {
public:
    virtual void Use() = 0;
};
class Hammer : public ToolBase {
public:
    void Use() override {}
};
class Saw : public ToolBase {
public:
    explicit Saw(int teeth) : m_teeth(teeth) {}
    void Use() override {}
    int m_teeth;
};

const auto s_toolBase = engine::ComponentType<ToolBase>("MiscUtilsTest_ToolBase");
const auto s_hammer = engine::ComponentType<Hammer>("MiscUtilsTest_Hammer");
const auto s_saw = engine::ComponentType<Saw>("MiscUtilsTest_Saw");

std::vector<std::string> Names(const std::vector<const engine::ComponentTypeInfo*>& types) {
    std::vector<std::string> names;
    for (const auto* t : types) names.push_back(t->Name());
    return names;
}

TEST(MiscUtilsTest, SubClassesOfARegisteredComponentClass) {
    const auto* base = &s_toolBase.Info();
    EXPECT_EQ(Names(MiscUtils::GetSubClasses(base, false, false)),
              (std::vector<std::string>{"MiscUtilsTest_Hammer"}));
    EXPECT_EQ(Names(MiscUtils::GetSubClasses(base, true, true)),
              (std::vector<std::string>{"MiscUtilsTest_ToolBase", "MiscUtilsTest_Hammer", "MiscUtilsTest_Saw"}));
    EXPECT_TRUE(MiscUtils::GetSubClasses(nullptr, true, true).empty());
}

}  // namespace
