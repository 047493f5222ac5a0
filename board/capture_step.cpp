// One jump of the pending capture sequence: the move, the captured chip, the score, the end.
#include <cstdint>
#include <string>
#include <string_view>

#include "board/chip_colours.h"
#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

namespace {

// The number before the first "," of a list of squares, converted as an index is.
int first_square(const std::string& list)
{
    return forms::to_int16(forms::number_from_text(list.substr(0, list.find(','))));
}

}  // namespace

void PelornsWindow::capture_step(std::int16_t Index)
{
    using forms::kFalse;
    using forms::kTrue;
    using forms::resume_next;
    using forms::test_or_true;

    auto& capture = prog.Capture;
    const int last = capture.CaptureCount;
    const std::string landing = std::to_string(Index);
    const std::uint64_t serial = game_serial_;
    bool stepped = false;
    // The next landing square of the sequence under examination; a sequence without one keeps
    // the value of the sequence before it, and there is none before the first.
    forms::Value next;

    for (PathIndex = 0; PathIndex <= last; PathIndex = PathIndex + 1) {
        const int k = PathIndex.to_int16();
        std::string jumps, at_choice;
        resume_next([&] { jumps = element(capture.JumpList, k); });
        resume_next([&] { at_choice = element(JumpAtSelect, k); });
        if (const std::size_t comma = jumps.find(','); comma != std::string::npos) next = jumps.substr(0, comma);
        const bool lands_here = test_or_true([&] { return next == forms::Value(Index); });

        // The first jump after the chip was chosen: the clicked square is walked only along the
        // sequence that goes on that way, so another chip's landing square leaves the path as it was.
        if (lands_here && FirstCaptureStep == kTrue && CaptureAvailable == kTrue &&
            at_choice.starts_with(WalkedPath + landing + ",")) {
            resume_next([&] { pm = imgA(first_square(WalkedPath)).tooltip() + imgA(Index).tooltip() + ","; });
            WalkedPath += landing + ",";
            FirstCaptureStep = kFalse;
        }
        if (!(lands_here && CaptureAvailable == kTrue && at_choice.starts_with(WalkedPath))) continue;

        std::string path;
        resume_next([&] { path = element(capture.PathList, k); });
        // A chip already taken cannot be taken again: the chip must be chosen anew.
        if (!path.empty() && test_or_true([&] { return !Chip(first_square(path)).visible(); })) {
            PathIndex = last;
            PathsTrimmed = kFalse;
            for (int j = 0; j <= last; ++j)
                resume_next([&] { element(capture.JumpList, j) = element(JumpAtSelect, j); });
            break;
        }

        move_selected_chip(Index, false);
        SelectedValue = "";

        if (test_or_true([&] { return Mode == "Server" || Mode == "Client"; }) && ClickOverride == kFalse) {
            const std::string notice = "ChipMove[" + std::to_string(SelectedSquare) + "," + landing + "]";
            resume_next([&] { ctl("NET").socket().send(notice); });
            resume_next([&] { ctl("List2").add_item(ctl("NET").socket().local_host_name() + " > " + notice); });
        }
        write_history_line(Index);
        PathsTrimmed = kFalse;
        ChipSelected = kFalse;
        PathsSaved = kFalse;

        if (path.find(',') == std::string::npos) continue;
        int captured = 0;
        if (!resume_next([&] { captured = first_square(path); })) continue;
        for (int i = 0; i <= last; ++i)
            resume_next([&] {
                std::string& taken = element(capture.PathList, i);
                if (const std::size_t comma = taken.find(','); comma != std::string::npos) taken = taken.substr(comma + 1);
            });
        resume_next([&] { Chip(captured).set_visible(false); });
        score_capture(Index, captured);
        // The game ended, or a new one was set up, while the capture's box was open: the turn
        // does not pass and no chip is crowned after the result.
        if (game_gone(serial)) return;
        stepped = true;
        break;
    }

    // The sequence has no jump left: the turn passes and the chip may be crowned. A plain chip
    // that passes its far row in the middle of a sequence stays plain.
    if (!capture.PathList[0].empty()) return;
    if (stepped) {
        RedToMove = forms::not16(RedToMove);
        if (test_or_true([&] { return Mode == "Server" || Mode == "Client"; })) GameOver = true;
    }
    CapturePending = kFalse;
    resume_next([&] {
        forms::Control& chip = Chip(Index);
        if (chip.tag() == "r" && Index >= 57 && Index <= 63) {
            chip.set_tag("rd");
            chip.set_fore_color(kChipNumberColour);
        }
        if (chip.tag() == "b" && Index >= 2 && Index <= 8) {
            chip.set_tag("bd");
            chip.set_fore_color(kChipNumberColour);
        }
    });
}

