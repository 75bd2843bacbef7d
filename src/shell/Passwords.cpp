#include "shell/Passwords.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"

#include <sodium.h>
#include <stdexcept>

namespace shell {

namespace {

void initSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium não pôde ser iniciada");
}

}  // namespace

QString normalisePassword(const QString& typed)
{
    return kit::text::upperAnsi(typed);
}

QString hashPassword(const QString& password)
{
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Memória insuficiente para proteger a senha.");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    if (hash.trimmed().isEmpty())
        return false;
    initSodium();
    const QByteArray h = hash.trimmed().toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

std::optional<QString> findUserByPassword(kit::db::Transaction& tr, const QString& typed)
{
    const QString password = normalisePassword(typed);
    kit::db::Query q(tr, QStringLiteral("select CODIGO, SENHA_HASH from USUARIOS order by CODIGO"));
    for (q.open(); !q.eof(); q.next())
        if (verifyPassword(q.field(QStringLiteral("SENHA_HASH")).asString(), password))
            return q.field(QStringLiteral("CODIGO")).asString();
    return std::nullopt;
}

bool passwordTaken(kit::db::Transaction& tr, const QString& typed, const QString& exceptCode)
{
    const QString password = normalisePassword(typed);
    kit::db::Query q(tr, QStringLiteral("select CODIGO, SENHA_HASH from USUARIOS"));
    for (q.open(); !q.eof(); q.next()) {
        if (!exceptCode.isEmpty() && q.field(QStringLiteral("CODIGO")).asString() == exceptCode)
            continue;
        if (verifyPassword(q.field(QStringLiteral("SENHA_HASH")).asString(), password))
            return true;
    }
    return false;
}

int hashClearPasswords(kit::db::Transaction& tr)
{
    QVector<QPair<QString, QString>> clear;  // code, stored password
    {
        kit::db::Query q(tr,
                         QStringLiteral("select CODIGO, SENHA from USUARIOS where SENHA is not null and SENHA <> ''"));
        for (q.open(); !q.eof(); q.next())
            clear.append({q.field(QStringLiteral("CODIGO")).asString(), q.field(QStringLiteral("SENHA")).asString()});
    }
    for (const auto& [code, password] : clear)
        kit::db::execute(tr, QStringLiteral("update USUARIOS set SENHA_HASH = :h, SENHA = null where CODIGO = :c"),
                         {{QStringLiteral("h"), hashPassword(password)}, {QStringLiteral("c"), code}});
    tr.commit();
    return int(clear.size());
}

}  // namespace shell
