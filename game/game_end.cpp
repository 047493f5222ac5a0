// The game clock and the end of a game: the remaining chips are added, the winner announced.
#include <string>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"
#include "game/program.h"

namespace pelorn {

namespace {

constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kBlue = 0xFF0000;

// A number as the clock and the score boxes hold it: no leading blank, no "0" before the point.
std::string number_text(double x) { return forms::ltrim(forms::short_signed_text(x)); }

double box_number(forms::Control& box) { return forms::number_from_text(box.text()); }

}  // namespace

void PelornsWindow::Timer1_Timer()
{
    // From the moment the game's end begins its clocks show what they showed then.
    if (game_ended_) {
        ctl("Timer1").set_enabled(false);
        return;
    }
    forms::Control& seconds = ctl("tsec");
    forms::Control& minutes = ctl("txtTime");
    seconds.set_text(number_text(box_number(seconds) - 1));
    if (box_number(seconds) <= 0) {
        minutes.set_text(number_text(box_number(minutes) - 1));
        seconds.set_text("60");
    }
    if (box_number(minutes) <= 0) end_of_game(GameEnd::GameClock);
}

void PelornsWindow::Timer2_Timer()
{
    bool red_found = false, blue_found = false;
    for (int square = 2; square <= 63; ++square) {
        if (imgA(square).tag() == "blank") continue;
        forms::Control& chip = Chip(square);
        if (!chip.visible()) continue;
        const std::string& kind = chip.tag();
        if ((kind == "r" || kind == "rd") && RedToMove != 0) red_found = true;
        if ((kind == "b" || kind == "bd") && RedToMove == 0) blue_found = true;
    }
    if (RedToMove != 0 && !red_found) end_of_game(GameEnd::RedWithoutChip);
    else if (RedToMove == 0 && !blue_found) end_of_game(GameEnd::BlueWithoutChip);
}

void PelornsWindow::comp_score()
{
    if (box_number(ctl("txtTime")) <= 0) end_of_game(GameEnd::CompScore);
}

void PelornsWindow::comp_score2()
{
    GameScored = true;
    end_of_game(GameEnd::CompScore2);
}

void PelornsWindow::end_of_game(GameEnd entry)
{
    // Once per game, in any mode: not again on a finished game, and not from a tick that comes
    // while the question of this very sequence is open.
    if (game_ended_) return;
    game_ended_ = true;

    if (entry == GameEnd::CompScore2) prog.computes.unload();
    if (entry != GameEnd::GameClock) ctl("Image5").set_visible(true);

    // The chips on the board now: a chip taken while a capture's box was open is gone already.
    sum_chips();
    // Scores are read by their leading number: a box may hold a text such as ".5.00".
    forms::Control& blue_box = ctl("Text2");
    forms::Control& red_box = ctl("Text3");
    blue_box.set_text(number_text(forms::leading_number(blue_box.text()) + BlueSum.to_number()));
    red_box.set_text(number_text(forms::leading_number(red_box.text()) + RedSum.to_number()));
    const double blue = forms::leading_number(blue_box.text());
    const double red = forms::leading_number(red_box.text());
    const char* result = red < blue ? "Blue Wins" : blue < red ? "Red Wins" : "Draw";

    ctl("Frame3").set_visible(true);
    ctl("BLU").set_caption(ctl("Label4").caption() + " : " + blue_box.text());
    ctl("RD").set_caption(ctl("Label3").caption() + " : " + red_box.text());
    ctl("WINN").set_caption(result);
    if (entry != GameEnd::BlueWithoutChip) ctl("Text7").set_visible(false);
    ctl("Timer1").set_enabled(false);
    ctl("Timer2").set_enabled(false);
    prog.computes.unload();
    GameOver = true;
    ctl("mnuItmNew").set_enabled(true);
    ctl("mnuItmQuit").set_enabled(false);
    ctl("mnuItmExit").set_enabled(true);
    ctl("cmdSend").set_enabled(false);
    if (entry != GameEnd::CompScore2 && Mode != "Offline") ctl("NET").socket().close();
}

void PelornsWindow::WINN_Change()
{
    forms::Control& result = ctl("WINN");
    const std::string text = result.caption();
    const bool red = text == "Red Wins";
    if (!red && text != "Blue Wins") return;
    ctl("Label13").set_back_color(red ? kRed : kBlue);
    result.set_fore_color(red ? kRed : kBlue);
    result.set_caption(ctl(red ? "Label3" : "Label4").caption() + " WINS!!!!");
    const int answer = prog.msgbox("Play another game?", forms::MsgButtons::YesNoCancel);
    if (answer == forms::kMsgYes) {
        mnuItmQuit_Click();
        ctl("Timer12").set_enabled(true);
    } else if (answer == forms::kMsgNo) {
        if (red) prog.end();
        unload();
    }
}

}  // namespace pelorn
