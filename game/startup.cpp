// Launch: the splash window, the main window's load steps and the one-shot turn timers.
#include "forms/errors.h"
#include "game/program.h"
#include "ui/layouts.h"

namespace pelorn {

SplashWindow::SplashWindow(Program& program) : Form(program, "SPLASH", ui::splash_layout()), prog_(program)
{
    on("Timer1", forms::Event::Timer, [this](forms::EventArgs&) { Timer1_Timer(); });
}

void SplashWindow::Timer1_Timer()
{
    unload();
    // Showing the main window runs its load steps, whose modal display is the rest of the program.
    prog_.Pelorns.show();
}

void PelornsWindow::Form_Load()
{
    kuly = forms::kTrue;
    MustCapture = forms::kFalse;
    ctl("CommandP").set_enabled(false);
    ctl("mnuItmQuit").set_enabled(false);
    HintBlinkCount = 0;
    CursorSquare = 1;
    TurnSeconds = 60;
    ChipSelected = forms::kFalse;
    prog.Move.init_diagonal_table();
    show_board_squares();
    chipPos();
    BlueSum = 0;
    RedSum = 0;
    MarkerFlashCount = 0;
    ctl("Image5").set_visible(true);
    for (ChipIndex = 0; ChipIndex <= 3; ChipIndex = ChipIndex + 1) cpukain(ChipIndex.to_int16()).set_visible(false);
    ctl("dlgHelp").help_file = prog.HelpFile;
    // Every later event runs inside this display. Re-run while shown, it fails (error 400)
    // and the failure goes to the caller, so the steps after it never run.
    show_modal();
    Mode = "";
    ctl("Text6").set_focus();
    ItemIndex = 1;
}

void PelornsWindow::show_board_squares()
{
    for (int i = 1; i <= 64; ++i) imgA(i).set_visible(true);
    for (int i = 1; i <= 16; ++i) Coord(i).set_visible(true);
}

void PelornsWindow::tr_Timer()
{
    RedToMove = forms::kTrue;
    ctl("tr").set_enabled(false);
}

void PelornsWindow::tb_Timer()
{
    RedToMove = forms::kFalse;
    ctl("tb").set_enabled(false);
}

}  // namespace pelorn
