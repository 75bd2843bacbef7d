/*
 * Sends one GET and runs a local event loop until the reply finishes or the time limit aborts it,
 * then turns the outcome into an HttpAnswer. Both ways out pass through the reply's finished
 * signal. Timers and queued slots of the program still run during the wait, so a caller must bear
 * being re-entered by them.
 */
#include "shell/routines/BlockingGet.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace shell {

namespace {

// Asked after the time-out and the HTTP status have been ruled out; a code without its own text is
// shown by Qt's number.
QString transportError(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Conexão recusada pelo serviço de consulta.");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Servidor do serviço de consulta não encontrado.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("O serviço de consulta encerrou a conexão sem responder.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Falha na conexão segura com o serviço de consulta (certificado não aceito).");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: return QStringLiteral("Sem acesso à rede.");
    case QNetworkReply::ProtocolUnknownError: return QStringLiteral("Endereço do serviço de consulta inválido.");
    default: return QStringLiteral("Falha na comunicação com o serviço de consulta (código %1).").arg(int(code));
    }
}

}  // namespace

HttpAnswer blockingGet(const QUrl& url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("Accept-Charset", "UTF-8");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("marmoraria/%1").arg(QCoreApplication::applicationVersion()));

    // The manager is the reply's parent and would delete it too. Declared after the manager, the
    // reply is destroyed first, and so once.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    // A finished reply does not signal again, so the loop below is entered only while the reply is
    // pending; otherwise nothing would end it.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();  // finishes the reply, which ends the loop
    });
    limit.start(timeoutMs);
    // The form waits for the answer as it always did; user input is held
    // back so nothing else starts while it waits.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    limit.stop();

    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // abort() closes the reply, and a closed one cannot be read.
    if (reply->isOpen())
        answer.body = reply->readAll();
    // The order matters: abort() leaves OperationCanceledError and an HTTP 404 sets a Qt error
    // too, so testing reply->error() first would hide both under the generic text.
    if (timedOut) {
        answer.error = QStringLiteral("Tempo de espera esgotado: o serviço de consulta não respondeu.");
    } else if (answer.status >= 400) {
        answer.error = QStringLiteral("O serviço de consulta respondeu com o código HTTP %1.").arg(answer.status);
    } else if (reply->error() != QNetworkReply::NoError) {
        answer.error = transportError(reply->error());
    } else {
        answer.ok = true;
    }
    return answer;
}

}  // namespace shell
