/*
 * Checks three debug helpers: an assertion that throws, a path name built from an object's
 * parents, and random strings drawn from an alphabet. The random tests pass their own seeded
 * generator or reseed the shared source, so their results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <exception>
#include <map>

#include "game/foundation/DebugUtils.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

TEST(DebugUtils, AssertThrowsOnlyOnFalseAndLogsNothing) {
    LogCapture log;
    EXPECT_NO_THROW(DebugUtils::Assert(true));
    EXPECT_THROW(DebugUtils::Assert(false), std::exception);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(DebugUtils, AssertAbandonsTheCallersOperation) {
    int reached = 0;
    // The counter sits behind the failed assertion, so it stays 0 only if the exception leaves the
    // lambda before that line.
    auto operation = [&] {
        DebugUtils::Assert(1 + 1 == 3);
        ++reached;
    };
    EXPECT_ANY_THROW(operation());
    EXPECT_EQ(reached, 0);
}

class DebugUtilsScene : public test::EngineTest {};

TEST_F(DebugUtilsScene, GetFullNameJoinsNamesFromTheRoot) {
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& arm = SceneObject::Create("Arm");
    SceneObject& hand = SceneObject::Create("Hand");
    arm.GetTransform().SetParent(&body.GetTransform());
    hand.GetTransform().SetParent(&arm.GetTransform());
    EXPECT_EQ(DebugUtils::GetFullName(&hand), "Body/Arm/Hand");
    EXPECT_EQ(DebugUtils::GetFullName(&arm), "Body/Arm");
    EXPECT_EQ(DebugUtils::GetFullName(&body), "Body");
    // A null object gives an empty name, not a failure, so callers can build a message without
    // checking first.
    EXPECT_EQ(DebugUtils::GetFullName(nullptr), "");
}

TEST(DebugUtils, RandomStringDrawsFromTheAlphabet) {
    RandomGenerator random(7);
    EXPECT_EQ(DebugUtils::GetRandomString(0, DebugUtils::alpha_num_chars, random), "");
    for (std::string_view alphabet : {DebugUtils::alpha_big_chars, DebugUtils::alpha_small_chars,
                                      DebugUtils::numbers_chars, DebugUtils::alpha_num_chars}) {
        const std::string s = DebugUtils::GetRandomString(40, alphabet, random);
        ASSERT_EQ(s.size(), 40u);
        for (char c : s) EXPECT_NE(alphabet.find(c), std::string_view::npos) << c;
    }
    const std::string single = DebugUtils::GetRandomString(5, "x", random);
    EXPECT_EQ(single, "xxxxx");
}

TEST(DebugUtils, RandomStringIsRepeatableAndUniformForASeed) {
    RandomGenerator a(99), b(99);
    EXPECT_EQ(DebugUtils::GetRandomString(16, DebugUtils::alpha_num_chars, a),
              DebugUtils::GetRandomString(16, DebugUtils::alpha_num_chars, b));

    // The shared source is used by default.
    Random::Seed(5);
    const std::string first = DebugUtils::GetRandomString(12, DebugUtils::alpha_big_chars);
    // Seeding again restarts the sequence that the first string used; without it the two would
    // hardly match.
    Random::Seed(5);
    EXPECT_EQ(DebugUtils::GetRandomString(12, DebugUtils::alpha_big_chars), first);

    // Every digit turns up about a tenth of the time, including the last one of the alphabet.
    RandomGenerator random(1234);
    const std::string digits = DebugUtils::GetRandomString(10000, DebugUtils::numbers_chars, random);
    std::map<char, int> counts;
    for (char c : digits) ++counts[c];
    ASSERT_EQ(counts.size(), 10u);
    // The expected count is 1000 with a standard deviation of sqrt(10000 * 0.1 * 0.9) = 30, so 850
    // to 1150 allows five deviations. An alphabet index that stops one short would leave 9 keys
    // and fail the size check above.
    for (const auto& [c, n] : counts) {
        EXPECT_GT(n, 850) << c;
        EXPECT_LT(n, 1150) << c;
    }
}

TEST(DebugUtils, RandomStringRefusesAnEmptyAlphabet) {
    LogCapture log;
    // Nothing can be drawn, so the requested length of 3 is dropped and one error is logged.
    EXPECT_EQ(DebugUtils::GetRandomString(3, ""), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "DebugUtils::GetRandomString()"), 1);
}

}  // namespace
}  // namespace game
