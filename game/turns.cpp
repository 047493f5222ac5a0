// Turns: the change of turn after every square click, the first move and the move clock.
#include <string>

#include "forms/errors.h"
#include "game/program.h"

namespace pelorn {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
}  // namespace

void PelornsWindow::mark_side_to_move(bool red)
{
    ctl(red ? "Label3" : "Label4").set_back_color(kWhite);
    ctl(red ? "Label4" : "Label3").set_back_color(0);
}

void PelornsWindow::turning()
{
    TurnSeconds = 60;
    // No clock runs between games: before the first, after Quit Game, after the end.
    if (game_running()) start_clock("timer_turn");
    if (RedToMove != 0) {
        if (Mode == "Offline") {
            ctl("tmove").set_enabled(false);
            mark_side_to_move(true);
            CursorSquare = 1;
            ctl("Text6").set_focus();
        } else if (Mode == "Computer") {
            ctl("tmove").set_enabled(false);
            mark_side_to_move(true);
            RedToMove = forms::kTrue;
            if (ctl("commm").caption() == "red") {
                Chip_Click(RedSquares[1].to_int16());
                if (ctl("Label12").caption().empty()) Command4_Click();
            }
            ctl("Timer3").set_enabled(false);
            ctl("tmove").set_enabled(false);
            ctl("Text6").set_focus();
        } else {
            CursorSquare = 1;
            ctl("Text6").set_focus();
        }
        return;
    }
    if (Mode == "Offline") {
        ctl("tmove").set_enabled(false);
        mark_side_to_move(false);
        ctl("Text6").set_focus();
    } else if (Mode == "Computer") {
        mark_side_to_move(false);
        RedToMove = forms::kFalse;
        ctl("tmove").set_enabled(false);
        if (ctl("commm").caption() == "blue") {
            Chip_Click(BlueSquares[1].to_int16());
            if (ctl("Label12").caption().empty()) Command9_Click();
        }
        ctl("Text6").set_focus();
    }
    CursorSquare = 1;
    ctl("Text6").set_focus();
    ctl("tmove").set_enabled(false);
}

void PelornsWindow::Timer3_Timer()
{
    // A game paused before its first move makes it after continue.
    if (paused()) return;
    const std::string first = ctl("Label19").caption();
    if (Mode == "Computer") {
        if (first == "False") {
            RedToMove = forms::kFalse;
            Command9_Click();
            ctl("Timer3").set_enabled(false);
        } else if (first == "True") {
            RedToMove = forms::kTrue;
            Command4_Click();
            ctl("Timer3").set_enabled(false);
        }
    }
    if (Mode == "Offline") {
        if (first == "False") {
            RedToMove = forms::kFalse;
            ctl("Text6").set_focus();
            ctl("Timer3").set_enabled(false);
        } else if (first == "True") {
            RedToMove = forms::kTrue;
            ctl("Text6").set_focus();
            ctl("Timer3").set_enabled(false);
        }
    }
}

void PelornsWindow::tmove_Timer()
{
    if (ctl("commm").caption() != "blue") Command4_Click();
    else Command9_Click();
    ctl("tmove").set_enabled(false);
}

void PelornsWindow::Timer10_Timer()
{
    ctl("Text6").set_focus();
    ctl("Timer10").set_enabled(false);
}

void PelornsWindow::Timer11_Timer() { ctl("Timer11").set_enabled(false); }

// The move clock's tick: one second off; at nought the other side is announced.
void PelornsWindow::timer_turn_Timer()
{
    using forms::resume_next;
    using forms::test_or_true;
    // From the moment the game's end begins its clocks show what they showed then.
    if (game_ended_) {
        resume_next([&] { ctl("timer_turn").set_enabled(false); });
        return;
    }
    resume_next([&] { TurnSeconds = TurnSeconds - 1; });
    if (test_or_true([&] { return TurnSeconds <= 0; })) {
        if (!move_clock_time_out()) return;
    }
    resume_next([&] { ctl("Text7").set_text("00:" + TurnSeconds.to_text()); });
    if (test_or_true([&] { return game_over(); })) resume_next([&] { ctl("timer_turn").set_enabled(false); });
}

