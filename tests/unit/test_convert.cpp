/*
 * Checks the numeric and text helpers that follow an older runtime's rules. Integer conversions
 * round half to even and raise kOverflow outside each type's range, or on NaN and infinity. The
 * arithmetic helpers raise errors where plain arithmetic would wrap or produce infinities. The
 * string helpers count positions from 1 and reject negative counts. Every failure is read back
 * through error_of, which these tests treat as 0 when nothing was raised.
 */
#include "forms/convert.h"
#include "forms/errors.h"

#include <gtest/gtest.h>

#include "tests/unit/error_of.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using namespace forms;

using testing_support::error_of;

TEST(IntegerConversion, RoundsHalfToEven)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and negative ties mirror them.
    // Non-ties round normally: 2.6 gives 3.
    const struct {
        double value;
        long expected;
    } cases[] = {
        {2.5, 2},   {3.5, 4},    {-2.5, -2}, {-3.5, -4}, {0.5, 0},  {1.5, 2},
        {2.4, 2},   {2.6, 3},    {-0.4, 0},  {0, 0},     {254.5, 254}, {-32768.4, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_int16(c.value), c.expected) << c.value;
        EXPECT_EQ(to_int32(c.value), c.expected) << c.value;
        // to_byte is checked only on non-negative expectations because negative results are
        // outside its range.
        if (c.expected >= 0) {
            EXPECT_EQ(to_byte(c.value), c.expected) << c.value;
        }
    }
}

