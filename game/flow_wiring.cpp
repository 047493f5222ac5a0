// The game flow's handlers on the main window, and their names for the scenario driver.
#include <functional>

#include "game/program.h"

namespace pelorn {

// Binds the window's control events to its member handlers, then names procedures for the scenario
// driver. Every event handler bound here is also named. Some procedures, such as show_start_chips,
// turning, cnt, comp_score, comp_score2, trap_blue and trap_red, have a name but no event.
void PelornsWindow::wire_game_flow()
{
    using forms::Event;
    using forms::EventArgs;
    // click and tick fix the event kind, so each binding below needs only the control's name and
    // the member handler.
    const auto click = [this](const char* control, Action action) { on_event(control, Event::Click, action); };
    const auto tick = [this](const char* timer, Action action) { on_event(timer, Event::Timer, action); };
    // QueryUnload hands the event's cancel field and unload mode straight to the handler;
    // LostFocus ignores its arguments.
    on("Form", Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e.cancel, e.unload_mode); });
    on("Form", Event::LostFocus, [this](EventArgs&) { Form_LostFocus(); });
    click("mnuItmNewServer", &PelornsWindow::mnuItmNewServer_Click);
    click("mnuItmNewOff", &PelornsWindow::mnuItmNewOff_Click);
    click("mnuItmQuit", &PelornsWindow::mnuItmQuit_Click);
    click("mnuItmExit", &PelornsWindow::mnuItmExit_Click);
    // Menu items and buttons share Event::Click; only the control names tell them apart.
    click("con", &PelornsWindow::con_Click);
    click("Command16", &PelornsWindow::Command16_Click);
    click("CommandP", &PelornsWindow::CommandP_Click);
    click("Command7", &PelornsWindow::Command7_Click);
    click("Command5", &PelornsWindow::Command5_Click);
    click("Command8", &PelornsWindow::Command8_Click);
    click("Command6", &PelornsWindow::Command6_Click);
    // Every timer goes through tick, so each handler here runs on that timer's Timer event.
    tick("Timer12", &PelornsWindow::Timer12_Timer);
    tick("Timer4", &PelornsWindow::Timer4_Timer);
    tick("Timer3", &PelornsWindow::Timer3_Timer);
    tick("tmove", &PelornsWindow::tmove_Timer);
    tick("Timer10", &PelornsWindow::Timer10_Timer);
    tick("Timer11", &PelornsWindow::Timer11_Timer);
    tick("timer_turn", &PelornsWindow::timer_turn_Timer);
    tick("Timer5", &PelornsWindow::Timer5_Timer);
    tick("Timer1", &PelornsWindow::Timer1_Timer);
    tick("Timer2", &PelornsWindow::Timer2_Timer);
    // revcol's tick repeats the board turn of Command3_Click and then disables revcol itself.
    tick("revcol", &PelornsWindow::revcol_Timer);
    click("trap", &PelornsWindow::trap_Click);
    click("trap2", &PelornsWindow::trap2_Click);
    click("Command3", &PelornsWindow::Command3_Click);
    // WINN_Change acts only on the captions "Red Wins" and "Blue Wins" written by end_of_game; a
    // "Draw", or the caption it rewrites itself, leaves it without effect.
    on("WINN", Event::Change, [this](EventArgs&) { WINN_Change(); });

    // The registry is used directly only for Form_QueryUnload, whose signature differs; every
    // other name goes through name_procedure.
    auto& r = prog.registry();
    const auto proc = [this](const char* name, Action action) { name_procedure(name, action); };
    proc("mnuItmNewServer_Click", &PelornsWindow::mnuItmNewServer_Click);
    proc("mnuItmNewOff_Click", &PelornsWindow::mnuItmNewOff_Click);
    proc("show_start_chips", &PelornsWindow::show_start_chips);
    proc("mnuItmQuit_Click", &PelornsWindow::mnuItmQuit_Click);
    proc("mnuItmExit_Click", &PelornsWindow::mnuItmExit_Click);
    // The driver passes the unload mode and gets back cancel, which starts at 0 and holds whatever
    // Form_QueryUnload set in it.
    r.procedure("Form_QueryUnload", std::function<std::int16_t(std::int16_t)>([this](std::int16_t mode) {
                    std::int16_t cancel = 0;
                    Form_QueryUnload(cancel, mode);
                    return cancel;
                }));
    proc("Timer12_Timer", &PelornsWindow::Timer12_Timer);
    proc("Timer4_Timer", &PelornsWindow::Timer4_Timer);
    proc("turning", &PelornsWindow::turning);
    proc("Timer3_Timer", &PelornsWindow::Timer3_Timer);
    proc("tmove_Timer", &PelornsWindow::tmove_Timer);
    proc("Timer10_Timer", &PelornsWindow::Timer10_Timer);
    proc("Timer11_Timer", &PelornsWindow::Timer11_Timer);
    proc("timer_turn_Timer", &PelornsWindow::timer_turn_Timer);
    proc("Timer5_Timer", &PelornsWindow::Timer5_Timer);
    proc("Command16_Click", &PelornsWindow::Command16_Click);
    proc("CommandP_Click", &PelornsWindow::CommandP_Click);
    proc("Command7_Click", &PelornsWindow::Command7_Click);
    proc("Form_LostFocus", &PelornsWindow::Form_LostFocus);
    proc("con_Click", &PelornsWindow::con_Click);
    // cnt runs the short census, which clears only List3; Command5_Click, named below, runs the
    // full one.
    proc("cnt", &PelornsWindow::cnt);
    proc("Command5_Click", &PelornsWindow::Command5_Click);
    proc("Command8_Click", &PelornsWindow::Command8_Click);
    proc("Command6_Click", &PelornsWindow::Command6_Click);
    // comp_score ends the game only when the txtTime box reads 0 or less; comp_score2 ends it
    // unconditionally.
    proc("comp_score", &PelornsWindow::comp_score);
    proc("comp_score2", &PelornsWindow::comp_score2);
    proc("Timer1_Timer", &PelornsWindow::Timer1_Timer);
    proc("Timer2_Timer", &PelornsWindow::Timer2_Timer);
    proc("WINN_Change", &PelornsWindow::WINN_Change);
    proc("trap_Click", &PelornsWindow::trap_Click);
    proc("trap2_Click", &PelornsWindow::trap2_Click);
    proc("trap_blue", &PelornsWindow::trap_blue);
    proc("trap_red", &PelornsWindow::trap_red);
    proc("Command3_Click", &PelornsWindow::Command3_Click);
    proc("revcol_Timer", &PelornsWindow::revcol_Timer);
}

}  // namespace pelorn
