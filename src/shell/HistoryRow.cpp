#include "shell/HistoryRow.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "shell/TableKeys.h"

#include <QDateTime>

namespace shell {

void writeHistoryRow(kit::db::Transaction& tr, const QString& userCode, const QString& place, const QString& text)
{
    QVariantMap row{{QStringLiteral("d"), QDateTime::currentDateTime()},
                    {QStringLiteral("l"), place.left(600)},
                    {QStringLiteral("t"), text.left(2000)},
                    {QStringLiteral("u"), userCode}};
    // The number comes from the generator, in the insert itself: one
    // statement, kept prepared, as almost every save of the program writes
    // a line here. An older program that numbers by the largest plus one may
    // have written that number already, or still be writing it: the insert
    // is then refused (it undoes only itself, so the transaction goes on),
    // and the number is taken above every row there, as often as needed.
    try {
        kit::db::execute(tr,
                         QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                                        "values (gen_id(GEN_HISTORICO_ID, 1), :d, :l, :t, :u)"),
                         row, kit::db::Reuse::Keep);
        return;
    } catch (const kit::db::DbError& e) {
        if (!e.isKeyViolation())
            throw;
    }
    constexpr int kTries = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            row.insert(QStringLiteral("c"), takeKey(tr, kHistoricoKey));
            kit::db::execute(tr,
                             QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                                            "values (:c, :d, :l, :t, :u)"),
                             row);
            return;
        } catch (const kit::db::DbError& e) {
            if (!e.isKeyViolation() || attempt == kTries)
                throw;
        }
    }
}

}  // namespace shell
