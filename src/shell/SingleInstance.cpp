#include "shell/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace shell {

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
}

QString SingleInstance::folder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent)
{
    const QDir dir(folder());
    socketPath_ = dir.filePath(name);
    lock_ = std::make_unique<QLockFile>(dir.filePath(name + QStringLiteral(".lock")));
    // a copy that died leaves its lock behind: QLockFile sees its process is
    // gone and takes the lock over; no time limit on a living copy's lock
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        // LockFailedError: another copy holds it. Any other error (no folder,
        // no permission) means the lock could not be checked: run anyway.
        first_ = lock_->error() != QLockFile::LockFailedError;
        return;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath_);  // left by a copy that died
    if (!server_->listen(socketPath_))
        return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains(kRaise.trimmed()) && onRaiseRequested)
                    onRaiseRequested();
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
    if (lock_ && lock_->isLocked())
        lock_->unlock();
}

bool SingleInstance::askFirstToRaise(int timeoutMs)
{
    QLocalSocket s;
    s.connectToServer(socketPath_);
    if (!s.waitForConnected(timeoutMs))
        return false;
    s.write(kRaise);
    const bool sent = s.waitForBytesWritten(timeoutMs);
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState)
        s.waitForDisconnected(timeoutMs);
    return sent;
}

}  // namespace shell
