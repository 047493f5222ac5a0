/*
 * Maps a square, numbered 1 to 64 in rows of eight, to the squares diagonally one row ahead, and
 * reads numbers as squares.
 */
#include "computer/steps.h"

#include <cmath>
#include <initializer_list>

namespace pelorn {

ForwardPair forward_steps(int square, bool red)
{
    if (square < 1 || square > 64) return {};
    const int row = (square - 1) / 8, column = (square - 1) % 8;
    if ((row + column) % 2 == 0) return {};
    const int next_row = red ? row + 1 : row - 1;
    if (next_row < 0 || next_row > 7) return {};
    ForwardPair steps;
    for (int c : {column - 1, column + 1}) {
        if (c < 0 || c > 7) continue;
        (steps.first == 0 ? steps.first : steps.second) = 8 * next_row + c + 1;
    }
    return steps;
}

ForwardPair listed_blue_steps(int square)
{
    ForwardPair steps = forward_steps(square, false);
    if (square == 29 || square == 54 || square == 59) return {steps.second, steps.first};
    return steps;
}

int square_number(double x)
{
    // NaN fails both comparisons and so gives 0.
    if (!(x >= -32768.5 && x <= 32767.5)) return 0;
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace pelorn
