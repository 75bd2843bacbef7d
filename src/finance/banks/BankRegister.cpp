/*
 * Keeps the bank register's checks and wording apart from the form, which shows the messages
 * itself.
 */
#include "finance/banks/BankRegister.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::banks {

Missing saveRefusal(const QString& code, const QString& name)
{
    // The name is tested first, so with both missing the name is reported.
    if (name.trimmed().isEmpty())
        return Missing::Nome;
    // " 01 " trims to two characters and is refused; "001" passes.
    if (code.trimmed().size() <= 2)
        return Missing::Codigo;
    return Missing::None;
}

QString missingText(const QString& caption)
{
    return QStringLiteral("Campo ") + caption + QStringLiteral(", deve ser preenchido obrigatoriamente...");
}

bool hasCheques(kit::db::Transaction& tr, const QString& code)
{
    // One row settles it; a null result means no cheque.
    return !kit::db::scalar(tr, QStringLiteral("select first 1 BANCO from CHEQUES where BANCO = :b"),
                            {{QStringLiteral("b"), code}})
                .isNull();
}

QString deletionHistory(const QString& code, const QString& name)
{
    return QStringLiteral("Exclusão no Cadastro de Bancos - Banco Excluído: ") + code + u'-' + name + u'.';
}

}  // namespace finance::banks
