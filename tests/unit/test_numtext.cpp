/*
 * Checks the forms conversions between numbers and text. number_from_text parses strictly, raising
 * kTypeMismatch or kOverflow, while leading_number reads whatever number the text begins with. The
 * remaining tests cover general_text, short_signed_text, format_fixed, format_scientific and
 * round2. error_of comes from the test support code and yields the error code raised inside the
 * lambda it is given, which the tests compare with the forms error constants.
 */
#include "forms/errors.h"
#include "forms/numtext.h"

#include <gtest/gtest.h>

#include "tests/unit/error_of.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace forms;

using testing_support::error_of;

struct TextToNumber {
    const char* text;
    double expected;
};

TEST(NumberFromText, AcceptsTheFullNumberShape)
{
    // The whole text must be one number: optional blanks or tabs around it, an optional sign,
    // digits on either side of the point, and an optional exponent. Values too small for a double
    // become 0 rather than an error. The mantissa counts against the exponent, so "0.001e311" is
    // 1e308 and stays in range.
    const TextToNumber cases[] = {
        {"12", 12},      {" 1.3", 1.3},    {"\t-4\t", -4},  {"+7 ", 7},      {".5", 0.5},
        {"5.", 5},       {"-.25", -0.25},  {"1E3", 1000},   {"2.5e-2", 0.025}, {"1e+2", 100},
        {"007", 7},      {"1e-400", 0},   {"0.001e-330", 0}, {"-250e-330", 0}, {"0.001e311", 1e308},    {"  0  ", 0},    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_from_text(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberFromText, RejectsAnythingElse)
{
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"", kTypeMismatch},     {"   ", kTypeMismatch},  {"12/10", kTypeMismatch}, {"1e", kTypeMismatch},
        {".", kTypeMismatch},    {"-", kTypeMismatch},    {"1.2.3", kTypeMismatch}, {"1 2", kTypeMismatch},
        {"1,5", kTypeMismatch},  {"&H10", kTypeMismatch}, {"inf", kTypeMismatch},   {"nan", kTypeMismatch},
        {"+-1", kTypeMismatch},  {"1e+", kTypeMismatch},  {"e5", kTypeMismatch},    {"Offline", kTypeMismatch},
        {"1e999", kOverflow},    {"-1e999", kOverflow},   {"0.001e312", kOverflow}, {"1e99999999999999999999", kOverflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of([&] { number_from_text(c.text); }), c.error) << '"' << c.text << '"';
    // The error code arrives as a thrown RuntimeError.
    EXPECT_THROW(number_from_text("abc"), RuntimeError);
}

TEST(LeadingNumber, ReadsWhatTheTextStartsWith)
{
    const double largest = std::numeric_limits<double>::max();
    // These cases raise nothing. Blanks and tabs between digits are skipped, so "1 2" gives 12,
    // "1\t2.5" gives 12.5, "- 4" gives -4 and "1e 2" gives 100. An incomplete exponent is ignored,
    // so "2E" gives 2. Text with no leading digits gives 0, and magnitudes out of range clamp to
    // the largest double or to 0.
    const TextToNumber cases[] = {
        {" 1.3", 1.3}, {"12/10", 12}, {"UNDEFINED", 0}, {"", 0},      {"9 ", 9},       {" 2 ", 2},
        {"-.5", -0.5}, {"1e3x", 1000}, {"2E", 2},       {"3e+", 3},   {"&H10", 0},     {"1 2", 12},
        {"1\t2.5", 12.5}, {"1.2.3", 1.2}, {"- 4", -4},  {"+", 0},     {".", 0},        {"e5", 0},
        {"1e 2", 100}, {"7e-x", 7},    {"1e999", largest}, {"-1e999", -largest}, {"1e-999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leading_number(c.text), c.expected) << '"' << c.text << '"';
}

// An exponent with as many digits as a 64-bit integer holds, or more, reads as a moderate one
// beyond double's range does, in both directions and whatever the mantissa's own order.
TEST(NumberText, ExponentsOfAnyLength)
{
    const double largest = std::numeric_limits<double>::max();
    const TextToNumber leading[] = {
        {"1e9223372036854775807", largest},     {"-1e9223372036854775807", -largest},
        {"10e9223372036854775806", largest},    {"1e99999999999999999999999", largest},
        {"1e-9223372036854775807", 0},          {"0.001e-9223372036854775807", 0},
        {"1e-9223372036854775808", 0},          {"1e-99999999999999999999999", 0},
    };
    for (const auto& c : leading) {
        EXPECT_EQ(leading_number(c.text), c.expected) << '"' << c.text << '"';
        // The strict parser must agree with these cases: texts that lean to zero parse as 0, and
        // the huge ones overflow.
        if (c.expected == 0)
            EXPECT_EQ(number_from_text(c.text), 0) << '"' << c.text << '"';
        else
            EXPECT_EQ(error_of([&] { number_from_text(c.text); }), kOverflow) << '"' << c.text << '"';
    }
}

struct NumberToText {
    double value;
    const char* expected;
};

TEST(GeneralText, FifteenDigitsAndTheExponentSwitch)
{
    // Fifteen significant digits are kept. So 2/3 gives 0.666666666666667, 0.1 + 0.2 gives 0.3,
    // and 999999999999999.9 rounds up to 1E+15. The exponent form is used below 0.0001 and from
    // 1E+15 up, with at least two exponent digits, as in 9.9E-09. The last case rounds to 0.0001
    // before the form is chosen.
    const NumberToText cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-0.25, "-0.25"},
        {0.11, "0.11"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1234, "1234"},
        {100, "100"},
        {1.5, "1.5"},
        {0.0001, "0.0001"},
        {0.00009999, "9.999E-05"},
        {9.9e-9, "9.9E-09"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {-1.5e300, "-1.5E+300"},
        {1.5e300, "1.5E+300"},
        {1e-300, "1E-300"},
        {0.000099999999999999999, "0.0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(general_text(c.value), c.expected) << c.value;
}

TEST(ShortSignedText, BlankForPositivesAndNoLeadingZero)
{
    // Positive numbers and zero get a leading blank, and a lone zero before the point is dropped:
    // 0.36 gives " .36" and -0.5 gives "-.5".
    const NumberToText cases[] = {
        {11, " 11"},   {1.32, " 1.32"}, {0.36, " .36"},    {-0.5, "-.5"},     {-1.25, "-1.25"},
        {0, " 0"},     {1234, " 1234"}, {1e15, " 1E+15"},  {-2e-5, "-2E-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(short_signed_text(c.value), c.expected) << c.value;
}

TEST(FormatFixed, TwoDecimalsHalvesAwayFromZero)
{
    // A tie rounds away from zero, and 1.005 and 2.675 still round up even though their binary
    // values fall just below the tie. A result of zero carries no minus sign, so -0.001 gives
    // "0.00", and 1e20 is written out in full.
    const NumberToText cases[] = {
        {1234.5, "1234.50"}, {-1.005, "-1.01"}, {1.005, "1.01"},  {0.125, "0.13"},   {-0.125, "-0.13"},
        {2.675, "2.68"},     {-0.001, "0.00"},  {-0.0, "0.00"},   {0, "0.00"},       {0.005, "0.01"},
        {0.0049, "0.00"},    {0.0004, "0.00"},  {9.995, "10.00"}, {-99.999, "-100.00"}, {12, "12.00"},
        {1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_fixed(c.value), c.expected) << c.value;
}

TEST(FormatScientific, ThreeDigitsHalvesAwayFromZero)
{
    // Three significant digits are kept, with at least two exponent digits. 9.996 rounds to 10.0,
    // so the exponent moves up and the result is 1.00E+01.
    const NumberToText cases[] = {
        {1234.5, "1.23E+03"}, {0, "0.00E+00"},  {-0.0, "0.00E+00"}, {-0.0123, "-1.23E-02"}, {9.996, "1.00E+01"},
        {1e-300, "1.00E-300"}, {1.235, "1.24E+00"}, {-1.235, "-1.24E+00"}, {5, "5.00E+00"}, {1.5e300, "1.50E+300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_scientific(c.value), c.expected) << c.value;
}

TEST(FormatScientific, TextIsConvertedFirst)
{
    // The text overload parses first, with the same errors as number_from_text, so "12/10" and ""
    // give kTypeMismatch.
    EXPECT_EQ(format_scientific(std::string_view(" 1234.5 ")), "1.23E+03");
    EXPECT_EQ(format_scientific("-1e-5"), "-1.00E-05");
    EXPECT_EQ(error_of([] { format_scientific("12/10"); }), kTypeMismatch);
    EXPECT_EQ(error_of([] { format_scientific(""); }), kTypeMismatch);
}

TEST(TextForms, RefuseValuesTheOldRuntimeCouldNotHold)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Both infinities and NaN are refused by all three formatters with kOverflow.
    for (double x : {inf, -inf, std::nan("")}) {
        EXPECT_EQ(error_of([&] { general_text(x); }), kOverflow);
        EXPECT_EQ(error_of([&] { format_fixed(x); }), kOverflow);
        EXPECT_EQ(error_of([&] { format_scientific(x); }), kOverflow);
    }
}

TEST(Round2, HalvesToEven)
{
    const struct {
        double value, expected;
    } cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {-0.125, -0.12}, {1.234, 1.23}, {1.236, 1.24},
        {2.5, 2.5},    {0, 0},        {1e300, 1e300},  {-1e300, -1e300},
    };
    // Ties go to even here: 0.125 gives 0.12 and 0.375 gives 0.38, whereas format_fixed turns
    // 0.125 into "0.13". EXPECT_DOUBLE_EQ allows the last-bit differences of binary fractions.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(round2(c.value), c.expected) << c.value;
}

}  // namespace
