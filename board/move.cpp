#include "board/move.h"

#include <array>

#include "forms/value.h"

namespace pelorn {

namespace {

// The dark squares in the order their blocks lie in the table.
constexpr std::array<int, 32> kBlockOrder = {9,  18, 20, 22, 24, 11, 13, 15, 2,  4,  6,  8,  25, 27, 29, 31,
                                             47, 56, 45, 43, 41, 54, 52, 50, 63, 61, 59, 57, 40, 38, 36, 34};

int row_of(int square) { return (square - 1) / 8; }
int col_of(int square) { return (square - 1) % 8; }

struct Block {
    int first = -1, last = -1;
};

// Where each square's block lies; computed once, the same for every table.
const std::array<Block, 65>& block_bounds()
{
    static const std::array<Block, 65> bounds = [] {
        std::array<Block, 65> b{};
        int next = 0;
        for (int sq : kBlockOrder) {
            int count = 0;
            for (int dr : {-1, 1})
                for (int dc : {-1, 1})
                    for (int r = row_of(sq) + dr, c = col_of(sq) + dc; r >= 0 && r < 8 && c >= 0 && c < 8;
                         r += dr, c += dc)
                        ++count;
            b[sq] = {next, next + count - 1};
            next += count;
        }
        return b;
    }();
    return bounds;
}

// The two step targets of a plain chip; one alone is stored twice; none on the far row.
bool step_targets(int square, bool red, std::uint8_t& low, std::uint8_t& high)
{
    const int r = row_of(square) + (red ? 1 : -1);
    if (r < 0 || r > 7) return false;
    int targets[2];
    int n = 0;
    for (int dc : {-1, 1}) {
        const int c = col_of(square) + dc;
        if (c >= 0 && c < 8) targets[n++] = 8 * r + c + 1;
    }
    low = static_cast<std::uint8_t>(targets[0]);
    high = static_cast<std::uint8_t>(targets[n - 1]);
    return true;
}

bool is_dark(int square) { return square >= 1 && square <= 64 && (row_of(square) + col_of(square)) % 2 == 1; }

}  // namespace

void MoveModule::init_diagonal_table()
{
    int i = 0;
    for (int sq : kBlockOrder)
        for (int dr : {-1, 1})
            for (int dc : {-1, 1})
                for (int r = row_of(sq) + dr, c = col_of(sq) + dc; r >= 0 && r < 8 && c >= 0 && c < 8;
                     r += dr, c += dc)
                    DiagTable[i++] = static_cast<std::uint8_t>(8 * r + c + 1);
}

std::int16_t MoveModule::is_valid_move(std::int16_t from, std::int16_t to, const std::string& kind)
{
    MoveOK = forms::kFalse;
    if (is_dark(from)) {
        const Block b = block_bounds()[static_cast<std::size_t>(from)];
        DiagFirst = static_cast<std::int16_t>(b.first);
        DiagLast = static_cast<std::int16_t>(b.last);
        std::uint8_t low = 0, high = 0;
        // A kind without steps from here leaves the previous targets in place.
        if (kind == "r" && step_targets(from, true, low, high)) StepLow = low, StepHigh = high;
        if (kind == "b" && step_targets(from, false, low, high)) StepLow = low, StepHigh = high;
    }
    check_move_target(from, to, kind);
    return MoveOK;
}

void MoveModule::check_move_target(std::int16_t, std::int16_t to, const std::string& kind)
{
    if ((kind == "b" || kind == "r") && (to == StepHigh || to == StepLow)) {
        MoveOK = forms::kTrue;
        return;
    }
    if (kind != "rd" && kind != "bd") return;
    // A crowned chip may go anywhere on its diagonals; nothing between is examined.
    for (int i = DiagFirst; i <= DiagLast; ++i)
        if (i >= 0 && i < kTableSize && DiagTable[i] == to) MoveOK = forms::kTrue;
}

}  // namespace pelorn
