// The square click: a plain move, or one jump of the pending capture sequence.
#include <cstdint>
#include <string>

#include "board/chip_colours.h"
#include "forms/errors.h"
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::imgA_Click(std::int16_t& Index)
{
    using forms::kFalse;
    using forms::resume_next;
    using forms::test_or_true;

    // A finished or paused game takes no move: a chip selected before stays where it is.
    if (game_over() || paused()) return;
    const std::uint64_t serial = game_serial_;

    if (test_or_true([&] { return Mode == "Offline"; })) {
        ctl("selector1").set_visible(true);
        resume_next([&] { ctl("selector1").set_left(imgA(LastClickedSquare.to_int16()).left()); });
        resume_next([&] { ctl("selector1").set_top(imgA(LastClickedSquare.to_int16()).top()); });
    }

    // The blocked pairs stop a crowned chip's plain move past chips on its diagonal. A jump of a
    // kept sequence needs no such test, and the search made them with the capturing chip still
    // on its first square, which would refuse jumps that pass it.
    if (CaptureAvailable == kFalse) {
        const auto& capture = prog.Capture;
        for (int pair = 0; pair < capture.BlockedCount; ++pair) {
            ItemIndex = static_cast<std::int16_t>(pair);
            if (SelectedSquare == capture.BlockedFrom[static_cast<std::size_t>(pair)] &&
                Index == capture.BlockedTo[static_cast<std::size_t>(pair)])
                return;
        }
    }

    const bool refused = test_or_true([&] { return ChipSelected == kFalse; }) ||
                         test_or_true([&] { return imgA(Index).tag() == "blank" || SelectedValue == ""; }) ||
                         test_or_true([&] { return Chip(Index).visible(); });
    if (!refused) {
        resume_next([&] { Chip(Index).set_tag(""); });
        bool legal = false;
        if (CaptureAvailable == kFalse)
            resume_next([&] {
                legal = prog.Move.is_valid_move(SelectedSquare, Index, Chip(SelectedSquare).tag()) != kFalse;
            });
        if (legal)
            make_plain_move(Index);
        else
            capture_step(Index);
    }
    // A capture's box may outlive its game: an ended game, or one played since, is not handed on.
    if (game_gone(serial)) return;
    square_click_closing(Index);
}

void PelornsWindow::move_selected_chip(std::int16_t target, bool empty_source)
{
    using forms::resume_next;
    resume_next([&] { Chip(target).set_caption(Chip(SelectedSquare).caption()); });
    resume_next([&] { Chip(target).set_visible(true); });
    resume_next([&] { Chip(target).set_tag(Chip(SelectedSquare).tag()); });
    resume_next([&] { Chip(SelectedSquare).set_visible(false); });
    if (empty_source) resume_next([&] { Chip(SelectedSquare).set_caption(""); });
    resume_next([&] { Chip(target).set_back_color(Chip(SelectedSquare).back_color()); });
    resume_next([&] { Chip(target).set_fore_color(Chip(SelectedSquare).fore_color()); });
}

void PelornsWindow::make_plain_move(std::int16_t Index)
{
    move_selected_chip(Index, true);
    SelectedValue = "";
    write_history_line(Index);
    RedToMove = forms::not16(RedToMove);
    ChipSelected = forms::kFalse;

    // A plain chip that reaches its far row is crowned by the same move.
    forms::Control& chip = Chip(Index);
    for (int square : {57, 59, 61, 63})
        if (Index == square && chip.tag() == "r") {
            chip.set_tag("rd");
            chip.set_back_color(kChipCrownedRed);
            chip.set_fore_color(kChipNumberColour);
        }
    for (int square : {2, 4, 6, 8})
        if (Index == square && chip.tag() == "b") {
            chip.set_tag("bd");
            chip.set_back_color(kChipCrownedBlue);
            chip.set_fore_color(kChipNumberColour);
        }
}

void PelornsWindow::write_history_line(std::int16_t target)
{
    if (!forms::test_or_true([&] { return Mode == "Offline" || Mode == "Computer"; })) return;
    // The source is the square of the chip that moved, whatever was clicked since it was chosen.
    forms::resume_next([&] {
        ctl("List2").add_item(std::string(red_to_move() ? "Red > " : "Blue > ") + "ChipMove[" +
                              imgA(SelectedSquare).tooltip() + "]" + " To [" + imgA(target).tooltip() + "]");
    });
}

void PelornsWindow::square_click_closing(std::int16_t Index)
{
    // A failure from here on ends the click, before the turn is handed on.
    forms::on_error_goto(
        [&] {
            ctl("blink").set_enabled(false);
            // Also for a hidden cell; a cell without a kind keeps its colour.
            if (const auto colour = chip_colour(Chip(Index).tag())) Chip(Index).set_back_color(*colour);
            turning();
        },
        [](const forms::RuntimeError&) {});
}

}  // namespace pelorn
