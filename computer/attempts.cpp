// The computer's move attempts: a chip click and a square click, as a person makes them.
#include "computer/steps.h"
#include "game/program.h"

namespace pelorn {

int PelornsWindow::loop_depth() const
{
    return static_cast<int>(prog.modal_layers().size());
}

void PelornsWindow::computer_move(int from, int to)
{
    // A refused square click still ends in the turn change, which starts the computer's driver
    // again from inside the refused attempt. The loop that made the attempt chooses afresh
    // instead, so the driver is kept out while the attempt runs; a driver started from a nested
    // loop (a timer inside a message box) runs as usual.
    struct Attempt {
        int& depth;
        int saved;
        ~Attempt() { depth = saved; }
    } attempt{attempt_depth_, attempt_depth_};
    attempt_depth_ = loop_depth();
    ++computer_attempts_;
    Chip_Click(static_cast<std::int16_t>(from));
    auto target = static_cast<std::int16_t>(to);
    imgA_Click(target);
}

bool PelornsWindow::computer_stands_still() const
{
    return game_over() || attempt_depth_ == loop_depth();
}

bool PelornsWindow::is_open_target(int square, int target)
{
    if (square < 1 || square > 64 || target < 1 || target > 64 || target == square) return false;
    forms::Control& chip = Chip(square);
    if (!chip.visible() || Chip(target).visible()) return false;
    const std::string& kind = chip.tag();
    if (kind == "b" || kind == "r") {
        const ForwardPair steps = forward_steps(square, kind == "r");
        return target == steps.first || target == steps.second;
    }
    if (kind != "bd" && kind != "rd") return false;
    // Along a diagonal up to the first chip: a chip of either side stops a crowned chip's move.
    const int dr = (target - 1) / 8 - (square - 1) / 8, dc = (target - 1) % 8 - (square - 1) % 8;
    if (dr == 0 || (dr != dc && dr != -dc)) return false;
    const int step = (dr > 0 ? 8 : -8) + (dc > 0 ? 1 : -1);
    for (int between = square + step; between != target; between += step)
        if (Chip(between).visible()) return false;
    return true;
}

bool PelornsWindow::has_open_target(int square)
{
    for (int target = 1; target <= 64; ++target)
        if (is_open_target(square, target)) return true;
    return false;
}

}  // namespace pelorn
