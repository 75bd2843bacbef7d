#include "shell/routines/WebLookups.h"

#include "kit/ui/Prompts.h"
#include "shell/routines/BlockingGet.h"
#include "shell/routines/DocumentChecks.h"
#include "shell/routines/SeatSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace shell {

namespace {

constexpr int kDefaultTimeoutMs = 15000;

// A lookup that cannot go on, and why. A failed request or a reply that
// cannot be read is told after "Erro: " where the lookup tells it; a service
// with no address is told as it stands.
struct LookupError {
    QString message;
    bool request = true;
};

// The CEP service's answer for a number it does not know, to the byte.
const QByteArray kNotFound = QByteArrayLiteral("{\n  \"erro\": true\n}");

bool isNotFound(const QByteArray& body, const QJsonObject& object)
{
    if (body == kNotFound)
        return true;
    // The public service also writes it as a string, "erro": "true".
    const QJsonValue erro = object.value(QStringLiteral("erro"));
    return erro == QJsonValue(true) || erro == QJsonValue(QStringLiteral("true"));
}

QString setting(const QString& key)
{
    return seat::text(key).trimmed();
}

int timeoutMs()
{
    bool ok = false;
    const int ms = seat::value(seat::kWebTimeoutMs).toInt(&ok);
    return ok && ms > 0 ? ms : kDefaultTimeoutMs;
}

// base + path, whether or not the base ends with "/".
QUrl under(const QString& base, const QString& pathAndQuery)
{
    const QString slash = base.endsWith(u'/') ? QString() : QStringLiteral("/");
    return QUrl(base + slash + pathAndQuery);
}

// Any JSON value as text; null gives "".
QString text(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Codes sent as numbers ("codigo_municipio": 3550308) keep every digit.
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default: return {};
    }
}

QString field(const QJsonObject& o, const char* key)
{
    const QString k = QString::fromLatin1(key);
    if (!o.contains(k))
        throw LookupError{QStringLiteral("A resposta do serviço de consulta não traz o campo \"%1\".").arg(k)};
    return text(o.value(k));
}

// Asks and reads the JSON object; nullopt when the service does not know the
// number (or answered with no content).
std::optional<QJsonObject> ask(const QString& base, const QString& pathAndQuery)
{
    const HttpAnswer answer = blockingGet(under(base, pathAndQuery), timeoutMs());
    if (!answer.ok)
        throw LookupError{answer.error};
    if (answer.status != 200)
        return std::nullopt;
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        throw LookupError{QStringLiteral("Resposta inválida do serviço de consulta.")};
    const QJsonObject object = doc.object();
    if (isNotFound(answer.body, object))
        return std::nullopt;
    return object;
}

QString encodedDigits(const QString& number)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(soNumeros(number)));
}

// One lookup: the service's address from the seat's settings (none: nothing
// is asked), then the number asked and the answer's fields read by `read`.
// Throws LookupError.
template <class Read>
LookupOutcome lookup(const QString& urlKey, const QString& unconfigured, const QString& pathAndQuery, Read read)
{
    const QString base = setting(urlKey);
    if (base.isEmpty())
        throw LookupError{unconfigured, false};
    const auto o = ask(base, pathAndQuery);
    if (!o)
        return LookupOutcome::NotFound;
    read(*o);
    return LookupOutcome::Found;
}

}  // namespace

LookupOutcome consultaCEP(const QString& cep, TResultCEP& r)
{
    try {
        return lookup(seat::kCepUrl, QStringLiteral("Serviço de consulta de CEP não configurado."),
                      QStringLiteral("ws/") + encodedDigits(cep) + QStringLiteral("/json"), [&](const QJsonObject& o) {
                          r.Cep = field(o, "cep");
                          r.Logradouro = field(o, "logradouro");
                          r.Complemento = field(o, "complemento");
                          r.Bairro = field(o, "bairro");
                          r.Localidade = field(o, "localidade");
                          r.UF = field(o, "uf");
                          r.IBGE = field(o, "ibge");
                      });
    } catch (const LookupError& e) {
        // The CEP button that asked tells it, and its action ends there.
        throw std::runtime_error(e.message.toStdString());
    }
}

LookupOutcome consultaCNPJ(const QString& cnpj, TResultCNPJ& r)
{
    try {
        return lookup(seat::kCnpjUrl, QStringLiteral("Serviço de consulta de CNPJ não configurado."),
                      QStringLiteral("pesquisaCNPJ.php?cnpj=") + encodedDigits(cnpj), [&](const QJsonObject& o) {
                          r.RazaoSocial = field(o, "razao_social");
                          r.NomeFantasia = field(o, "nome_fantasia");
                          r.Email = field(o, "email");
                          r.Telefone1 = field(o, "ddd_telefone_1");
                          r.Telefone2 = field(o, "ddd_telefone_2");
                          r.Cep = field(o, "cep");
                          r.Logradouro = field(o, "descricao_tipo_de_logradouro") + u' ' + field(o, "logradouro");
                          r.Numero = field(o, "numero");
                          r.Complemento = field(o, "complemento");
                          r.Bairro = field(o, "bairro");
                          r.Municipio = field(o, "municipio");
                          r.UF = field(o, "uf");
                          r.CodigoMunicipio = field(o, "codigo_municipio");
                      });
    } catch (const LookupError& e) {
        kit::ui::prompts().warning(e.request ? QStringLiteral("Erro: ") + e.message : e.message);
        return LookupOutcome::Failed;
    }
}

}  // namespace shell
