// Each side's own key boxes of the two-person game: blue's p1 (chip) and p11 (destination) with
// the arrows and Enter, red's Text4 and Text5 with W, A, S, D and Space. They serve their side at
// any turn, and a key that fails ends in the box's error colour.
#include <optional>

#include "forms/errors.h"
#include "game/program.h"
#include "keyboard/cursor.h"

namespace pelorn {

using keyboard::Direction;

void PelornsWindow::p1_KeyDown(std::int16_t& KeyCode, std::int16_t&) { player_chip_box(false, KeyCode); }
void PelornsWindow::Text4_KeyDown(std::int16_t& KeyCode, std::int16_t&) { player_chip_box(true, KeyCode); }
void PelornsWindow::p11_KeyDown(std::int16_t& KeyCode, std::int16_t&) { player_destination_box(false, KeyCode); }
void PelornsWindow::Text5_KeyDown(std::int16_t& KeyCode, std::int16_t&) { player_destination_box(true, KeyCode); }

void PelornsWindow::player_chip_box(bool red, std::int16_t key_code)
{
    // Under the pause panel the keys change nothing (F1 would only pause again).
    if (paused()) return;
    forms::on_error_goto(
        [&] {
            if (key_code == forms::vk::F1 && (Mode == "Computer" || Mode == "Offline")) CommandP_Click();
            if (!(Mode == "Offline")) return;
            const keyboard::KeySet& keys = keyboard::keys_of(red);
            if (key_code == keys.confirm) {
                confirm_chip(red, "p11");
                return;
            }
            const std::optional<Direction> direction = keyboard::direction_of(keys, key_code);
            if (!direction) return;
            if (*direction == Direction::Left && CursorSquare <= 0) CursorSquare = 1;
            else step_cursor(keyboard::cursor_step(*direction, kuly));
            // Blue's right key and red's sideways keys show the frame even when it cannot move.
            const bool sideways = *direction == Direction::Right || *direction == Direction::Left;
            if (red ? sideways : *direction == Direction::Right) ctl("selector1").set_visible(true);
            place_frame("selector1", CursorSquare);
            ctl("selector1").set_visible(true);
            land_chip_cursor(red, *direction == Direction::Down);
            if (!red && *direction == Direction::Right) ctl("sell").set_enabled(true);
        },
        [&](const forms::RuntimeError&) {
            ctl("selector1").set_border_color(keyboard::chip_frame_error_colour(red));
        });
}

void PelornsWindow::player_destination_box(bool red, std::int16_t key_code)
{
    if (paused()) return;
    forms::on_error_goto(
        [&] {
            const keyboard::KeySet& keys = keyboard::keys_of(red);
            if (const std::optional<Direction> direction = keyboard::direction_of(keys, key_code)) {
                step_cursor(keyboard::cursor_step(*direction, kuly));
                place_frame("selector2", CursorSquare);
                return;
            }
            // Every other key reads the cell under the cursor, so off the board each one fails.
            const bool free = !cursor_cell().visible();
            if (key_code != keys.confirm || !free) return;
            // Cell 0 is never shown, but it has no square to play on.
            if (!keyboard::is_square(CursorSquare)) forms::raise(forms::kSubscriptOutOfRange);
            confirm_destination(red, red ? "Text4" : "p1", red ? "p1" : "Text4", false);
        },
        [&](const forms::RuntimeError&) {
            ctl("selector2").set_border_color(keyboard::destination_frame_colour(red));
        });
}

}  // namespace pelorn