void PelornsWindow::score_capture(std::int16_t landing, int captured)
{
    using forms::resume_next;
    using forms::test_or_true;

    const bool red = red_to_move();
    const std::string_view box = red ? "Text3" : "Text2";
    std::string a, b, operation, capturing_kind, captured_kind;
    resume_next([&] { a = Chip(landing).caption(); });
    resume_next([&] { b = Chip(captured).caption(); });
    resume_next([&] { operation = imgA(landing).tag(); });
    resume_next([&] { capturing_kind = Chip(landing).tag(); });
    resume_next([&] { captured_kind = Chip(captured).tag(); });
    std::string sign;
    if (operation == "mul") sign = red ? "x" : "*";
    else if (operation == "sub") sign = "-";
    else if (operation == "div") sign = "/";
    else if (operation == "add") sign = "+";

    // The notice and the dialog wait for the person; a game that ends meanwhile has its final
    // scores, and a new game set up meanwhile is not this capture's to score or count.
    const std::uint64_t serial = game_serial_;
    const bool computers_capture =
        test_or_true([&] { return Mode == "Computer"; }) && ctl("commm").caption() == (red ? "red" : "blue");
    if (computers_capture) {
        add_capture_to_score(box, landing, captured);
        resume_next([&] {
            prog.msgbox("Computer:Taker Chip[" + a + "]\r\n" + std::string(red ? 14 : 15, ' ') + sign +
                        std::string(6, ' ') + "\r\n" + "   Human: Taken Chip[" + b + "]");
        });
        if (game_gone(serial)) return;
        resume_next([&] { Command5_Click(); });
    } else {
        // A crowned chip on either side doubles the value once, and the expression says so once.
        const bool crowned = capturing_kind == (red ? "rd" : "bd") || captured_kind == (red ? "bd" : "rd");
        const std::string suffix = crowned ? " x 2 " : "";
        auto& dialog = prog.computes;
        resume_next([&] { CaptureResult = prog.Computation.compute_capture(landing, captured); });
        // Only the first four characters of the value are asked for; the score gets all of it.
        resume_next([&] {
            dialog.control("Label1").set_caption(forms::left(forms::short_signed_text(CaptureResult.to_number()), 4));
        });
        resume_next([&] {
            dialog.control("numbers").set_caption(red ? "( " + a + " " + sign + " " + b + " )" + suffix + ":"
                                                      : "( " + a + sign + b + " )" + suffix + ":");
        });
        resume_next([&] { dialog.control("Label3").set_caption(sign + b); });
        resume_next([&] { dialog.show_modal(); });
        if (game_serial_ != serial) return;
        resume_next([&] { SavedRedScore = forms::leading_number(ctl("Text3").text()); });
        resume_next([&] { SavedBlueScore = forms::leading_number(ctl("Text2").text()); });
        // A game that ended while the dialog was open has its final scores already.
        if (game_over()) {
            resume_next([&] { Command5_Click(); });
            return;
        }
        add_capture_to_score(box, landing, captured);
        resume_next([&] { Command5_Click(); });
    }

    if (prog.frmLevel.Clientlevel == "PSN")
        resume_next([&] { ctl(box).set_text(forms::format_fixed(forms::number_from_text(ctl(box).text()))); });
    if (prog.frmLevel.Clientlevel == "PSN")
        resume_next([&] { ctl(box).set_text(forms::format_scientific(ctl(box).text())); });
}

void PelornsWindow::add_capture_to_score(std::string_view box, std::int16_t landing, int captured)
{
    // The value is computed from the board as it stands now.
    forms::resume_next([&] {
        const double sum =
            forms::number_from_text(ctl(box).text()) + prog.Computation.compute_capture(landing, captured);
        ctl(box).set_text(forms::general_text(forms::checked(sum)));
    });
}

}  // namespace pelorn
