// The computer's drivers, for red and for blue. A driver called for a colour that is not the
// computer's, or not to move, leaves the game unchanged; until the computer plays, every call does.
#include "game/program.h"

namespace pelorn {

void PelornsWindow::Command4_Click() {}

void PelornsWindow::Command9_Click() {}

}  // namespace pelorn
