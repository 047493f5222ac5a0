// TEMPORARY stand-ins until the board's handlers arrive.
#include "game/program.h"

namespace pelorn {
void PelornsWindow::Chip_Click(std::int16_t) {}
}  // namespace pelorn
