// The computer's turn drivers.
#include "game/program.h"

namespace pelorn {

// Until the computer player plays, its drivers leave the game as it is.
void PelornsWindow::Command4_Click() {}
void PelornsWindow::Command9_Click() {}

}  // namespace pelorn
