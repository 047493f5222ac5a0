#include "game/frmlevel.h"

#include "game/program.h"
#include "ui/layouts.h"

namespace pelorn {

LevelWindow::LevelWindow(Program& program) : Form(program, "frmLevel", ui::frmlevel_layout()), prog(program)
{
    register_names();
}

void LevelWindow::register_names()
{
    auto& r = prog.registry();
    r.variable("frmLevel.Level", Level);
    r.variable("frmLevel.Clientlevel", Clientlevel);
    r.variable("frmLevel.HostIP", HostIP);
    r.variable("frmLevel.LevelIndex", LevelIndex);
    r.procedure("frmLevel.PWN_Click", std::function<void()>([this] { PWN_Click(); }));
    r.procedure("frmLevel.PCN_Click", std::function<void()>([this] { PCN_Click(); }));
    r.procedure("frmLevel.PPF_Click", std::function<void()>([this] { PPF_Click(); }));
    r.procedure("frmLevel.PSF_Click", std::function<void()>([this] { PSF_Click(); }));
    r.procedure("frmLevel.PI_Click", std::function<void()>([this] { PI_Click(); }));
    r.procedure("frmLevel.PSN_Click", std::function<void()>([this] { PSN_Click(); }));
    r.procedure("frmLevel.EP_Click", std::function<void()>([this] { EP_Click(); }));
}

}  // namespace pelorn
