// The socket control's transport on Qt's TCP classes.
#pragma once

#include <memory>
#include <string>

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "forms/runtime.h"

namespace pelorn::qt {

// Listens without taking any caller, or connects to one peer; sends bytes as they are; never reads
// what comes in.
// Its Qt objects belong to `owner`, so that a socket still closing when this goes finishes
// (or dies) with the owner.
class QtSocket : public forms::SocketBackend {
public:
    explicit QtSocket(QObject& owner);
    ~QtSocket() override;
    QtSocket(const QtSocket&) = delete;
    QtSocket& operator=(const QtSocket&) = delete;

    void listen(int port) override;
    void connect(const std::string& host, int port) override;
    void send(const std::string& bytes) override;
    void close() override;
    std::string local_ip() const override;
    std::string local_host_name() const override;

    // The port actually listened on (useful with port 0), or 0.
    int listening_port() const;
    bool connected() const;

private:
    void refuse_pending();
    void drop_peer();

    QObject& owner_;
    QObject receiver_;      // the context of our connections: they go when we go
    QPointer<QTcpServer> server_;
    QPointer<QTcpSocket> peer_;
};

}  // namespace pelorn::qt
