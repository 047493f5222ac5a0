// The TCP link of the modes "Server" and "Client".
#include "game/program.h"

namespace pelorn {

void PelornsWindow::start_server() {}
void PelornsWindow::start_client() {}

}  // namespace pelorn
