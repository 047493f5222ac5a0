#include "board/computes.h"

#include <functional>

#include "forms/errors.h"
#include "forms/events.h"
#include "forms/numtext.h"
#include "game/program.h"
#include "ui/layouts.h"

namespace pelorn {

using forms::Event;
using forms::EventArgs;

ComputesWindow::ComputesWindow(Program& program) : Form(program, "computes", ui::computes_layout()), prog(program)
{
    on("Form", Event::Load, [this](EventArgs&) { Form_Load(); });
    on("Label3", Event::Change, [this](EventArgs&) { Label3_Change(); });
    on("sagot", Event::KeyDown, [this](EventArgs& e) { sagot_KeyDown(e.key_code, e.shift); });
    on("Command7", Event::Click, [this](EventArgs&) { Command7_Click(); });
    on("Timer1", Event::Timer, [this](EventArgs&) { Timer1_Timer(); });
    register_names();
}

void ComputesWindow::register_names()
{
    auto& r = prog.registry();
    r.procedure("computes.Form_Load", std::function<void()>([this] { Form_Load(); }));
    r.procedure("computes.Label3_Change", std::function<void()>([this] { Label3_Change(); }));
    r.procedure("computes.sagot_KeyDown", std::function<void(std::int16_t, std::int16_t)>(
                                              [this](std::int16_t key, std::int16_t shift) { sagot_KeyDown(key, shift); }));
    r.procedure("computes.Command7_Click", std::function<void()>([this] { Command7_Click(); }));
    r.procedure("computes.Timer1_Timer", std::function<void()>([this] { Timer1_Timer(); }));
}

void ComputesWindow::Form_Load() { control("sagot").set_locked(false); }

void ComputesWindow::Label3_Change()
{
    forms::Control& answer = control("sagot");
    // A division by a captured zero has no value to work out: the box answers for the person.
    if (control("Label3").caption() == "/0") {
        answer.set_text("UNDEFINED");
        answer.set_locked(true);
    } else {
        answer.set_locked(false);
        answer.set_text("");
    }
}

void ComputesWindow::sagot_KeyDown(std::int16_t KeyCode, std::int16_t)
{
    if (KeyCode == forms::vk::Return) Command7_Click();
}

void ComputesWindow::Command7_Click()
{
    using forms::resume_next;
    auto& board = prog.Pelorns;
    resume_next([&] { board.set_enabled(true); });
    // The expected value and the answer are both read by their leading number: " 1.3", "1.30".
    const bool wrong = forms::test_or_true([&] {
        return forms::leading_number(control("Label1").caption()) != forms::leading_number(control("sagot").text());
    });
    if (wrong) {
        resume_next([&] { control("sagot").set_text(""); });
        resume_next([&] { prog.msgbox("Incorrect Computation try again!!!"); });
        // A time-out or the game's end may have closed the dialog while the box was open.
        if (!visible()) return;
        resume_next([&] { control("sagot").set_locked(false); });
        resume_next([&] { control("sagot").set_focus(); });
        return;
    }
    for (int k = 0; k <= 3; ++k) resume_next([&] { board.cpukain(k).set_visible(false); });
    resume_next([&] { unload(); });
    resume_next([&] { board.ctl("Label12").set_caption(""); });
    // The main window is on screen already: asking it to show itself modally fails and changes nothing.
    resume_next([&] { board.show_modal(); });
}

void ComputesWindow::Timer1_Timer() {}

}  // namespace pelorn
