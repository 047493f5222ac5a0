// The end of a game on score.
#include "game/program.h"

namespace pelorn {

// Ends the game only once the game clock has run out. No game clock runs yet, so a side found
// without chips leaves the game as it is.
void PelornsWindow::comp_score() {}

}  // namespace pelorn
