// The board turned by half a turn: squares keep their numbers and chips, only places move.
#include "forms/errors.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::Command3_Click()
{
    using forms::resume_next;
    for (int i = 1; i <= 64; ++i) {
        const int j = 65 - i;
        resume_next([&] { imgA(j).set_top(SqTop[i].to_int32()); });
        resume_next([&] { imgA(j).set_left(SqLeft[i].to_int32()); });
        resume_next([&] { imgA(j).set_tooltip(SqTip[i].to_text()); });
        resume_next([&] { Chip(j).set_top(ChipTop[i].to_int32()); });
        resume_next([&] { Chip(j).set_left(ChipLeft[i].to_int32()); });
    }
    resume_next([&] { chipPos(); });
    resume_next([&] { ctl("revcol").set_enabled(false); });
    resume_next([&] { read_orientation(); });
}

void PelornsWindow::read_orientation() { kuly = forms::flag(Chip(2).top() > 500); }

void PelornsWindow::revcol_Timer()
{
    Command3_Click();
    ctl("revcol").set_enabled(false);
}

}  // namespace pelorn
