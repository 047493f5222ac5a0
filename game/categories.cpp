// The seven categories of chip numbers.
#include <array>
#include <string>

#include "game/frmlevel.h"
#include "game/program.h"

namespace pelorn {

namespace {

// Red's starting squares, then blue's, in the order the numbers are written.
constexpr std::array<int, 24> kStartSquares = {2,  4,  6,  8,  9,  11, 13, 15, 18, 20, 22, 24,
                                               41, 43, 45, 47, 50, 52, 54, 56, 57, 59, 61, 63};

// A chip's caption: the number text after as many blanks as the label shows before it.
struct ChipNumber {
    // Spaces put before text in the caption; 0 means the number stands alone.
    int blanks;
    const char* text;
};
using CategoryNumbers = std::array<ChipNumber, 24>;

// Entry i goes to the chip on kStartSquares[i]: red's twelve first, then blue's. Each table reads
// the same backwards, pairing squares whose numbers sum to 65, so squares 2 and 63 both get "11".
constexpr CategoryNumbers kWholeNumbers = {{
    {0, "11"}, {0, "8"}, {0, "5"}, {0, "2"}, {0, "0"}, {0, "3"}, {0, "10"}, {0, "7"},
    {0, "9"}, {0, "6"}, {0, "1"}, {0, "4"},
    {0, "4"}, {0, "1"}, {0, "6"}, {0, "9"}, {0, "7"}, {0, "10"}, {0, "3"}, {0, "0"},
    {0, "2"}, {0, "5"}, {0, "8"}, {0, "11"},
}};

// Not symmetric: the corners differ, and so do some blank counts.
constexpr CategoryNumbers kCountingNumbers = {{
    {27, "11"}, {26, "5"}, {26, "8"}, {26, "2"}, {27, "7"}, {27, "10"}, {27, "3"}, {27, "0"},
    {27, "4"}, {27, "1"}, {27, "6"}, {27, "9"},
    {27, "9"}, {27, "6"}, {27, "1"}, {27, "4"}, {26, "0"}, {27, "3"}, {27, "10"}, {27, "7"},
    {26, "11"}, {26, "8"}, {26, "5"}, {27, "2"},
}};

// The whole-number arrangement with each odd number negated, e.g. "11" becomes "-11" and "8"
// stays.
constexpr CategoryNumbers kIntegers = {{
    {0, "-11"}, {0, "8"}, {0, "-5"}, {0, "2"}, {0, "0"}, {0, "-3"}, {0, "10"}, {0, "-7"},
    {0, "-9"}, {0, "6"}, {0, "-1"}, {0, "4"},
    {0, "4"}, {0, "-1"}, {0, "6"}, {0, "-9"}, {0, "-7"}, {0, "10"}, {0, "-3"}, {0, "0"},
    {0, "2"}, {0, "-5"}, {0, "8"}, {0, "-11"},
}};

// Each numerator is the whole-number entry plus one over 10, e.g. "11" becomes "12/10" and "0"
// becomes "1/10".
constexpr CategoryNumbers kFractions = {{
    {0, "12/10"}, {0, "9/10"}, {0, "6/10"}, {0, "3/10"}, {0, "1/10"}, {0, "4/10"}, {0, "11/10"}, {0, "8/10"},
    {0, "10/10"}, {0, "7/10"}, {0, "2/10"}, {0, "5/10"},
    {0, "5/10"}, {0, "2/10"}, {0, "7/10"}, {0, "10/10"}, {0, "8/10"}, {0, "11/10"}, {0, "4/10"}, {0, "1/10"},
    {0, "3/10"}, {0, "6/10"}, {0, "9/10"}, {0, "12/10"},
}};

// The blanks pad every caption to 28 characters, e.g. 22 + "-11/10" and 24 + "8/10".
constexpr CategoryNumbers kSignedFractions = {{
    {22, "-11/10"}, {23, "-9/10"}, {24, "8/10"}, {23, "10/10"}, {23, "-7/10"}, {23, "-5/10"},
    {24, "4/10"}, {24, "6/10"}, {23, "-3/10"}, {23, "-1/10"}, {24, "0/10"}, {24, "2/10"},
    {24, "2/10"}, {24, "0/10"}, {23, "-1/10"}, {23, "-3/10"}, {24, "6/10"}, {24, "4/10"},
    {23, "-5/10"}, {23, "-7/10"}, {23, "10/10"}, {24, "8/10"}, {23, "-9/10"}, {22, "-11/10"},
}};

// Here the blanks give no fixed width: 23 + "9.9E-9" makes 29 characters but 20 + "10.10E10" makes
// 28.
constexpr CategoryNumbers kScientificNotation = {{
    {23, "9.9E-9"}, {20, "10.10E10"}, {20, "11.11E-11"}, {20, "12.12E12"}, {23, "5.5E-5"}, {23, "6.6E6"},
    {23, "7.7E-7"}, {23, "8.8E8"}, {23, "1.1E-1"}, {23, "2.2E2"}, {23, "3.3E-3"}, {23, "4.4E4"},
    {23, "4.4E4"}, {23, "3.3E-3"}, {23, "2.2E2"}, {23, "1.1E-1"}, {23, "8.8E8"}, {23, "7.7E-7"},
    {23, "6.6E6"}, {23, "5.5E-5"}, {20, "12.12E12"}, {20, "11.11E-11"}, {20, "10.10E10"}, {23, "9.9E-9"},
}};

// Values 0 to 11 in blocks of four, padded like the signed fractions to 28 characters, e.g. 26 +
// "10".
constexpr CategoryNumbers kSpecialSet = {{
    {27, "8"}, {27, "9"}, {26, "10"}, {26, "11"}, {27, "4"}, {27, "5"}, {27, "6"}, {27, "7"},
    {27, "0"}, {27, "1"}, {27, "2"}, {27, "3"},
    {27, "3"}, {27, "2"}, {27, "1"}, {27, "0"}, {27, "7"}, {27, "6"}, {27, "5"}, {27, "4"},
    {26, "11"}, {26, "10"}, {27, "9"}, {27, "8"},
}};

// Only the captions: the new-game reset has already tagged, coloured and shown the chips.
void write_chip_numbers(PelornsWindow& board, const CategoryNumbers& numbers)
{
    // Both tables hold 24 entries, so numbers[i] is always in range. The caption is replaced
    // whole, so a category chosen again leaves no trace of the last one.
    for (std::size_t i = 0; i < kStartSquares.size(); ++i)
        board.Chip(kStartSquares[i])
            .set_caption(std::string(static_cast<std::size_t>(numbers[i].blanks), ' ') + numbers[i].text);
}

}  // namespace

// Level groups categories: whole numbers, counting numbers, integers and scientific notation are
// NORMAL, the two fraction sets FRACTION, and this dialog's last button SPECIAL.
void LevelWindow::PWN_Click()
{
    Level = "NORMAL";
    Clientlevel = "PWN";
    write_chip_numbers(prog.Pelorns, kWholeNumbers);
}

void LevelWindow::PCN_Click()
{
    Level = "NORMAL";
    Clientlevel = "PCN";
    write_chip_numbers(prog.Pelorns, kCountingNumbers);
}

// Only PPF and PSF set FRACTION, and their captions are the only ones written as tenths.
void LevelWindow::PPF_Click()
{
    Level = "FRACTION";
    Clientlevel = "PPF";
    write_chip_numbers(prog.Pelorns, kFractions);
}

void LevelWindow::PSF_Click()
{
    Level = "FRACTION";
    Clientlevel = "PSF";
    write_chip_numbers(prog.Pelorns, kSignedFractions);
}

void LevelWindow::PI_Click()
{
    Level = "NORMAL";
    Clientlevel = "PI";
    write_chip_numbers(prog.Pelorns, kIntegers);
}

void LevelWindow::PSN_Click()
{
    Level = "NORMAL";
    Clientlevel = "PSN";
    write_chip_numbers(prog.Pelorns, kScientificNotation);
}

void LevelWindow::EP_Click()
{
    Level = "SPECIAL";
    Clientlevel = "EP";
    write_chip_numbers(prog.Pelorns, kSpecialSet);
}

}  // namespace pelorn
