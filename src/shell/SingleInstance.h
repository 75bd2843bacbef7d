// One copy of the program per seat. The first copy holds a lock file and
// listens on a local socket, both named Veltrums3 in the user's runtime
// folder; a second copy finds the lock taken, asks the first (through the
// socket) to bring its main window forward, and ends.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace shell {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = QStringLiteral("Veltrums3"), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy took the lock (also when the lock could not be
    // checked at all: then the program runs, as it always did).
    bool isFirst() const { return first_; }
    // Second copy: asks the running copy to bring its window forward. Returns
    // whether the request was delivered.
    bool askFirstToRaise(int timeoutMs = 2000);

    // First copy: what to do when another copy asks.
    std::function<void()> onRaiseRequested;

    // Where the lock file and the socket live.
    static QString folder();

private:
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    bool first_ = true;
};

}  // namespace shell
