// One HTTP GET that the caller waits for, as the look-ups by CEP and CNPJ
// need: the form asks, the answer fills its fields, and the user goes on.
// While it waits the window keeps painting but takes no clicks or keys, and
// the wait ends at the time limit whatever the service does.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace shell {

struct HttpAnswer {
    bool ok = false;  // a reply arrived with a status below 400
    int status = 0;   // HTTP status, 0 when none arrived
    QByteArray body;
    QString error;  // when !ok: what went wrong, in Portuguese, for the user
};

HttpAnswer blockingGet(const QUrl& url, int timeoutMs);

}  // namespace shell
