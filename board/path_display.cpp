// The pending capture path: markers on the board, the jump line, the hint's colours.
#include "game/program.h"

namespace pelorn {

void PelornsWindow::Label12_Change() {}
void PelornsWindow::Label11_Change() {}
void PelornsWindow::Command1_Click() {}
void PelornsWindow::Timer8_Timer() {}
void PelornsWindow::Timer9_Timer() {}

}  // namespace pelorn