bool PelornsWindow::move_clock_time_out()
{
    using forms::resume_next;
    using forms::test_or_true;
    // Each box below may stay open while the game ends, or while another game is set up and
    // played: once its game has gone, the time-out does nothing more.
    const std::uint64_t serial = game_serial_;
    const auto gone = [&] { return game_gone(serial); };
    const auto restart_clock = [&] {
        TurnSeconds = 60;
        resume_next([&] { start_clock("timer_turn"); });
    };
    const auto must_capture_first = [&] {
        // The side that must capture keeps the turn, and its name is marked again.
        resume_next([&] { mark_side_to_move(red_to_move()); });
        resume_next([&] { prog.msgbox("You Must eat the chips first!!"); });
        if (!gone()) restart_clock();
        return false;
    };
    // A capture under way counts as a pending path, whatever the label shows.
    const auto capture_pending = [&] {
        bool pending = true;
        resume_next([&] { pending = !ctl("Label12").caption().empty() || CapturePending != 0; });
        return pending;
    };

    if (test_or_true([&] { return Mode == "Offline"; })) {
        resume_next([&] { cnt(); });
        if (test_or_true([&] { return BlueCount == 1 && RedToMove == 0 && MustCapture == 0; }))
            resume_next([&] { trap_Click(); });
        if (test_or_true([&] { return RedCount == 1 && RedToMove != 0 && MustCapture == 0; }))
            resume_next([&] { trap2_Click(); });
    }
    if (gone()) return false;

    bool capture_waits = false;
    resume_next([&] { capture_waits = computer_capture_waiting(); });
    if (capture_waits) {
        // The computer's capture waited for the mouse all this time, or is being played: the turn
        // passes with it. When it cannot be played now (under the pause) the turn stays with the
        // computer, whose capture the next mouse move plays: handing the person the turn would
        // leave a game nobody can move in.
        bool played = false;
        resume_next([&] { played = play_waiting_capture(); });
        if (gone()) return false;
        if (!played) {
            restart_clock();
            return true;
        }
    } else if (RedToMove == 0) {
        resume_next([&] { mark_side_to_move(true); });
        resume_next([&] { prog.msgbox("Times up! Red's Turn"); });
        if (gone()) return false;
        if (test_or_true([&] { return Mode == "Computer"; })) {
            RedToMove = forms::kTrue;
            if (test_or_true([&] { return ctl("commm").caption() == "red"; })) {
                resume_next([&] { Chip_Click(RedSquares[1].to_int16()); });
                if (capture_pending()) return must_capture_first();
                resume_next([&] { Command4_Click(); });
            }
        }
    } else {
        resume_next([&] { mark_side_to_move(false); });
        resume_next([&] { prog.msgbox("Times up! Blue's Turn"); });
        if (gone()) return false;
        if (test_or_true([&] { return Mode == "Computer" && ctl("commm").caption() == "blue"; })) {
            // Red's own search first: a capture red must still make keeps red's turn.
            resume_next([&] { Chip_Click(BlueSquares[1].to_int16()); });
            if (capture_pending()) return must_capture_first();
            // Then the turn passes as at the end of a move, and the search is blue's.
            RedToMove = forms::kFalse;
            resume_next([&] { Chip_Click(BlueSquares[1].to_int16()); });
            if (!capture_pending()) {
                resume_next([&] { Command9_Click(); });
                RedToMove = forms::kTrue;
            }
        }
    }

    // The computer's move, made in this tick, may have ended the game.
    if (gone()) return false;
    // Only a capture whose dialog this time-out closed has its score taken back. The dialog is
    // left loaded and hidden, with fresh controls, for the next capture.
    bool closed_dialog = false;
    resume_next([&] {
        closed_dialog = prog.computes.loaded() && prog.computes.visible();
        prog.computes.unload();
        closed_dialog = closed_dialog && !prog.computes.loaded();
    });
    resume_next([&] { prog.computes.hide(); });
    if (closed_dialog) resume_next([&] { ctl("Timer5").set_enabled(true); });
    restart_clock();
    return true;
}

void PelornsWindow::Timer5_Timer()
{
    // The game that ended meanwhile keeps its final scores.
    if (!game_over()) {
        ctl("Text3").set_text(SavedRedScore.to_text());
        ctl("Text2").set_text(SavedBlueScore.to_text());
    }
    ctl("Timer5").set_enabled(false);
}

void PelornsWindow::start_clock(std::string_view timer)
{
    if (!paused()) ctl(timer).set_enabled(true);
}

void PelornsWindow::Command16_Click()
{
    forms::Control& button = ctl("Command16");
    const bool resume = button.caption() != "Stop";
    // Outside a game, or under the pause panel, the caption still changes but no clock starts:
    // a pause ends only with continue.
    if (!resume || (game_running() && !paused())) {
        ctl("timer_turn").set_enabled(resume);
        ctl("Timer1").set_enabled(resume);
    }
    button.set_caption(resume ? "Stop" : "Resume");
}

}  // namespace pelorn
