// The lone-chip trap tests. A trapped lone chip ends the game on score; until a game can be
// ended on score, these tests report no trap.
#include "forms/value.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::trap_Click()
{
    if (forms::equals(GameScored, forms::Value(true))) GameScored = false;
}

void PelornsWindow::trap2_Click() {}

}  // namespace pelorn
