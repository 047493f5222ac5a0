// The mouse moving over the window: it arms the close confirmation.
#include "game/program.h"

namespace pelorn {

void PelornsWindow::Form_MouseMove() { gme = true; }

}  // namespace pelorn
