// The main key boxes: the side to move walks the chip frame in Text6 and the destination frame
// in Text1, red with W, A, S, D and Space, blue with the arrows and Enter. A failing step is
// skipped and the key goes on.
#include <optional>

#include "forms/errors.h"
#include "game/program.h"
#include "keyboard/cursor.h"

namespace pelorn {

using keyboard::Direction;

void PelornsWindow::Text6_KeyDown(std::int16_t& KeyCode, std::int16_t&)
{
    using forms::resume_next;
    // Under the pause panel the keys change nothing: the keyboard goes on from here after continue.
    if (paused()) return;
    resume_next([&] { ctl("selector1").set_visible(true); });
    if (!red_to_move() && !blue_to_move()) return;
    const bool red = red_to_move();
    const keyboard::KeySet& keys = keyboard::keys_of(red);

    if (KeyCode == keys.confirm) {
        // The chip was clicked when the frame reached it; off the board there is none to confirm.
        resume_next([&] { confirm_chip(red, "Text1"); });
        return;
    }
    const std::optional<Direction> direction = keyboard::direction_of(keys, KeyCode);
    if (!direction) return;
    // The left key brings a cursor that went off the low end back to square 1.
    if (*direction == Direction::Left && CursorSquare <= 0) CursorSquare = 1;
    else resume_next([&] { step_cursor(keyboard::cursor_step(*direction, kuly)); });
    resume_next([&] { place_frame("selector1", CursorSquare); });
    resume_next([&] { ctl("selector1").set_visible(true); });
    land_chip_cursor(red, *direction == Direction::Down);
    if (!red && *direction == Direction::Right) ctl("sell").set_enabled(true);
}

void PelornsWindow::Text1_KeyDown(std::int16_t& KeyCode, std::int16_t&)
{
    using forms::resume_next;
    if (paused()) return;
    if (!red_to_move() && !blue_to_move()) return;
    const bool red = red_to_move();
    const keyboard::KeySet& keys = keyboard::keys_of(red);

    if (const std::optional<Direction> direction = keyboard::direction_of(keys, KeyCode)) {
        resume_next([&] { step_cursor(keyboard::cursor_step(*direction, kuly)); });
        resume_next([&] { place_frame("selector2", CursorSquare); });
        return;
    }
    if (KeyCode != keys.confirm) return;
    // Only a free square of the board is played; a cursor off it does nothing.
    if (!keyboard::is_square(CursorSquare) || Chip(CursorSquare).visible()) return;
    confirm_destination(red, "Text6", "Text6", true);
}

void PelornsWindow::sell_Timer()
{
    forms::Control& frame = ctl("selector1");
    frame.set_border_color(keyboard::kBlack);
    BlinkCount = BlinkCount + 1;
    if (BlinkCount >= 3) {
        frame.set_border_color(frame.visible() ? keyboard::kGreen : keyboard::kBlack);
        BlinkCount = 1;
    }
}

}  // namespace pelorn
