#include "app/qt_socket.h"

#include <QHostInfo>
#include <QNetworkInterface>

#include "forms/errors.h"

namespace pelorn::qt {
namespace {
// What is received is never read; past this much Qt stops taking it from the system.
constexpr qint64 kReadBufferCap = 64 * 1024;
constexpr int kAddressInUse = 10048;
}  // namespace

QtSocket::QtSocket(QObject& owner) : owner_(owner) {}

QtSocket::~QtSocket() { close(); }

void QtSocket::listen(int port)
{
    close();
    server_ = new QTcpServer(&owner_);
    server_->setMaxPendingConnections(1);
    QObject::connect(server_, &QTcpServer::newConnection, &receiver_, [this] { refuse_pending(); });
    if (!server_->listen(QHostAddress::Any, static_cast<quint16>(port))) {
        server_->deleteLater();
        server_ = nullptr;
        throw forms::RuntimeError(kAddressInUse, "Address in use");
    }
}

void QtSocket::refuse_pending()
{
    // The game never answers a caller: each one is dropped as soon as the system hands it over.
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* incoming = server_->nextPendingConnection();
        incoming->abort();
        delete incoming;
    }
}

void QtSocket::connect(const std::string& host, int port)
{
    close();
    peer_ = new QTcpSocket(&owner_);
    peer_->setReadBufferSize(kReadBufferCap);
    peer_->connectToHost(QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size())),
                         static_cast<quint16>(port));
}

bool QtSocket::connected() const { return peer_ && peer_->state() == QAbstractSocket::ConnectedState; }

int QtSocket::listening_port() const { return server_ && server_->isListening() ? server_->serverPort() : 0; }

void QtSocket::send(const std::string& bytes)
{
    if (!connected()) forms::raise(forms::kSocketWrongState);
    peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void QtSocket::drop_peer()
{
    QTcpSocket* peer = peer_;
    peer_ = nullptr;
    if (!peer) return;
    // Whatever was sent still goes out; the socket goes once the peer has it.
    QObject::connect(peer, &QAbstractSocket::disconnected, peer, &QObject::deleteLater);
    peer->disconnectFromHost();
    if (peer->state() == QAbstractSocket::UnconnectedState) peer->deleteLater();
}

void QtSocket::close()
{
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
    drop_peer();
}

std::string QtSocket::local_ip() const
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString().toStdString();
    return "127.0.0.1";
}

std::string QtSocket::local_host_name() const { return QHostInfo::localHostName().toStdString(); }

}  // namespace pelorn::qt
