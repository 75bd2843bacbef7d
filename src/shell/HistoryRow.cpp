#include "shell/HistoryRow.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "shell/TableKeys.h"

#include <QDateTime>

namespace shell {

void writeHistoryRow(kit::db::Transaction& tr, const QString& userCode, const QString& place, const QString& text)
{
    // The number comes from the generator, above every row already there.
    // An older program that numbers by the largest plus one may still be
    // writing the same number: the insert is then refused (it undoes only
    // itself, so the transaction goes on) and the next number is taken.
    constexpr int kTries = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            const qint64 code = takeKey(tr, kHistoricoKey);
            kit::db::execute(tr,
                             QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                                            "values (:c, :d, :l, :t, :u)"),
                             {{QStringLiteral("c"), code},
                              {QStringLiteral("d"), QDateTime::currentDateTime()},
                              {QStringLiteral("l"), place.left(600)},
                              {QStringLiteral("t"), text.left(2000)},
                              {QStringLiteral("u"), userCode}});
            return;
        } catch (const kit::db::DbError& e) {
            if (!e.isKeyViolation() || attempt == kTries)
                throw;
        }
    }
}

}  // namespace shell
