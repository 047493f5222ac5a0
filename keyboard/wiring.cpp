// Keyboard play's handlers on the main window, and their names for the scenario driver.
#include "game/program.h"

namespace pelorn {

void PelornsWindow::wire_keyboard() {}

}  // namespace pelorn
