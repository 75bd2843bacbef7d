/*
 * Listens on a loopback port and answers HTTP requests with the one status and body currently set.
 * Each connection gathers its bytes until the headers are complete, then serve() notes the target
 * and replies or stays silent. All of it runs on Qt signals, so the test's thread must be running
 * an event loop or waiting on a socket.
 */
#include "support/FakeWebService.h"

#include <QTcpSocket>
#include <memory>

FakeWebService::FakeWebService()
{
    // No port is given, so the system picks a free one, which baseUrl() reads back.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            // One buffer per connection, since a request may arrive in pieces.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
                *received += socket->readAll();
                if (received->contains("\r\n\r\n"))  // the headers are in
                    serve(socket, *received);
            });
        }
    });
}

void FakeWebService::answer(int status, const QByteArray& body)
{
    silent_ = false;
    status_ = status;
    body_ = body;
}

void FakeWebService::keepSilent()
{
    silent_ = true;
}

QString FakeWebService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

QString FakeWebService::deadUrl()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // The port was free a moment ago and is closed again, so connecting is refused.
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void FakeWebService::serve(QTcpSocket* socket, const QByteArray& head)
{
    // "GET /ws/01001000/json HTTP/1.1"
    targets_ << QString::fromLatin1(head.left(head.indexOf("\r\n")).split(' ').value(1));
    if (silent_)
        return;
    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status_) +
                             " X\r\n"
                             "Content-Type: application/json; charset=utf-8\r\n"
                             "Content-Length: " +
                             QByteArray::number(body_.size()) +
                             "\r\n"
                             "Connection: close\r\n\r\n" +
                             body_;
    socket->write(reply);
    socket->disconnectFromHost();
}
