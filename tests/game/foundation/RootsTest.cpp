#include <gtest/gtest.h>

#include <exception>

#include "game/foundation/Roots.h"

namespace game {
namespace {

TEST(Roots, Quadratic) {
    struct Case {
        float a, b, c;
        int count;
        float x0, x1;
    };
    const float untouched = 99.0f;
    const Case cases[] = {
        {1, -3, 2, 2, 1, 2},
        {1, 2, 1, 1, -1, untouched},
        {1, 0, 1, 0, untouched, untouched},
        {0, 2, -4, 1, 2, untouched},
        {0, 0, 5, 1, 0, untouched},
        {0.0000005f, 2, -4, 1, 2, untouched},  // |A| below the limit counts as linear
        {-1, 0, 4, 2, 2, -2},                  // k < 0 swaps the order
        {2, 0, -8, 2, -2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "x^2 + " << c.b << "x + " << c.c);
        float x[2] = {untouched, untouched};
        EXPECT_EQ(Roots::Compute(c.a, c.b, c.c, x), c.count);
        EXPECT_FLOAT_EQ(x[0], c.x0);
        EXPECT_FLOAT_EQ(x[1], c.x1);
    }
}

TEST(Roots, Linear) {
    float x = 99.0f;
    EXPECT_EQ(Roots::Compute(2, -4, x), 1);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(Roots::Compute(0, 7, x), 1);
    EXPECT_FLOAT_EQ(x, 0.0f);
}

TEST(Roots, OutputMustHoldTwoValues) {
    float one[1] = {0};
    EXPECT_THROW(Roots::Compute(1, -3, 2, one), std::exception);
    EXPECT_THROW(Roots::Compute(1, -3, 2, std::span<float>()), std::exception);
}

}  // namespace
}  // namespace game
