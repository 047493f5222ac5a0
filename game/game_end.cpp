// The end of a game.
#include "game/program.h"

namespace pelorn {

void PelornsWindow::comp_score() {}

}  // namespace pelorn
