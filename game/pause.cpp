// Pause and continue: the board covered, both clocks stopped, the File menu greyed.
#include "forms/errors.h"
#include "game/program.h"
#include "ui/layouts.h"

namespace pelorn {

void PelornsWindow::CommandP_Click()
{
    ctl("Label17").set_visible(true);
    ctl("Image5").set_visible(true);
    ctl("Timer1").set_enabled(false);
    ctl("Frame4").set_visible(true);
    ctl("mnuFile").set_enabled(false);
    ctl("timer_turn").set_enabled(false);
}

void PelornsWindow::Command7_Click()
{
    // Outside a game the panel and the menu come back, but no clock starts.
    const bool clocks = game_running();
    if (clocks) ctl("Timer1").set_enabled(true);
    if (clocks) ctl("timer_turn").set_enabled(true);
    ctl("mnuFile").set_enabled(true);
    ctl("Frame4").set_visible(false);
    ctl("Image5").set_visible(false);
    // The keys play at once: the focus leaves the button for the key box that held it.
    forms::resume_next([&] { ctl(key_box_).set_focus(); });
}

bool PelornsWindow::paused() { return ctl("Frame4").visible(); }

void PelornsWindow::Form_LostFocus() { CommandP_Click(); }

void PelornsWindow::con_Click()
{
    if (Mode == "Computer" || Mode == "Offline") CommandP_Click();
    // The item would go on to a window of controls that this program does not have.
}

PauseWindow::PauseWindow(Program& program) : Form(program, "Pause", ui::pause_layout()), prog_(program)
{
    on("Command1", forms::Event::Click, [this](forms::EventArgs&) { Command1_Click(); });
    program.registry().procedure("Pause.Command1_Click", std::function<void()>([this] { Command1_Click(); }));
}

void PauseWindow::Command1_Click()
{
    // A continue like the main window's: clocks that ran while the panel still covered the board
    // would run out on a game that takes no move.
    prog_.Pelorns.Command7_Click();
    prog_.Pelorns.set_enabled(true);
    unload();
}

}  // namespace pelorn
