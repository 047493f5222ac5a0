// The value of one capture: operands by number kind, the landing square's operation, the special
// set's parity rules and the single crowned doubling.
#include <gtest/gtest.h>

#include <string>

#include "forms/errors.h"
#include "forms/headless/headless_runtime.h"
#include "game/program.h"
#include "tests/support/loaded_game.h"

namespace {

// Only the loaded game is needed; each case sets the level and both chips it uses itself.
class ComputeCapture : public ::testing::Test, protected testing_support::LoadedGame {
protected:
    ComputeCapture()
    {
    }

    // Sets caption and tag but leaves visibility as it is, so a chip may be read while hidden.
    void put(int square, const std::string& caption, const std::string& tag)
    {
        prog.Pelorns.Chip(square).set_caption(caption);
        prog.Pelorns.Chip(square).set_tag(tag);
    }

    // The run-time error number the call raised, 0 when it returned.
    int error_of(double landing, double captured, double* value = nullptr)
    {
        try {
            const double v = prog.Computation.compute_capture(landing, captured);
            if (value) *value = v;
            return 0;
        } catch (const forms::RuntimeError& e) {
            return e.number();
        }
    }

};

struct Case {
    const char* what;
    const char* level;
    // Parity, the crowned rule and the operation all act on these operands; for example "special
    // odd pair times 4" gives 5 times 7 = 35, and times 4 = 140.
    int landing;  // its square gives the operation: 22 add, 36 sub, 45 mul, 38 div, 1 a light square
    const char* capturing;
    const char* capturing_tag;
    int captured;
    const char* captured_caption;
    const char* captured_tag;
    // Read only when error is kOk; on a failure the expected value is ignored.
    double value;
    int error;
};

// The number error_of returns when the call raised nothing.
constexpr int kOk = 0;

// Every case runs on one fixture in turn; each writes its own two squares and level, but squares
// used by earlier cases keep their captions. Example: "fraction tenths" is 1.2 times 0.3 = 0.36;
// "empty kind doubles for crowns" is 36 minus 29 = 7, doubled to 14.
const Case kCases[] = {
    // The worked values, red capturing blue.
    {"normal add", "NORMAL", 22, "8", "r", 29, "3", "b", 11, kOk},
    {"smaller number subtracts to a negative", "NORMAL", 36, "3", "r", 29, "8", "b", -5, kOk},
    {"captured 0 on divide", "NORMAL", 38, "8", "r", 29, "0", "b", 0, kOk},
    {"crowned capturing chip doubles", "NORMAL", 45, "8", "rd", 36, "3", "b", 48, kOk},
    {"two crowned chips double once", "NORMAL", 45, "8", "rd", 36, "3", "bd", 48, kOk},
    {"fraction tenths", "FRACTION", 45, "12/10", "r", 36, "3/10", "b", 0.36, kOk},
    {"special odd pair times 4", "SPECIAL", 45, "5", "r", 36, "7", "b", 140, kOk},
    {"special mixed pair, crowned", "SPECIAL", 22, "4", "rd", 29, "7", "bd", 0, kOk},
    {"special even pair plain", "SPECIAL", 22, "4", "r", 29, "6", "b", 10, kOk},
    {"special odd pair crowned times 8", "SPECIAL", 22, "5", "rd", 29, "7", "b", 96, kOk},
    // The other operations and doublings.
    {"normal divide", "NORMAL", 38, "8", "r", 29, "2", "b", 4, kOk},
    {"captured 0 on divide, crowned", "NORMAL", 38, "8", "rd", 29, "0", "bd", 0, kOk},
    {"0 divided by a number", "NORMAL", 38, "0", "r", 29, "5", "b", 0, kOk},
    {"blue crowned takes red", "NORMAL", 36, "8", "bd", 29, "3", "r", 10, kOk},
    {"blue takes red crowned", "NORMAL", 45, "8", "b", 36, "3", "rd", 48, kOk},
    {"red takes blue crowned", "NORMAL", 22, "8", "r", 29, "3", "bd", 22, kOk},
    {"same colour never doubles", "NORMAL", 22, "8", "rd", 29, "3", "rd", 11, kOk},
    {"plain pair never doubles", "NORMAL", 22, "8", "b", 29, "3", "r", 11, kOk},
    {"light landing square scores 0", "NORMAL", 1, "8", "rd", 29, "3", "b", 0, kOk},
    // Captions as the categories write them.
    {"blanks and exponents", "NORMAL", 22, "                       2.2E2", "r", 29, "                       1.1E-1",
     "b", 220.11, kOk},
    {"integers", "NORMAL", 36, "-11", "r", 29, "-9", "b", -2, kOk},
    {"fraction reads only the numerator", "FRACTION", 22, "7/3", "r", 29, "5/1", "b", 1.2, kOk},
    {"signed fractions with blanks", "FRACTION", 36, "                      -11/10", "r", 29,
     "                        2/10", "b", -1.3, kOk},
    {"fraction 0/10 on divide", "FRACTION", 38, "8/10", "r", 29, "                        0/10", "b", 0, kOk},
    {"special blanks and two evens crowned", "SPECIAL", 45, "                          10", "bd", 36,
     "                           4", "r", 80, kOk},
    {"special negative odd counts as odd", "SPECIAL", 22, "-3", "r", 29, "5", "b", 8, kOk},
    {"special 2.5 rounds to even 2", "SPECIAL", 22, "2.5", "r", 29, "4", "b", 6.5, kOk},
    {"special 3.5 rounds to even 4", "SPECIAL", 22, "3.5", "r", 29, "5", "b", 0, kOk},
    // No category chosen: the square numbers are the operands, and no caption is read.
    {"empty kind adds the squares", "", 34, "", "r", 43, "", "b", 77, kOk},
    {"empty kind doubles for crowns", "", 36, "x", "rd", 29, "x", "b", 14, kOk},
    {"kinds are case-sensitive", "normal", 34, "8", "r", 43, "3", "b", 77, kOk},
    // Failures go to the caller.
    {"empty caption", "NORMAL", 22, "8", "r", 29, "", "b", 0, forms::kTypeMismatch},
    {"no number", "NORMAL", 22, "eight", "r", 29, "3", "b", 0, forms::kTypeMismatch},
    {"fraction without a slash", "FRACTION", 22, "12/10", "r", 29, "3", "b", 0, forms::kInvalidProcedureCall},
    {"empty fraction caption", "FRACTION", 22, "", "r", 29, "3/10", "b", 0, forms::kInvalidProcedureCall},
    {"fraction without a numerator", "FRACTION", 22, "/10", "r", 29, "3/10", "b", 0, forms::kTypeMismatch},
    {"special beyond 32 bits", "SPECIAL", 22, "3000000000", "r", 29, "2", "b", 0, forms::kOverflow},
    {"product beyond a double", "NORMAL", 45, "1E200", "r", 36, "1E200", "b", 0, forms::kOverflow},
    {"quotient beyond a double", "NORMAL", 38, "1E300", "r", 29, "1E-300", "b", 0, forms::kOverflow},
    {"doubling beyond a double", "NORMAL", 22, "1E308", "rd", 29, "0", "b", 0, forms::kOverflow},
};

TEST_F(ComputeCapture, TableOfCases)
{
    for (const Case& c : kCases) {
        // Set before every case, because the empty and lower-case levels must make the square
        // numbers the operands instead of the captions.
        prog.frmLevel.Level = c.level;
        put(c.landing, c.capturing, c.capturing_tag);
        put(c.captured, c.captured_caption, c.captured_tag);
        // A value no case expects, so a returned result that was never written would show up as a
        // mismatch.
        double value = -12345;
        EXPECT_EQ(error_of(c.landing, c.captured, &value), c.error) << c.what;
        if (c.error == kOk) {
            // EXPECT_DOUBLE_EQ allows four units in the last place, which covers sums such as
            // 2.2E2 plus 1.1E-1 = 220.11.
            EXPECT_DOUBLE_EQ(value, c.value) << c.what;
        }
    }
}

TEST_F(ComputeCapture, SquareNumbersRoundHalfToEvenAndAHiddenCapturedChipIsRead)
{
    // The captured chip at 36 is hidden below, yet 8 plus 3 = 11 shows its caption is still used.
    prog.frmLevel.Level = "NORMAL";
    put(22, "8", "r");
    put(36, "3", "b");
    prog.Pelorns.Chip(36).set_visible(false);
    double value = 0;
    // Half-to-even rounding turns 21.5 into 22 and 36.5 into 36, so both halves land on the
    // intended squares.
    ASSERT_EQ(error_of(21.5, 36.5, &value), kOk);  // squares 22 (add) and 36
    EXPECT_DOUBLE_EQ(value, 11);
}

TEST_F(ComputeCapture, ChangesNothing)
{
    // 5 times 7 = 35 is an odd pair, times 4 = 140, and the crowned capturing chip doubles it to
    // 280.
    prog.frmLevel.Level = "SPECIAL";
    put(45, "5", "rd");
    put(36, "7", "b");
    double value = 0;
    ASSERT_EQ(error_of(45, 36, &value), kOk);
    EXPECT_DOUBLE_EQ(value, 280);
    // Captions, tags, the landing image's tag and Level are compared afterwards to show the call
    // only reads the board.
    EXPECT_EQ(prog.Pelorns.Chip(45).caption(), "5");
    EXPECT_EQ(prog.Pelorns.Chip(45).tag(), "rd");
    EXPECT_EQ(prog.Pelorns.Chip(36).caption(), "7");
    // The landing square's image still carries its operation tag after the call.
    EXPECT_EQ(prog.Pelorns.imgA(45).tag(), "mul");
    EXPECT_EQ(prog.frmLevel.Level, "SPECIAL");
}

}  // namespace
