// The File menu's commands (new game, quit, exit), the close guard and the delayed new game.
#include <string>

#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRedChip = 0xFF;
constexpr std::uint32_t kBlueChip = 0xFF0000;

bool is_middle_square(int square) { return square >= 25 && square <= 40; }

}  // namespace

bool PelornsWindow::game_running() const
{
    return (Mode == "Offline" || Mode == "Computer") && !game_over();
}

void PelornsWindow::clear_pending_capture()
{
    using forms::resume_next;
    resume_next([&] { ctl("Label12").set_caption(""); });
    CapturePending = forms::kFalse;
    PathsSaved = forms::kFalse;
    PathsTrimmed = forms::kFalse;
    for (int k = 0; k <= 3; ++k) resume_next([&] { cpukain(k).set_visible(false); });
    // A score taken back later must belong to this game.
    SavedRedScore = forms::Value();
    SavedBlueScore = forms::Value();
}

// The start layout: every dark cell emptied, then red's and blue's home squares given their kind.
void PelornsWindow::reset_board_cells()
{
    using forms::resume_next;
    for (SquareIndex = 2; SquareIndex <= 63; ++SquareIndex) {
        const int square = SquareIndex;
        bool dark = false;
        resume_next([&] { dark = imgA(square).tag() != "blank"; });
        if (!dark) continue;
        resume_next([&] {
            forms::Control& chip = Chip(square);
            chip.set_caption("");
            chip.set_tag("");
            chip.set_visible(false);
            chip.set_fore_color(kWhite);
            if (square <= 24) {
                chip.set_tag("r");
                chip.set_back_color(kRedChip);
            } else if (square >= 41) {
                chip.set_tag("b");
                chip.set_back_color(kBlueChip);
            }
        });
    }
}

// What both new-game commands do between naming the players and opening the setup dialog.
void PelornsWindow::prepare_new_board()
{
    using forms::resume_next;
    resume_next([&] { ctl("List1").clear(); });
    resume_next([&] { ctl("List2").clear(); });
    resume_next([&] { ctl("txtSend").set_locked(true); });
    resume_next([&] { ctl("cmdSend").set_enabled(false); });
    resume_next([&] { prog.frmLevel.control("chkSetTime").set_top(3210); });
    reset_board_cells();
    // A chip chosen in the last game is no choice in this one: its square now holds another chip.
    ChipSelected = forms::kFalse;
    SelectedValue = "";
    // Nor is a chip the keys picked; and the keys begin in the chip box, also when this board is
    // laid out under the pause panel, whose continue hands them back there.
    RedChipPicked = forms::Value();
    key_box_ = "Text6";
    resume_next([&] { ctl("selector1").set_visible(false); });
    resume_next([&] { ctl("selector2").set_visible(false); });
    // A clock left at nought by the last game would make the census of the empty board end
    // the new one at once.
    resume_next([&] { ctl("txtTime").set_text("20"); });
    resume_next([&] { ctl("tsec").set_text("0"); });
    resume_next([&] { Command5_Click(); });
    PathsTrimmed = forms::kFalse;
    resume_next([&] { ctl("Text2").set_text("0.00"); });
    resume_next([&] { ctl("Text3").set_text("0.00"); });
    GameOver = false;
    game_ended_ = false;
    ++game_serial_;
    resume_next([&] { prog.frmLevel.control("txtIP").set_visible(false); });
    resume_next([&] { prog.frmLevel.control("lblIP").set_visible(false); });
    resume_next([&] { show_start_chips(); });
    resume_next([&] { ctl("Label3").set_back_color(0); });
    resume_next([&] { ctl("Label4").set_back_color(kWhite); });
}

// A close request that the guard refuses while nothing asked for it, then a show of the shown window.
void PelornsWindow::disarm_close()
{
    using forms::resume_next;
    gme = false;
    resume_next([&] { unload(); });
    resume_next([&] { show(); });
}

