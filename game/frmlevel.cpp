/*
 * Builds the setup dialog from its layout, binds its event handlers, and publishes its six fields
 * and its handlers to the program's registry under names prefixed "frmLevel.".
 */
#include "game/frmlevel.h"

#include "game/program.h"
#include "ui/layouts.h"

namespace pelorn {

// prog is set in the initializer list, before the body runs register_names, which reads
// prog.registry().
LevelWindow::LevelWindow(Program& program) : Form(program, "frmLevel", ui::frmlevel_layout()), prog(program)
{
    wire_handlers();
    register_names();
}

void LevelWindow::register_names()
{
    auto& r = prog.registry();
    // The "frmLevel." prefix keeps these names apart from the main window's own, which also has
    // Command3_Click, Timer4_Timer and Timer5_Timer.
    r.variable("frmLevel.Level", Level);
    r.variable("frmLevel.Clientlevel", Clientlevel);
    r.variable("frmLevel.HostIP", HostIP);
    r.variable("frmLevel.LevelIndex", LevelIndex);
    r.variable("frmLevel.RandomColour", RandomColour);
    r.variable("frmLevel.ClientTime", ClientTime);
    // Parameterless handlers share this helper, which wraps each lambda as std::function<void()>.
    auto proc = [&r](const char* name, std::function<void()> fn) { r.procedure(name, std::move(fn)); };
    proc("frmLevel.Form_Load", [this] { Form_Load(); });
    // Handlers that take arguments need their exact signature spelled out: optLevel_Click gets the
    // option index as int16, and helpp_KeyDown gets key code and shift.
    r.procedure("frmLevel.optLevel_Click", std::function<void(std::int16_t)>([this](std::int16_t i) { optLevel_Click(i); }));
    proc("frmLevel.Command3_Click", [this] { Command3_Click(); });
    proc("frmLevel.Timer4_Timer", [this] { Timer4_Timer(); });
    proc("frmLevel.Timer5_Timer", [this] { Timer5_Timer(); });
    proc("frmLevel.Timer6_Timer", [this] { Timer6_Timer(); });
    proc("frmLevel.cmdOk_Click", [this] { cmdOk_Click(); });
    proc("frmLevel.cmdCancel_Click", [this] { cmdCancel_Click(); });
    proc("frmLevel.helpp_Click", [this] { helpp_Click(); });
    r.procedure("frmLevel.helpp_KeyDown", std::function<void(std::int16_t, std::int16_t)>(
                                              [this](std::int16_t k, std::int16_t s) { helpp_KeyDown(k, s); }));
    proc("frmLevel.Command2_Click", [this] { Command2_Click(); });
    proc("frmLevel.red_Click", [this] { red_Click(); });
    proc("frmLevel.blue_Click", [this] { blue_Click(); });
    proc("frmLevel.Command1_Click", [this] { Command1_Click(); });
    proc("frmLevel.Timer1_Timer", [this] { Timer1_Timer(); });
    proc("frmLevel.Timer2_Timer", [this] { Timer2_Timer(); });
    proc("frmLevel.Timer3_Timer", [this] { Timer3_Timer(); });
    proc("frmLevel.chkSetTime_Click", [this] { chkSetTime_Click(); });
    // The seven category handlers take the same plain signature as proc but are registered
    // directly.
    r.procedure("frmLevel.PWN_Click", std::function<void()>([this] { PWN_Click(); }));
    r.procedure("frmLevel.PCN_Click", std::function<void()>([this] { PCN_Click(); }));
    r.procedure("frmLevel.PPF_Click", std::function<void()>([this] { PPF_Click(); }));
    r.procedure("frmLevel.PSF_Click", std::function<void()>([this] { PSF_Click(); }));
    r.procedure("frmLevel.PI_Click", std::function<void()>([this] { PI_Click(); }));
    r.procedure("frmLevel.PSN_Click", std::function<void()>([this] { PSN_Click(); }));
    r.procedure("frmLevel.EP_Click", std::function<void()>([this] { EP_Click(); }));
}

}  // namespace pelorn
