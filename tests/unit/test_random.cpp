/*
 * Tests RandomSource: draw(n) gives whole numbers from 1 to n in near-equal shares, next_uniform
 * stays in [0, 1), equal seeds replay equal sequences, reseed_from_clock mixes the clock into the
 * current state, and set_sequence feeds fixed uniforms that cycle until clear_sequence.
 */
#include "forms/errors.h"
#include "forms/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using forms::RandomSource;

TEST(RandomSource, DrawsStayInRangeWithRoughlyEqualChances)
{
    RandomSource rng(12345);
    constexpr int kSides = 6;
    constexpr int kDraws = 60000;
    // One slot past kSides, so faces index directly from 1 to 6 and slot 0 stays at zero.
    std::array<int, kSides + 1> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int d = rng.draw(kSides);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, kSides);
        ++counts[d];
    }
    // 10000 expected per face, standard deviation about 91: 600 is far outside chance.
    for (int face = 1; face <= kSides; ++face)
        EXPECT_NEAR(counts[face], kDraws / kSides, 600) << "face " << face;
}

TEST(RandomSource, UniformStaysBelowOne)
{
    RandomSource rng(7);
    for (int i = 0; i < 10000; ++i) {
        const double r = rng.next_uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(RandomSource, SameSeedSameSequence)
{
    RandomSource a;
    RandomSource b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next_uniform(), b.next_uniform());
    // b moves to seed 43 while a restarts at 42, so their first values must differ.
    b.seed(43);
    a.seed(42);
    EXPECT_NE(a.next_uniform(), b.next_uniform());
}

TEST(RandomSource, ReseedingWithTheSameClockDoesNotRepeat)
{
    RandomSource rng(1);
    // Two reseeds with the same clock value still give a new value, so the state before each
    // reseed feeds into it.
    rng.reseed_from_clock(1000);
    const double first = rng.next_uniform();
    rng.reseed_from_clock(1000);
    EXPECT_NE(rng.next_uniform(), first);

    // The clock still matters: the same state mixed with different clocks diverges.
    RandomSource a(1);
    RandomSource b(1);
    a.reseed_from_clock(1000);
    b.reseed_from_clock(1001);
    EXPECT_NE(a.next_uniform(), b.next_uniform());
}

TEST(RandomSource, SequenceSeamCyclesThenClears)
{
    RandomSource rng(5);
    RandomSource untouched(5);
    rng.set_sequence({0.0, 0.5, 0.999});
    // The expected values follow floor(u * n) + 1 over the cycled sequence: 0.5 * 6 = 3 gives 4,
    // 0.999 * 10 = 9.99 gives 10, and the fourth draw starts again at 0.0.
    const struct {
        int n, expected;
    } draws[] = {{6, 1}, {6, 4}, {6, 6}, {10, 1}, {10, 6}, {10, 10}};
    for (const auto& d : draws)
        EXPECT_EQ(rng.draw(d.n), d.expected) << d.n;
    rng.clear_sequence();
    EXPECT_EQ(rng.next_uniform(), untouched.next_uniform());  // the seam does not consume the generator
    // Every value must lie in [0, 1): 1.0 and -0.1 are refused with a RuntimeError.
    EXPECT_THROW(rng.set_sequence({0.5, 1.0}), forms::RuntimeError);
    EXPECT_THROW(rng.set_sequence({-0.1}), forms::RuntimeError);
}

}  // namespace
