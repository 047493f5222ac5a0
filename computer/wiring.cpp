// The computer player's handlers on the main window, and their names for the scenario driver.
#include <cstdint>
#include <functional>

#include "game/program.h"

namespace pelorn {

// Binds buttons and mouse moves to the window's handlers, then names handlers and fields in the
// program's registry for the scenario driver.
void PelornsWindow::wire_computer()
{
    using forms::Event;
    using forms::EventArgs;
    // Every button here takes a click with no arguments, so one lambda wraps on_event for all
    // seven.
    const auto click = [this](const char* control, Action action) { on_event(control, Event::Click, action); };
    // Command4 drives red's turn and Command9 blue's; Command10 and Command15 score candidates for
    // minmax and alphabeta; Command11 and Command12 play a waiting capture, blue's and red's;
    // Command13 plays the opening move.
    click("Command4", &PelornsWindow::Command4_Click);
    click("Command9", &PelornsWindow::Command9_Click);
    click("Command10", &PelornsWindow::Command10_Click);
    click("Command15", &PelornsWindow::Command15_Click);
    click("Command11", &PelornsWindow::Command11_Click);
    click("Command12", &PelornsWindow::Command12_Click);
    click("Command13", &PelornsWindow::Command13_Click);
    // The index is narrowed to 16 bits, the type the handlers take; Chip, imgA and List2 ignore
    // every argument and only try the waiting capture.
    on("Chip", Event::MouseMove, [this](EventArgs& e) {
        Chip_MouseMove(static_cast<std::int16_t>(e.index), e.button, e.shift, e.x, e.y);
    });
    on("imgA", Event::MouseMove, [this](EventArgs& e) {
        imgA_MouseMove(static_cast<std::int16_t>(e.index), e.button, e.shift, e.x, e.y);
    });
    on("List2", Event::MouseMove, [this](EventArgs& e) { List2_MouseMove(e.button, e.shift, e.x, e.y); });
    // Form's handler also sets gme and, on red's turn with RedChipPicked false, focuses Text6.
    on("Form", Event::MouseMove, [this](EventArgs& e) { Form_MouseMove(e.button, e.shift, e.x, e.y); });

    auto& r = prog.registry();
    // Only parameterless members go through proc; the mouse handlers below keep their arguments
    // and are registered with function types of their own.
    const auto proc = [this](const char* name, Action action) { name_procedure(name, action); };
    proc("Command4_Click", &PelornsWindow::Command4_Click);
    proc("Command9_Click", &PelornsWindow::Command9_Click);
    proc("list_blue_steps", &PelornsWindow::list_blue_steps);
    proc("blue_step", &PelornsWindow::blue_step);
    proc("red_step", &PelornsWindow::red_step);
    // btovi and rtovi are the crowned chips' random moves, blue's and red's.
    proc("btovi", &PelornsWindow::btovi);
    proc("rtovi", &PelornsWindow::rtovi);
    proc("Command10_Click", &PelornsWindow::Command10_Click);
    proc("Command15_Click", &PelornsWindow::Command15_Click);
    proc("getmaxx", &PelornsWindow::getmaxx);
    proc("alphabeta", &PelornsWindow::alphabeta);
    // Both play the path in Label12; only the Command11 and Command12 handlers then clear it.
    proc("redCOM", &PelornsWindow::redCOM);
    proc("blueCOM", &PelornsWindow::blueCOM);
    proc("Command11_Click", &PelornsWindow::Command11_Click);
    proc("Command12_Click", &PelornsWindow::Command12_Click);
    proc("Command13_Click", &PelornsWindow::Command13_Click);
    proc("SEL_CHIP", &PelornsWindow::SEL_CHIP);
    proc("blue_step_ahead", &PelornsWindow::blue_step_ahead);
    proc("movmove", &PelornsWindow::movmove);
    // TESTTAG sums the weights of OpName1 and OpName2 into OpTotal1, and of OpName3 and OpName4
    // into OpTotal2.
    proc("TESTTAG", &PelornsWindow::TESTTAG);
    proc("select_other", &PelornsWindow::select_other);
    using IndexedMouse = std::function<void(std::int16_t, std::int16_t, std::int16_t, double, double)>;
    using Mouse = std::function<void(std::int16_t, std::int16_t, double, double)>;
    r.procedure("Chip_MouseMove",
                IndexedMouse([this](std::int16_t index, std::int16_t button, std::int16_t shift, double x, double y) {
                    Chip_MouseMove(index, button, shift, x, y);
                }));
    r.procedure("imgA_MouseMove",
                IndexedMouse([this](std::int16_t index, std::int16_t button, std::int16_t shift, double x, double y) {
                    imgA_MouseMove(index, button, shift, x, y);
                }));
    r.procedure("List2_MouseMove", Mouse([this](std::int16_t button, std::int16_t shift, double x, double y) {
                    List2_MouseMove(button, shift, x, y);
                }));
    r.procedure("Form_MouseMove", Mouse([this](std::int16_t button, std::int16_t shift, double x, double y) {
                    Form_MouseMove(button, shift, x, y);
                }));
    // pick_opening_move belongs to Module1, not the window, so it is reached through prog.
    r.procedure("Module1.pick_opening_move", std::function<void()>([this] { prog.Module1.pick_opening_move(); }));

    r.variable("CandidateIndex", CandidateIndex);
    r.array("LookSquare1", LookSquare1);
    r.array("LookSquare2", LookSquare2);
    r.array("LookOp1", LookOp1);
    r.array("LookOp2", LookOp2);
    r.variable("OpName1", OpName1);
    r.variable("OpName2", OpName2);
    r.variable("OpName3", OpName3);
    r.variable("OpName4", OpName4);
    r.variable("OpTotal1", OpTotal1);
    r.variable("OpTotal2", OpTotal2);
    r.variable("Module1.OpeningFrom", prog.Module1.OpeningFrom);
    r.variable("Module1.OpeningTo", prog.Module1.OpeningTo);
    // OpeningDone reads forms::kTrue once an opening has been picked, and later picks then return
    // at once.
    r.flag("Module1.OpeningDone", prog.Module1.OpeningDone);
}

}  // namespace pelorn
