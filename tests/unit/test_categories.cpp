// The seven categories: number kind, code and the 24 starting captions, blanks included.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forms/headless/headless_runtime.h"
#include "game/program.h"
#include "tests/support/loaded_game.h"

namespace {

class Categories : public ::testing::Test, protected testing_support::LoadedGame {
protected:
    // Adds nothing to LoadedGame, so each test starts from the board as start-up leaves it; the
    // main test overwrites every chip before each procedure runs, so earlier state cannot leak
    // into its checks.
    Categories()
    {
    }

};

// "11 (27)" is 27 blanks and then "11"; without brackets there are no blanks.
std::string caption_of(const std::string& cell)
{
    // The bracketed count follows " (": for "11 (27)" open is 2, std::stoi reads "27)" and stops
    // at the bracket, giving 27 blanks before "11".
    const auto open = cell.find(" (");
    // A cell without brackets is the caption exactly as written, with no leading blanks.
    if (open == std::string::npos) return cell;
    const int blanks = std::stoi(cell.substr(open + 2));
    return std::string(static_cast<std::size_t>(blanks), ' ') + cell.substr(0, open);
}

struct Row {
    int square;
    // Index k of cells must line up with entry k of kCategories, since the test indexes both by
    // the same column number.
    const char* cells[7];  // PWN, PCN, PI, PPF, PSF, PSN, EP
};

// Twenty-four rows, and every square not listed here must keep its mark; the blank counts differ
// between rows, so each cell states its own.
const Row kRows[] = {
    {2, {"11", "11 (27)", "-11", "12/10", "-11/10 (22)", "9.9E-9 (23)", "8 (27)"}},
    {4, {"8", "5 (26)", "8", "9/10", "-9/10 (23)", "10.10E10 (20)", "9 (27)"}},
    {6, {"5", "8 (26)", "-5", "6/10", "8/10 (24)", "11.11E-11 (20)", "10 (26)"}},
    {8, {"2", "2 (26)", "2", "3/10", "10/10 (23)", "12.12E12 (20)", "11 (26)"}},
    {9, {"0", "7 (27)", "0", "1/10", "-7/10 (23)", "5.5E-5 (23)", "4 (27)"}},
    {11, {"3", "10 (27)", "-3", "4/10", "-5/10 (23)", "6.6E6 (23)", "5 (27)"}},
    {13, {"10", "3 (27)", "10", "11/10", "4/10 (24)", "7.7E-7 (23)", "6 (27)"}},
    {15, {"7", "0 (27)", "-7", "8/10", "6/10 (24)", "8.8E8 (23)", "7 (27)"}},
    {18, {"9", "4 (27)", "-9", "10/10", "-3/10 (23)", "1.1E-1 (23)", "0 (27)"}},
    {20, {"6", "1 (27)", "6", "7/10", "-1/10 (23)", "2.2E2 (23)", "1 (27)"}},
    {22, {"1", "6 (27)", "-1", "2/10", "0/10 (24)", "3.3E-3 (23)", "2 (27)"}},
    {24, {"4", "9 (27)", "4", "5/10", "2/10 (24)", "4.4E4 (23)", "3 (27)"}},
    {41, {"4", "9 (27)", "4", "5/10", "2/10 (24)", "4.4E4 (23)", "3 (27)"}},
    {43, {"1", "6 (27)", "-1", "2/10", "0/10 (24)", "3.3E-3 (23)", "2 (27)"}},
    {45, {"6", "1 (27)", "6", "7/10", "-1/10 (23)", "2.2E2 (23)", "1 (27)"}},
    {47, {"9", "4 (27)", "-9", "10/10", "-3/10 (23)", "1.1E-1 (23)", "0 (27)"}},
    {50, {"7", "0 (26)", "-7", "8/10", "6/10 (24)", "8.8E8 (23)", "7 (27)"}},
    {52, {"10", "3 (27)", "10", "11/10", "4/10 (24)", "7.7E-7 (23)", "6 (27)"}},
    {54, {"3", "10 (27)", "-3", "4/10", "-5/10 (23)", "6.6E6 (23)", "5 (27)"}},
    {56, {"0", "7 (27)", "0", "1/10", "-7/10 (23)", "5.5E-5 (23)", "4 (27)"}},
    {57, {"2", "11 (26)", "2", "3/10", "10/10 (23)", "12.12E12 (20)", "11 (26)"}},
    {59, {"5", "8 (26)", "-5", "6/10", "8/10 (24)", "11.11E-11 (20)", "10 (26)"}},
    {61, {"8", "5 (26)", "8", "9/10", "-9/10 (23)", "10.10E10 (20)", "9 (27)"}},
    {63, {"11", "2 (27)", "-11", "12/10", "-11/10 (22)", "9.9E-9 (23)", "8 (27)"}},
};

struct Category {
    const char* code;
    const char* level;
    // A member-function pointer lets one loop call each category's procedure on prog.frmLevel
    // without naming it.
    void (pelorn::LevelWindow::*procedure)();
};

// In the column order of kRows.
const Category kCategories[] = {
    {"PWN", "NORMAL", &pelorn::LevelWindow::PWN_Click},  {"PCN", "NORMAL", &pelorn::LevelWindow::PCN_Click},
    {"PI", "NORMAL", &pelorn::LevelWindow::PI_Click},    {"PPF", "FRACTION", &pelorn::LevelWindow::PPF_Click},
    {"PSF", "FRACTION", &pelorn::LevelWindow::PSF_Click}, {"PSN", "NORMAL", &pelorn::LevelWindow::PSN_Click},
    {"EP", "SPECIAL", &pelorn::LevelWindow::EP_Click},
};

// A linear scan over the 24 rows; it separates squares whose captions the table checks from those
// that must keep the "~" mark.
bool is_start_square(int square)
{
    for (const Row& row : kRows)
        if (row.square == square) return true;
    return false;
}

TEST_F(Categories, EachWritesItsKindCodeAndTheStartingCaptionsOnly)
{
    auto& board = prog.Pelorns;
    // Each column runs on a freshly marked board, so a category is judged only by what its own
    // procedure writes.
    for (std::size_t column = 0; column < std::size(kCategories); ++column) {
        const Category& category = kCategories[column];
        // Marks on every cell show what the procedure must leave alone.
        for (int square = 0; square <= 64; ++square) {
            // Square 0 is marked too, so the check below also covers a write outside 1 to 64.
            board.Chip(square).set_caption("~");
            board.Chip(square).set_tag("t");
            // Even squares visible and odd ones hidden: any procedure that shows or hides a chip
            // breaks this pattern at the visibility check below.
            board.Chip(square).set_visible(square % 2 == 0);
        }
        // Twice: a second run writes the same captions.
        for (int run = 0; run < 2; ++run) (prog.frmLevel.*category.procedure)();

        // Level holds the number kind shared by several categories, while Clientlevel holds the
        // category's own code.
        EXPECT_EQ(prog.frmLevel.Level, category.level) << category.code;
        EXPECT_EQ(prog.frmLevel.Clientlevel, category.code);
        for (const Row& row : kRows)
            EXPECT_EQ(board.Chip(row.square).caption(), caption_of(row.cells[column]))
                << category.code << " square " << row.square;
        for (int square = 0; square <= 64; ++square) {
            // Start squares are skipped here because their captions were already compared with the
            // table; tag and visibility are still checked on every square.
            if (!is_start_square(square)) {
                EXPECT_EQ(board.Chip(square).caption(), "~") << category.code << square;
            }
            EXPECT_EQ(board.Chip(square).tag(), "t") << category.code << square;
            EXPECT_EQ(board.Chip(square).visible(), square % 2 == 0) << category.code << square;
        }
    }
}

// Running EP and then PWN must leave PWN's kind, code and captions; on squares 9 and 56 EP writes
// 27 blanks and "4", and PWN writes "0".
TEST_F(Categories, TheLastOneRunHolds)
{
    prog.frmLevel.EP_Click();
    prog.frmLevel.PWN_Click();
    EXPECT_EQ(prog.frmLevel.Level, "NORMAL");
    EXPECT_EQ(prog.frmLevel.Clientlevel, "PWN");
    EXPECT_EQ(prog.Pelorns.Chip(9).caption(), "0");
    EXPECT_EQ(prog.Pelorns.Chip(56).caption(), "0");
}

}  // namespace
