// The TCP link of the game modes "Server" and "Client": a listener or a caller on one port.
#pragma once

namespace pelorn {

class Program;

class NetworkModule {
public:
    explicit NetworkModule(Program& program) : prog_(program) {}

    void start_server();
    void start_client();

    // The game's port; tests of the link on a real socket choose their own.
    int Port = 600;

private:
    Program& prog_;
};

}  // namespace pelorn
