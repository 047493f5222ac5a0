// The TCP link: the main window's socket as a listener or a caller. No command of the windows
// selects the modes that use it.
#include "game/network.h"
#include "game/program.h"

namespace pelorn {

void NetworkModule::start_server()
{
    PelornsWindow& main = prog_.Pelorns;
    forms::Control& net = main.ctl("NET");
    main.ctl("Label8").set_caption("Server  : " + net.socket().local_ip());
    main.ctl("cmdSend").set_enabled(false);
    main.GameOver = true;
    net.local_port = Port;
    net.socket().listen(net.local_port);
}

void NetworkModule::start_client()
{
    PelornsWindow& main = prog_.Pelorns;
    forms::Control& net = main.ctl("NET");
    main.GameOver = true;
    net.remote_host = prog_.frmLevel.HostIP;
    if (prog_.frmLevel.HostIP.empty()) net.remote_host = "localhost";
    net.remote_port = Port;
    net.socket().connect(net.remote_host, net.remote_port);
}

}  // namespace pelorn
