// The lone-chip trap: a side down to one chip whose every forward square is taken has lost.
#include <string>
#include <vector>

#include "game/program.h"

namespace pelorn {

namespace {

// The dark squares one row nearer the side's crowning row, on the board: one on an edge, none
// on the crowning row itself or on a light square.
std::vector<int> forward_squares(int square, bool red)
{
    if (square < 1 || square > 64) return {};
    const int row = (square - 1) / 8, column = (square - 1) % 8;
    if ((row + column) % 2 == 0) return {};
    const int next_row = red ? row + 1 : row - 1;
    if (next_row < 0 || next_row > 7) return {};
    std::vector<int> out;
    for (int c : {column - 1, column + 1})
        if (c >= 0 && c <= 7) out.push_back(next_row * 8 + c + 1);
    return out;
}

bool is_edge_square(int square) { return square % 8 == 0 || square % 8 == 1; }

}  // namespace

bool PelornsWindow::holds_chip_of(int square, bool red)
{
    if (square < 1 || square > 64) return false;
    forms::Control& chip = Chip(square);
    const std::string& kind = chip.tag();
    return chip.visible() && (red ? kind == "r" || kind == "rd" : kind == "b" || kind == "bd");
}

bool PelornsWindow::lone_chip_trapped(int square, bool red)
{
    // Only a chip of the side under test can be trapped: not one of the other side, not an
    // empty cell the cursor happens to be on.
    if (!holds_chip_of(square, red)) return false;
    const std::vector<int> ahead = forward_squares(square, red);
    if (ahead.empty()) return false;
    for (int f : ahead)
        if (!Chip(f).visible()) return false;
    ctl("Label14").set_visible(true);
    comp_score2();
    return true;
}

void PelornsWindow::trap_Click()
{
    const bool trapped = lone_chip_trapped(LastClickedSquare.to_int16(), false);
    // The game this test ended stays ended for the computer's drivers.
    if (!trapped && GameScored.truthy()) GameScored = false;
}

void PelornsWindow::trap2_Click() { lone_chip_trapped(LastClickedSquare.to_int16(), true); }

void PelornsWindow::trap_blue()
{
    const int square = CpuChipSquare.to_int16();
    if (!is_edge_square(square) || BlueCount != 1) return;
    lone_chip_trapped(square, false);
}

void PelornsWindow::trap_red()
{
    const int square = CpuChipSquare.to_int16();
    if (!is_edge_square(square) || RedCount != 1) return;
    lone_chip_trapped(square, true);
}

}  // namespace pelorn
