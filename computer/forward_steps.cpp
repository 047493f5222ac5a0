// One forward step of a plain chip of the computer's.
#include "computer/steps.h"
#include "game/program.h"

namespace pelorn {

namespace {

// The chip's forward squares, written into the shared fields before anything reads them.
ForwardPair record_forward_squares(forms::Value (&fields)[3], int square, bool red)
{
    const ForwardPair steps = forward_steps(square, red);
    if (steps.any()) fields[1] = steps.first;
    if (steps.two()) fields[2] = steps.second;
    return steps;
}

}  // namespace

void PelornsWindow::blue_step()
{
    const int s = square_number(CpuChipSquare.to_number());
    const ForwardPair steps = record_forward_squares(ForwardSquares, s, false);
    if (!steps.any()) return;
    // The first free one, the left before the right.
    const bool left_taken = Chip(steps.first).visible();
    ForwardChoice = steps.two() && left_taken ? 2 : 1;
    if (left_taken && (!steps.two() || Chip(steps.second).visible())) return;
    // Fixed before the clicks: a lone chip's trap test writes the same fields.
    computer_move(s, left_taken ? steps.second : steps.first);
}

void PelornsWindow::red_step()
{
    const int s = square_number(CpuChipSquare.to_number());
    const ForwardPair steps = record_forward_squares(ForwardSquares, s, true);
    if (!steps.any()) return;
    // Drawn without looking at the board: an occupied square is refused, and the driver draws again.
    ForwardChoice = steps.two() ? computer_draw(2) : 1;
    computer_move(s, ForwardChoice == 1 ? steps.first : steps.second);
}

}  // namespace pelorn
