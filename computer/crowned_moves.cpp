// Random moves of crowned chips: a square drawn among all 64 until the board takes the move.
#include "computer/steps.h"
#include "game/program.h"

namespace pelorn {

namespace {
// Each draw hits an open square with a chance of at least 1 in 64: this many draws all missing
// is as likely as never.
constexpr int kMaxDraws = 4096;
// An open square the board still refuses means something else holds the chip (a capture due, a
// chip without a number): drawing on would only meet the same refusal.
constexpr int kMaxRefusedClicks = 3;
}  // namespace

int PelornsWindow::computer_draw(int n)
{
    prog.random().reseed_from_clock(static_cast<std::uint64_t>(prog.runtime().now_ms()));
    return prog.random().draw(n);
}

void PelornsWindow::crowned_random_move(bool red)
{
    bool board_changed = true;
    int refused = 0;
    for (int draws = 0; draws < kMaxDraws && refused < kMaxRefusedClicks; ++draws) {
        if (red ? RedToMove == forms::kFalse : RedToMove == forms::kTrue) return;
        if (computer_stands_still()) return;
        const int square = square_number(CpuChipSquare.to_number());
        // A chip boxed in by chips has no move: drawing for it would never end.
        if (board_changed && !has_open_target(square)) return;
        board_changed = false;
        const int target = computer_draw(64);
        // A square the board would refuse is drawn again without clicking it.
        if (!is_open_target(square, target)) continue;
        computer_move(square, target);
        board_changed = true;
        ++refused;
    }
}

void PelornsWindow::btovi() { crowned_random_move(false); }

void PelornsWindow::rtovi() { crowned_random_move(true); }

}  // namespace pelorn
