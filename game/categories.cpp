// The seven categories of chip numbers.
#include "game/frmlevel.h"
#include "game/program.h"

namespace pelorn {

void LevelWindow::PWN_Click() {}
void LevelWindow::PCN_Click() {}
void LevelWindow::PPF_Click() {}
void LevelWindow::PSF_Click() {}
void LevelWindow::PI_Click() {}
void LevelWindow::PSN_Click() {}
void LevelWindow::EP_Click() {}

}  // namespace pelorn
