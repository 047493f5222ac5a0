// The computer player's handlers on the main window, and their names for the scenario driver.
#include <functional>

#include "game/program.h"

namespace pelorn {

void PelornsWindow::wire_computer()
{
    using forms::Event;
    using forms::EventArgs;
    on("Form", Event::MouseMove, [this](EventArgs&) { Form_MouseMove(); });
    on("Command4", Event::Click, [this](EventArgs&) { Command4_Click(); });
    on("Command9", Event::Click, [this](EventArgs&) { Command9_Click(); });

    auto& r = prog.registry();
    const auto proc = [&r, this](const char* name, void (PelornsWindow::*fn)()) {
        r.procedure(name, std::function<void()>([this, fn] { (this->*fn)(); }));
    };
    proc("list_blue_steps", &PelornsWindow::list_blue_steps);
    proc("Command4_Click", &PelornsWindow::Command4_Click);
    proc("Command9_Click", &PelornsWindow::Command9_Click);
    proc("Form_MouseMove", &PelornsWindow::Form_MouseMove);
}

}  // namespace pelorn
