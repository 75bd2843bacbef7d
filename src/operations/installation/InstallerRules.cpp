#include "operations/installation/InstallerRules.h"

#include "registers/people/DocumentChecks.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace operations::installation {

QString reformatCpf(const QString& typed)
{
    // A box left empty (or as its mask, beginning with a blank) stays.
    if (typed.trimmed().isEmpty() || typed.front().isSpace())
        return typed;
    using kit::text::copy;
    auto at = [&](int pos) { return pos <= typed.size() ? typed.at(pos - 1) : QChar(); };
    QString out = typed;
    // Typed without the mask's literals: the points and the dash put where
    // they belong, the check digits after the dash when one was typed.
    if (at(4) != QLatin1Char('.')) {
        const int digits = at(10) == QLatin1Char('-') ? 11 : 10;
        out = copy(typed, 1, 3) + QLatin1Char('.') + copy(typed, 4, 3) + QLatin1Char('.') + copy(typed, 7, 3) +
              QLatin1Char('-') + copy(typed, digits, 2);
    }
    if (out.startsWith(QStringLiteral("..")))
        out.clear();
    return out;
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
