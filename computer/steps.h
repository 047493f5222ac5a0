// The forward steps of plain chips, as the computer player reads them.
#pragma once

namespace pelorn {

// A chip's forward squares; 0 where there is none.
struct ForwardPair {
    int first = 0;
    int second = 0;
    bool any() const { return first != 0; }
    bool two() const { return second != 0; }
};

// One row nearer the side's crowning row, the square in the column to the left first; a chip on
// the board's edge has one, a chip on its crowning row, a light square or no square has none.
ForwardPair forward_steps(int square, bool red);

// Blue's steps in the order its candidate list gives them: as forward_steps, except that 29, 54
// and 59 list the square in the column to the right first.
ForwardPair listed_blue_steps(int square);

// A number read from a field or a list as a square number: rounded to a whole number, halves to
// even; 0 when it lies beyond a 16-bit number.
int square_number(double x);

}  // namespace pelorn
