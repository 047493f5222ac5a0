// The keyboard cursor: its steps over the board, its two frames and the cells under it.
#include "keyboard/cursor.h"

#include <limits>
#include <string>

#include "forms/errors.h"
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

namespace keyboard {

std::optional<Direction> direction_of(const KeySet& keys, std::int16_t key_code)
{
    if (key_code == keys.right) return Direction::Right;
    if (key_code == keys.left) return Direction::Left;
    if (key_code == keys.up) return Direction::Up;
    if (key_code == keys.down) return Direction::Down;
    return std::nullopt;
}

int cursor_step(Direction direction, std::int16_t orientation)
{
    int step = 0;
    switch (direction) {
    case Direction::Right: step = 1; break;
    case Direction::Left: step = -1; break;
    case Direction::Up: step = 8; break;
    case Direction::Down: step = -8; break;
    }
    return orientation == forms::kTrue ? step : -step;
}

std::optional<std::int16_t> step_from(std::int16_t cursor, int step)
{
    const int next = cursor + step;
    if (next < std::numeric_limits<std::int16_t>::min() || next > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(next);
}

std::uint32_t chip_frame_colour(bool red, Direction direction, bool chip_shown)
{
    if (!red) return kWhite;
    return direction == Direction::Down && chip_shown ? kYellow : kCyan;
}

}  // namespace keyboard

void PelornsWindow::step_cursor(int step)
{
    const auto next = keyboard::step_from(CursorSquare, step);
    if (!next) forms::raise(forms::kOverflow);
    CursorSquare = *next;
}

void PelornsWindow::place_frame(std::string_view frame, int square)
{
    // A value off the board has no square image: the frame stays where it was.
    if (!keyboard::is_square(square)) forms::raise(forms::kSubscriptOutOfRange);
    forms::Control& image = imgA(square);
    ctl(frame).set_left(image.left());
    ctl(frame).set_top(image.top());
}

forms::Control& PelornsWindow::cursor_cell()
{
    if (!keyboard::is_cell(CursorSquare)) forms::raise(forms::kSubscriptOutOfRange);
    return Chip(CursorSquare);
}

void PelornsWindow::land_chip_cursor(bool red, bool down_key)
{
    // Off the board nothing is shown, so nothing is clicked.
    const bool shown = keyboard::is_cell(CursorSquare) && Chip(CursorSquare).visible();
    const auto direction = down_key ? keyboard::Direction::Down : keyboard::Direction::Up;
    ctl("selector1").set_border_color(keyboard::chip_frame_colour(red, direction, shown));
    if (shown) Chip_Click(CursorSquare);
}

void PelornsWindow::confirm_chip(bool red, std::string_view blue_destination_box)
{
    // Only the kind is read: a hidden cell keeps the kind of the chip that left it.
    const std::string kind = cursor_cell().tag();
    const bool accepted = red ? kind == "r" || kind == "rd" : kind == "b" || kind == "bd";
    if (!accepted) {
        prog.msgbox("Wrong Chip");
        return;
    }
    if (!red) {
        ctl("selector1").set_visible(true);
        ctl("selector2").set_visible(true);
        ctl(blue_destination_box).set_focus();
        return;
    }
    ctl("selector2").set_visible(true);
    // Red's target is looked for from square 1 on the board as normally drawn, and from the
    // chip's own square on the turned board.
    if (kuly == forms::kTrue) {
        ctl("selector1").set_visible(true);
        CursorSquare = 1;
        RedChipPicked = true;
    }
    ctl("Text1").set_focus();
}

void PelornsWindow::confirm_destination(bool red, std::string_view own_chip_box, std::string_view other_chip_box,
                                        bool go_on_after_failure)
{
    const auto run = [go_on_after_failure](auto&& statement) {
        if (go_on_after_failure) forms::resume_next(statement);
        else statement();
    };
    run([&] { ctl("selector2").set_border_color(keyboard::destination_frame_colour(red)); });
    // The square action never writes its square; a copy keeps a nested turn from moving it.
    std::int16_t square = CursorSquare;
    run([&] { imgA_Click(square); });
    if (red && kuly == forms::kTrue) RedChipPicked = false;

    // The other side's name marked white: the move is complete and the turn has passed.
    bool passed = false;
    run([&] { passed = ctl(red ? "Label4" : "Label3").back_color() == keyboard::kWhite; });
    if (!passed) {
        run([&] { ctl(own_chip_box).set_focus(); });
        return;
    }
    const int parking = red ? 64 : 1;
    run([&] { ctl(other_chip_box).set_focus(); });
    run([&] { place_frame("selector1", parking); });
    run([&] { place_frame("selector2", parking); });
    CursorSquare = static_cast<std::int16_t>(parking);
    run([&] { ctl("selector1").set_visible(true); });
    run([&] { ctl("selector2").set_visible(false); });
}

}  // namespace pelorn