void PelornsWindow::mnuItmNewServer_Click()
{
    using forms::resume_next;
    disarm_close();
    resume_next([&] { ctl("Label14").set_visible(false); });
    resume_next([&] { ctl("Label16").set_visible(false); });
    BlueRandomStart = forms::kTrue;
    resume_next([&] { ctl("timer_turn").set_enabled(false); });
    resume_next([&] { ctl("Timer1").set_enabled(false); });
    MustCapture = forms::kFalse;
    resume_next([&] { ctl("Timer2").set_enabled(false); });
    GameScored = false;
    // Nothing of an earlier game may act on this one: its first move, its score restore.
    resume_next([&] { ctl("Timer3").set_enabled(false); });
    resume_next([&] { ctl("Timer5").set_enabled(false); });
    clear_pending_capture();
    resume_next([&] { ctl("Frame3").set_visible(false); });
    resume_next([&] { ctl("Text7").set_visible(true); });
    CpuCapturing = false;
    TurnSeconds = 60;
    resume_next([&] { ctl("CommandP").set_enabled(false); });
    resume_next([&] { ctl("Image5").set_visible(false); });
    resume_next([&] { ctl("revcol").set_enabled(false); });
    resume_next([&] { ctl("Text6").set_focus(); });
    resume_next([&] { prog.frmLevel.control("Label4").set_caption("Computer"); });
    resume_next([&] { prog.frmLevel.control("Text1").set_text("Player 1"); });
    resume_next([&] { prog.frmLevel.control("Text2").set_text("Computer"); });
    resume_next([&] { prog.frmLevel.control("Text2").set_locked(true); });
    resume_next([&] { ctl("player2").set_caption("Computer"); });
    resume_next([&] { ctl("Label4").set_caption("Computer"); });
    resume_next([&] { ctl("Label3").set_caption("Player 1"); });
    Mode = "Computer";
    prepare_new_board();
    resume_next([&] { prog.frmLevel.show_modal(); });
    CpuCapturing = false;
    CapturePending = forms::kFalse;
    resume_next([&] { ctl("txtTime").set_text("20"); });
    resume_next([&] { ctl("tsec").set_text("0"); });
    resume_next([&] { ctl("CommandP").set_enabled(true); });
    resume_next([&] { ctl("Command7").set_enabled(true); });
    resume_next([&] { ctl("Text6").set_focus(); });
}

void PelornsWindow::mnuItmNewOff_Click()
{
    using forms::resume_next;
    gme = false;
    // The load steps again; their modal display fails, the window being shown already. They take
    // the board for unturned, and it may not be.
    resume_next([&] { Form_Load(); });
    resume_next([&] { read_orientation(); });
    disarm_close();
    resume_next([&] { ctl("Label14").set_visible(false); });
    resume_next([&] { ctl("Label16").set_visible(false); });
    resume_next([&] { ctl("timer_turn").set_enabled(false); });
    resume_next([&] { ctl("Timer1").set_enabled(false); });
    resume_next([&] { ctl("Timer2").set_enabled(false); });
    MustCapture = forms::kFalse;
    TurnSeconds = 60;
    // As for "Start": nothing of an earlier game may act on this one.
    resume_next([&] { ctl("Timer3").set_enabled(false); });
    resume_next([&] { ctl("Timer5").set_enabled(false); });
    clear_pending_capture();
    resume_next([&] { prog.frmLevel.control("Text1").set_locked(false); });
    resume_next([&] { prog.frmLevel.control("Text2").set_locked(false); });
    resume_next([&] { ctl("CommandP").set_enabled(true); });
    resume_next([&] { ctl("Text7").set_visible(true); });
    resume_next([&] { ctl("Image5").set_visible(false); });
    resume_next([&] { ctl("Frame3").set_visible(false); });
    resume_next([&] { ctl("Text6").set_focus(); });
    resume_next([&] { ctl("revcol").set_enabled(false); });
    resume_next([&] { prog.frmLevel.control("Label4").set_caption("Player 2"); });
    resume_next([&] { ctl("player2").set_caption("Player 2"); });
    resume_next([&] { prog.frmLevel.control("Text1").set_text("Player 1"); });
    resume_next([&] { prog.frmLevel.control("Text2").set_text("Player 2"); });
    resume_next([&] { ctl("Label4").set_caption("Player 2"); });
    resume_next([&] { ctl("Label3").set_caption("Player 1"); });
    Mode = "Offline";
    prepare_new_board();
    resume_next([&] { prog.frmLevel.show_modal(); });
    resume_next([&] { ctl("CommandP").set_enabled(true); });
    resume_next([&] { ctl("Command7").set_enabled(true); });
    CapturePending = forms::kFalse;
    resume_next([&] { ctl("txtTime").set_text("20"); });
    resume_next([&] { ctl("tsec").set_text("0"); });
}