TEST(IntegerConversion, OverflowsAtBothEnds)
{
    const double nan = std::nan("");
    const struct {
        const char* name;
        // Each converter is wrapped to return double, so one table drives all three widths.
        double (*convert)(double);
        double lowest_ok, highest_ok, below, above;
    } cases[] = {
        {"int16", [](double x) { return double(to_int16(x)); }, -32768.5, 32767.49, -32768.51, 32767.5},
        {"int32", [](double x) { return double(to_int32(x)); }, -2147483648.5, 2147483647.49, -2147483648.51, 2147483647.5},
        {"byte", [](double x) { return double(to_byte(x)); }, -0.5, 255.49, -0.51, 255.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(error_of([&] { c.convert(c.lowest_ok); }), 0) << c.name;
        EXPECT_EQ(error_of([&] { c.convert(c.highest_ok); }), 0) << c.name;
        EXPECT_EQ(error_of([&] { c.convert(c.below); }), kOverflow) << c.name;
        EXPECT_EQ(error_of([&] { c.convert(c.above); }), kOverflow) << c.name;
        EXPECT_EQ(error_of([&] { c.convert(nan); }), kOverflow) << c.name;
        EXPECT_EQ(error_of([&] { c.convert(std::numeric_limits<double>::infinity()); }), kOverflow) << c.name;
    }
}

TEST(IntFloor, RoundsDown)
{
    // Rounding is toward minus infinity, not toward zero, so -2.2 gives -3.
    EXPECT_EQ(int_floor(2.7), 2);
    EXPECT_EQ(int_floor(-2.2), -3);
    EXPECT_EQ(int_floor(-3), -3);
}

TEST(Mod32, KeepsTheDividendsSign)
{
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t a, b, expected;
    } cases[] = {{7, 3, 1}, {-7, 3, -1}, {7, -3, 1}, {-7, -3, -1}, {6, 3, 0}, {min, -1, 0}, {min, 3, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(mod32(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    EXPECT_EQ(error_of([] { mod32(5, 0); }), kDivisionByZero);
}

TEST(CheckedArithmetic, RaisesInsteadOfInfinities)
{
    const double big = std::numeric_limits<double>::max();
    EXPECT_EQ(checked_divide(1, 4), 0.25);
    EXPECT_EQ(error_of([] { checked_divide(1, 0); }), kDivisionByZero);
    // 0/0 is reported as kOverflow, while a non-zero value over either signed zero is
    // kDivisionByZero.
    EXPECT_EQ(error_of([] { checked_divide(0, 0); }), kOverflow);
    EXPECT_EQ(error_of([] { checked_divide(1, -0.0); }), kDivisionByZero);
    // max / 0.5 would be infinite, so it raises instead of returning inf.
    EXPECT_EQ(error_of([&] { checked_divide(big, 0.5); }), kOverflow);
    EXPECT_EQ(error_of([&] { checked(big * 2); }), kOverflow);
    EXPECT_EQ(error_of([] { checked(std::nan("")); }), kOverflow);
    EXPECT_EQ(checked(-3.5), -3.5);
}

TEST(Arithmetic16, RaisesOverflowInsteadOfWrapping)
{
    const struct {
        std::int16_t (*op)(std::int16_t, std::int16_t);
        std::int16_t a, b;
        // -1 can mark overflow because no case expects -1 as a real result.
        int expected;  // the result, or -1 when it overflows
    } cases[] = {
        {add16, 32766, 1, 32767},   {add16, 32767, 1, -1},      {add16, -32768, -1, -1},
        {sub16, -32767, 1, -32768}, {sub16, -32768, 1, -1},     {sub16, 0, -32768, -1},
        {mul16, 181, 181, 32761},   {mul16, 256, 128, -1},      {mul16, -1, -32768, -1},
        {mul16, -256, 128, -32768},
    };
    for (const auto& c : cases) {
        if (c.expected == -1) {
            EXPECT_EQ(error_of([&] { c.op(c.a, c.b); }), kOverflow) << c.a << ", " << c.b;
        } else {
            EXPECT_EQ(c.op(c.a, c.b), c.expected) << c.a << ", " << c.b;
        }
    }
}

TEST(TextHelpers, CutWithTheOldRules)
{
    // left and right clip the count to the length. mid counts from 1, so mid("Hello", 2, 3) is
    // "ell". Start 6 is one past the five characters and yields "".
    EXPECT_EQ(left("Hello", 2), "He");
    EXPECT_EQ(left("Hello", 99), "Hello");
    EXPECT_EQ(left("Hello", 0), "");
    EXPECT_EQ(right("Hello", 3), "llo");
    EXPECT_EQ(right("Hello", 99), "Hello");
    EXPECT_EQ(mid("Hello", 2, 3), "ell");
    EXPECT_EQ(mid("Hello", 2), "ello");
    EXPECT_EQ(mid("Hello", 4, 99), "lo");
    EXPECT_EQ(mid("Hello", 6), "");
    EXPECT_EQ(mid("Hello", 99, 2), "");
    EXPECT_EQ(mid("Hello", 1, 0), "");

    const struct {
        const char* call;
        void (*run)();
    } invalid[] = {
        {"left -1", [] { left("abc", -1); }},
        {"right -1", [] { right("abc", -1); }},
        {"mid start 0", [] { mid("abc", 0); }},
        {"mid length -1", [] { mid("abc", 1, -1); }},
        {"mid length -2", [] { mid("abc", 1, -2); }},
    };
    // Negative counts and a start of 0 each raise kInvalidProcedureCall.
    for (const auto& c : invalid)
        EXPECT_EQ(error_of(c.run), kInvalidProcedureCall) << c.call;
    // The error reaches the caller as a RuntimeError exception.
    EXPECT_THROW(left("abc", -5), RuntimeError);
}

TEST(TextHelpers, SearchTrimCaseReplace)
{
    // The result is a 1-based position, or 0 when absent, and the search is case-sensitive. An
    // empty needle matches at 1 in non-empty text but gives 0 in empty text.
    EXPECT_EQ(instr("Hello", "l"), 3);
    EXPECT_EQ(instr("Hello", "lo"), 4);
    EXPECT_EQ(instr("Hello", "L"), 0);
    EXPECT_EQ(instr("Hello", ""), 1);
    EXPECT_EQ(instr("", ""), 0);
    EXPECT_EQ(ltrim("  a b  "), "a b  ");
    EXPECT_EQ(rtrim("  a b  "), "  a b");
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    // Only spaces are trimmed; tabs are kept.
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    // Only ASCII letters change case; the byte above 127 is left as it is.
    EXPECT_EQ(ucase("Abc-xyz 1\xe9"), "ABC-XYZ 1\xe9");
    EXPECT_EQ(replace_all("a.b.c", ".", ", "), "a, b, c");
    // Replacements are not rescanned, so "aaa" becomes six a's rather than looping. An empty
    // search string leaves the text unchanged.
    EXPECT_EQ(replace_all("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(replace_all("abab", "ab", ""), "");
}

}  // namespace
