/*
 * Tests forms::Value, which keeps the kind of what was assigned (Empty, Boolean, Integer, Long,
 * Double or String) and converts, compares and computes by rules in which True is -1, Empty equals
 * 0, False or "", and text meets a number only when it reads as one. Most tests run a table of
 * cases through one loop; error_of catches a raised run-time error and yields its number, checked
 * against kTypeMismatch, kOverflow and kDivisionByZero.
 */
#include "forms/errors.h"
#include "forms/value.h"

#include <gtest/gtest.h>

#include "tests/unit/error_of.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace {

using namespace forms;
using Kind = Value::Kind;

using testing_support::error_of;

TEST(Value, KeepsTheTypeOfWhatWasAssigned)
{
    // A whole number that does not fit 32 bits becomes a Double: 5000000000 and 4000000000 both
    // exceed 2147483647, while 70000 stays Long.
    const struct {
        Value value;
        Kind kind;
        const char* text;
    } cases[] = {
        {Value(), Kind::Empty, ""},
        {Value(true), Kind::Boolean, "True"},
        {Value(false), Kind::Boolean, "False"},
        {Value(std::int16_t{-5}), Kind::Integer, "-5"},
        {Value(70000), Kind::Long, "70000"},
        {Value(7L), Kind::Long, "7"},
        {Value(5000000000L), Kind::Double, "5000000000"},
        {Value(4000000000U), Kind::Double, "4000000000"},
        {Value(0.5), Kind::Double, "0.5"},
        {Value(1e15), Kind::Double, "1E+15"},
        {Value("Offline"), Kind::String, "Offline"},
        {Value(std::string("12")), Kind::String, "12"},
        {Value(std::string_view("x")), Kind::String, "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.kind(), c.kind) << c.text;
        EXPECT_EQ(c.value.to_text(), c.text);
    }
    EXPECT_TRUE(Value().is_empty());
    // Without this check a pointer could convert through the bool constructor and silently become
    // True.
    static_assert(!std::is_convertible_v<int*, Value>, "a pointer must not turn into a Boolean");
    Value v = 3;
    v = "three";
    EXPECT_EQ(v.kind(), Kind::String);
}

TEST(Value, ConvertsToNumbers)
{
    // True converts to -1, Empty to 0, and text with spaces around a number still converts.
    const struct {
        Value value;
        double number;
    } cases[] = {
        {Value(), 0}, {true, -1}, {false, 0}, {std::int16_t{7}, 7}, {-8, -8}, {2.5, 2.5}, {" 1.5 ", 1.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.to_number(), c.number) << c.value.to_text();
    EXPECT_EQ(error_of([] { Value("Offline").to_number(); }), kTypeMismatch);
    EXPECT_EQ(error_of([] { Value("").to_number(); }), kTypeMismatch);
    // Halves round to the even neighbour: 2.5 gives 2 and "3.5" gives 4.
    EXPECT_EQ(Value(2.5).to_int16(), 2);
    EXPECT_EQ(Value("3.5").to_int32(), 4);
    EXPECT_EQ(Value(true).to_int16(), kTrue);
    // 32767.5 rounds to 32768, one past the Integer range, so it overflows; -1 lies below a byte's
    // range.
    EXPECT_EQ(error_of([] { Value(32767.5).to_int16(); }), kOverflow);
    EXPECT_EQ(error_of([] { Value(-1).to_byte(); }), kOverflow);
}

TEST(Value, TruthOfAnIf)
{
    // Text counts if it reads as a number or as True/False in any letter case; " 0.0 " is false,
    // and "yes" is a type mismatch.
    const struct {
        Value value;
        bool truth;
    } cases[] = {
        {Value(), false}, {true, true},   {false, false}, {0, false},        {-1, true},     {0.25, true},
        {"1", true},      {"0", false},   {"True", true}, {"FALSE", false},  {"true", true}, {" 0.0 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.truthy(), c.truth) << c.value.to_text();
    EXPECT_EQ(error_of([] { (void)Value("yes").truthy(); }), kTypeMismatch);
}

TEST(Value, ComparesWithTheOldRules)
{
    const Value never_set;
    // Empty compares as 0 beside a number and as "" beside text: Empty vs -0.5 is 1, and Empty vs
    // True is 1 because True is -1; True vs Integer 1 is -1. "10" vs 9 compares as numbers but
    // "10" vs "9" as text, and text compares byte by byte, so "offline" sorts after "Offline".
    const struct {
        Value a, b;
        int order;
    } cases[] = {
        {never_set, 0, 0},
        {never_set, false, 0},
        {never_set, "", 0},
        {never_set, never_set, 0},
        {never_set, "Offline", -1},
        {never_set, 1, -1},
        {never_set, -0.5, 1},
        {never_set, true, 1},
        {false, 0, 0},
        {true, -1, 0},
        {true, std::int16_t{1}, -1},
        {std::int16_t{3}, 3.0, 0},
        {70000, std::int16_t{3}, 1},
        {"Offline", "Offline", 0},
        {"offline", "Offline", 1},
        {"abc", "abd", -1},
        {"ab", "abc", -1},
        {"\xe9", "z", 1},  // bytes compare unsigned
        {"10", 9, 1},
        {"10", "9", -1},
        {" 2 ", 2, 0},
        {"-1", true, 0},
    };
    // Each case is checked both ways round, and equals must agree with a compare result of 0.
    for (const auto& c : cases) {
        EXPECT_EQ(compare(c.a, c.b), c.order) << c.a.to_text() << " vs " << c.b.to_text();
        EXPECT_EQ(compare(c.b, c.a), -c.order) << c.b.to_text() << " vs " << c.a.to_text();
        EXPECT_EQ(equals(c.a, c.b), c.order == 0) << c.a.to_text() << " vs " << c.b.to_text();
    }
}

TEST(Value, TextThatIsNotANumberCannotMeetANumber)
{
    // Text that does not read as a number meets a number or a Boolean only with a type mismatch,
    // for == and < alike; "" and "True" are no exception, although "True" is truthy.
    const struct {
        Value a, b;
    } cases[] = {{"Offline", 0}, {"", 0}, {"True", true}, {"x", 2.5}, {false, "False"}};
    for (const auto& c : cases) {
        EXPECT_EQ(error_of([&] { (void)(c.a == c.b); }), kTypeMismatch) << c.a.to_text() << " vs " << c.b.to_text();
        EXPECT_EQ(error_of([&] { (void)(c.b < c.a); }), kTypeMismatch) << c.b.to_text() << " vs " << c.a.to_text();
    }
}

TEST(Value, OperatorsTakePlainValuesOnEitherSide)
{
    // Operators take a Value on one side and a plain number, bool or text on the other, in either
    // order.
    const Value never_set;
    const Value status = "Offline";
    const Value zero = 0;
    const Value yes = true;
    EXPECT_TRUE(never_set == 0);
    EXPECT_TRUE(0 == never_set);
    EXPECT_TRUE(never_set == false);
    EXPECT_TRUE(never_set == "");
    EXPECT_TRUE(never_set != "Offline");
    EXPECT_TRUE("Offline" == status);
    EXPECT_TRUE(status == std::string("Offline"));
    EXPECT_TRUE(status != "offline");
    EXPECT_TRUE(zero == false);
    EXPECT_FALSE(yes == false);
    EXPECT_TRUE(yes == -1);
    EXPECT_TRUE(yes == true);
    EXPECT_TRUE(zero < 1);
    EXPECT_TRUE(1.5 > zero);
    EXPECT_TRUE(zero <= 0);
    EXPECT_TRUE(status >= "Off");
    EXPECT_TRUE(Value(2.5) == 2.5);
}

TEST(Value, Arithmetic)
{
    const Value never_set;
    // Empty + x takes x's kind, and Empty + Empty is the Integer 0; "1" + "2" joins to "12" but
    // "1" + 2 adds to the Double 3; Integer results leaving the Integer range widen to Long (32767
    // + 1, 200 * 200) while -300 * 100 = -30000 stays Integer; 2147483647 + 1 widens to Double; /
    // gives a Double even for 6 / 3; concat joins the text of both sides.
    const struct {
        Value result;
        Value expected;
        Kind kind;
    } cases[] = {
        {never_set + 1, 1, Kind::Long},
        {never_set + std::int16_t{1}, std::int16_t{1}, Kind::Integer},
        {never_set + never_set, 0, Kind::Integer},
        {never_set + "ab", "ab", Kind::String},
        {Value("ab") + "cd", "abcd", Kind::String},
        {Value("1") + "2", "12", Kind::String},
        {Value("1") + 2, 3, Kind::Double},
        {Value(2) - "0.5", 1.5, Kind::Double},
        {Value(true) + true, -2, Kind::Integer},
        {Value(std::int16_t{32767}) + std::int16_t{1}, 32768, Kind::Long},
        {Value(std::int16_t{200}) * std::int16_t{200}, 40000, Kind::Long},
        {Value(std::int16_t{-300}) * std::int16_t{100}, -30000, Kind::Integer},
        {Value(2147483647) + 1, 2147483648.0, Kind::Double},
        {Value(3) - 5, -2, Kind::Long},
        {Value(1.5) * 2, 3, Kind::Double},
        {Value(1) / 4, 0.25, Kind::Double},
        {Value(std::int16_t{6}) / std::int16_t{3}, 2, Kind::Double},
        {concat(1, 2), "12", Kind::String},
        {concat(never_set, true), "True", Kind::String},
        {concat(0.5, "x"), "0.5x", Kind::String},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.kind(), c.kind) << c.result.to_text();
        EXPECT_TRUE(c.result == c.expected) << c.result.to_text() << " vs " << c.expected.to_text();
    }
}

TEST(Value, ArithmeticErrors)
{
    static constexpr double big = std::numeric_limits<double>::max();
    // 1 / 0 is division by zero, but 0 / Empty, which is 0 / 0, is an overflow; results past the
    // largest double raise an overflow.
    const struct {
        const char* what;
        Value (*run)();
        int error;
    } cases[] = {
        {"1 / 0", [] { return Value(1) / 0; }, kDivisionByZero},
        {"0 / Empty", [] { return Value(0) / Value(); }, kOverflow},
        {"1 / \"0\"", [] { return Value(1) / "0"; }, kDivisionByZero},
        {"max * 2", [] { return Value(big) * 2; }, kOverflow},
        {"max + max", [] { return Value(big) + big; }, kOverflow},
        {"-max - max", [] { return Value(-big) - big; }, kOverflow},
        {"max / 0.5", [] { return Value(big) / 0.5; }, kOverflow},
        {"\"a\" + 1", [] { return Value("a") + 1; }, kTypeMismatch},
        {"\"a\" - \"b\"", [] { return Value("a") - "b"; }, kTypeMismatch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of(c.run), c.error) << c.what;
    EXPECT_THROW(Value(1) / 0, RuntimeError);
}

TEST(Value, Not)
{
    // Not flips every bit: 5 gives -6 and True gives False; Empty gives the Integer -1, 2.5 rounds
    // to 2 and gives -3, and "7" gives -8; 1e10 lies beyond Long and overflows.
    const struct {
        Value operand, expected;
        Kind kind;
    } cases[] = {
        {-1, 0, Kind::Long},
        {0, -1, Kind::Long},
        {5, -6, Kind::Long},
        {std::int16_t{5}, -6, Kind::Integer},
        {true, false, Kind::Boolean},
        {false, true, Kind::Boolean},
        {Value(), -1, Kind::Integer},
        {2.5, -3, Kind::Long},
        {"7", -8, Kind::Long},
    };
    for (const auto& c : cases) {
        const Value result = logical_not(c.operand);
        EXPECT_EQ(result.kind(), c.kind) << c.operand.to_text();
        EXPECT_TRUE(result == c.expected) << c.operand.to_text() << " gave " << result.to_text();
    }
    EXPECT_EQ(error_of([] { logical_not("x"); }), kTypeMismatch);
    EXPECT_EQ(error_of([] { logical_not(1e10); }), kOverflow);
}

TEST(Flags, TrueIsMinusOne)
{
    EXPECT_EQ(flag(true), -1);
    EXPECT_EQ(flag(false), 0);
    EXPECT_EQ(kTrue, -1);
    EXPECT_EQ(kFalse, 0);
    // not16 flips every bit of an Int16, so True and False swap and -32768 gives 32767.
    const struct {
        std::int16_t x, expected;
    } cases[] = {{kTrue, kFalse}, {kFalse, kTrue}, {5, -6}, {-32768, 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(not16(c.x), c.expected) << c.x;
}

}  // namespace