void PelornsWindow::show_start_chips()
{
    for (SquareIndex = 2; SquareIndex <= 63; ++SquareIndex)
        if (imgA(SquareIndex).tag() != "blank" && !is_middle_square(SquareIndex)) Chip(SquareIndex).set_visible(true);
}

void PelornsWindow::mnuItmQuit_Click()
{
    using forms::resume_next;
    // A game given up has ended: nothing of it moves or is scored from here on.
    game_ended_ = true;
    // The load steps set the orientation flag for an unturned board; the board keeps its turn.
    const std::int16_t orientation = kuly;
    resume_next([&] { Form_Load(); });
    Mode = "";
    kuly = orientation;
    resume_next([&] { ctl("CommandP").set_enabled(false); });
    resume_next([&] { ctl("Command7").set_enabled(false); });
    resume_next([&] { ctl("Text7").set_text("01:00"); });
    resume_next([&] { ctl("Text7").set_visible(false); });
    resume_next([&] { ctl("Frame3").set_visible(false); });
    resume_next([&] { ctl("Label16").set_visible(false); });
    resume_next([&] { ctl("txtSend").set_locked(true); });
    resume_next([&] { ctl("cmdSend").set_enabled(false); });
    clear_pending_capture();
    // The clocks stop before the box opens, so that nothing of the game runs while it is open.
    resume_next([&] { ctl("timer_turn").set_enabled(false); });
    resume_next([&] { ctl("Timer1").set_enabled(false); });
    resume_next([&] { ctl("Timer2").set_enabled(false); });
    // The score restore of a time-out belongs to the game given up: its saved scores are forgotten.
    resume_next([&] { ctl("Timer5").set_enabled(false); });
    resume_next([&] { prog.msgbox("         Game Over          "); });
    disarm_close();
    GameOver = true;
    resume_next([&] { ctl("mnuItmNew").set_enabled(true); });
    resume_next([&] { ctl("mnuItmQuit").set_enabled(false); });
    resume_next([&] { ctl("mnuItmExit").set_enabled(true); });
    resume_next([&] { ctl("NET").socket().close(); });
    resume_next([&] { ctl("tmove").set_enabled(false); });
    resume_next([&] { ctl("Timer3").set_enabled(false); });
    resume_next([&] { ctl("Image5").set_visible(true); });
}

void PelornsWindow::mnuItmExit_Click()
{
    gme = true;
    unload();
}

void PelornsWindow::Form_QueryUnload(std::int16_t& Cancel, std::int16_t /*UnloadMode*/)
{
    if (!gme.truthy()) {
        Cancel = 2;
        return;
    }
    const int answer = prog.msgbox("Are you sure you want to quit?", forms::MsgButtons::YesNo,
                                   forms::MsgIcon::Exclamation, "Confirm Exit");
    Cancel = static_cast<std::int16_t>(answer);
    if (answer == forms::kMsgYes) prog.end();
}

void PelornsWindow::Timer12_Timer()
{
    ctl("Timer12").set_enabled(false);
    mnuItmNewServer_Click();
}

void PelornsWindow::Timer4_Timer()
{
    const double layout = forms::leading_number(ctl("COLL").caption());
    if (layout == 1 || layout == 2) {
        const bool red_at_bottom = layout == 2;
        for (int square = 2; square <= 63; ++square) {
            if (imgA(square).tag() == "blank") continue;
            forms::Control& chip = Chip(square);
            chip.set_tag("");
            chip.set_visible(false);
            const bool bottom = square <= 24, top = square >= 41;
            if (!bottom && !top) continue;
            const bool red = bottom == red_at_bottom;
            chip.set_tag(red ? "r" : "b");
            chip.set_back_color(red ? kRedChip : kBlueChip);
            chip.set_fore_color(kWhite);
        }
    }
    ctl("Text2").set_text("0.00");
    ctl("Text3").set_text("0.00");
    GameOver = false;
    prog.frmLevel.control("lblIP").set_visible(false);
    prog.frmLevel.control("txtIP").set_visible(false);
    show_start_chips();
    ctl("Label3").set_back_color(0);
    ctl("Label4").set_back_color(kWhite);
    CapturePending = forms::kFalse;
    ctl("txtTime").set_text("20");
    ctl("tsec").set_text("60");
    ctl("Timer4").set_enabled(false);
}

}  // namespace pelorn
