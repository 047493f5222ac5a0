// The mouse moving over the board, the history list or the window plays the computer's
// waiting capture.
#include "forms/errors.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::Chip_MouseMove(std::int16_t, std::int16_t, std::int16_t, double, double) { play_waiting_capture(); }

void PelornsWindow::imgA_MouseMove(std::int16_t, std::int16_t, std::int16_t, double, double) { play_waiting_capture(); }

void PelornsWindow::List2_MouseMove(std::int16_t, std::int16_t, double, double) { play_waiting_capture(); }

void PelornsWindow::Form_MouseMove(std::int16_t, std::int16_t, double, double)
{
    // The handler leaves at its first failure.
    forms::on_error_goto(
        [&] {
            gme = true;
            if (red_to_move() && forms::equals(RedChipPicked, forms::Value(false))) ctl("Text6").set_focus();
            play_waiting_capture();
        },
        [](const forms::RuntimeError&) {});
}

}  // namespace pelorn
