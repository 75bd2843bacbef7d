// A web service on 127.0.0.1 for the look-up tests: it answers every request
// with the reply it was given (or keeps silent), and notes the request
// targets ("/ws/01001000/json") it received. It runs on the test's thread:
// the look-up's own wait serves it.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class FakeWebService : public QObject {
public:
    FakeWebService();

    // The next requests get this status and body (JSON).
    void answer(int status, const QByteArray& body);
    // The next requests are read and never answered.
    void keepSilent();

    QString baseUrl() const;
    const QStringList& targets() const { return targets_; }

    // An address where nothing listens.
    static QString deadUrl();

private:
    void serve(QTcpSocket* socket, const QByteArray& head);

    QTcpServer server_;
    bool silent_ = false;
    int status_ = 200;
    QByteArray body_;
    QStringList targets_;
};
