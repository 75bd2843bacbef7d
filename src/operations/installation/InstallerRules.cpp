#include "operations/installation/InstallerRules.h"

#include "registers/DocumentChecks.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QRegularExpression>

namespace operations::installation {

QString reformatCpf(const QString& typed)
{
    static const QRegularExpression bare(QStringLiteral("^\\d{11}$"));
    const QString t = typed.trimmed();
    if (!bare.match(t).hasMatch())
        return typed;
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3) + QLatin1Char('.') + t.mid(6, 3) + QLatin1Char('-') +
           t.mid(9, 2);
}

CpfVerdict checkInstallerCpf(const QString& text)
{
    // A box left as its mask (it begins with a blank) is not checked.
    if (text.isEmpty() || text.front().isSpace())
        return CpfVerdict::Skip;
    QString digits = text;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    digits = digits.trimmed();
    if (digits.isEmpty())
        return CpfVerdict::Silent;
    if (digits.size() <= 10)
        return CpfVerdict::Invalid;
    return registers::checkMaskedCpf(text) == registers::DocCheck::Valid ? CpfVerdict::Valid : CpfVerdict::Invalid;
}

int takeInstallerCode(kit::db::Transaction& tr)
{
    tr.start();
    // The code is held by a row of this transaction: another seat taking the
    // same one waits for it and, once it is committed, takes the next.
    for (int attempt = 1;; ++attempt) {
        const int code =
            static_cast<int>(kit::db::maxPlusOne(tr, QStringLiteral("TERCERIZADO"), QStringLiteral("CODIGO")));
        try {
            kit::db::execute(tr, QStringLiteral("insert into TERCERIZADO (CODIGO) values (:c)"),
                             {{QStringLiteral("c"), code}});
            kit::db::execute(tr, QStringLiteral("delete from TERCERIZADO where CODIGO = :c"),
                             {{QStringLiteral("c"), code}});
            return code;
        } catch (const kit::db::DbError& e) {
            if (!(e.isKeyViolation() || e.isLockConflict()) || attempt >= 10)
                throw;
        }
    }
}

QString installerSavedAction(const QString& cadastroModo, const QString& date, const QString& code, const QString& name)
{
    if (cadastroModo == QLatin1String("1"))
        return QStringLiteral(" - INCLUSÃO NO CADASTRO DE TERCEIROS (COLOCADORES)  - DATA = ") + date +
               QStringLiteral(" - INCLUSÃO DO COLOCADOR = ") + code + QLatin1Char('-') + name + QLatin1Char('.');
    return QStringLiteral(" - ALTERAÇÃO NO CADASTRO DE TERCEIROS (COLOCADORES)  - DATA = ") + date +
           QStringLiteral(" - ALTERAÇÃO DO COLOCADOR = ") + code + QLatin1Char('-') + name + QLatin1Char('.');
}

QString installerDeletedAction(const QString& date, const QString& code, const QString& uf)
{
    return QStringLiteral(" - EXCLUSÃO NO CADASTRO DE TERCEIROS (COLOCADORES)  - DATA = ") + date +
           QStringLiteral(" - COLOCADOR EXCLUIDO = ") + code + QLatin1Char('-') + uf + QLatin1Char('.');
}

}  // namespace operations::installation
