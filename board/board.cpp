// The board's recorded geometry, which the board turn relies on.
#include "forms/errors.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::chipPos()
{
    using forms::resume_next;
    for (int i = 1; i <= 64; ++i) {
        resume_next([&] { SqTop[i] = static_cast<double>(imgA(i).top()); });
        resume_next([&] { SqLeft[i] = static_cast<double>(imgA(i).left()); });
        resume_next([&] { ChipTop[i] = static_cast<double>(Chip(i).top()); });
        resume_next([&] { ChipLeft[i] = static_cast<double>(Chip(i).left()); });
        resume_next([&] { SqTip[i] = imgA(i).tooltip(); });
    }
}

}  // namespace pelorn
