#include "shell/HistoryRow.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"

#include <QDateTime>

namespace shell {

void writeHistoryRow(kit::db::Transaction& tr, const QString& userCode, const QString& place, const QString& text)
{
    // The number is the largest plus one, as the browser shows it; when
    // another seat took the same number at the same moment, take the next.
    // A refused insert undoes only itself, so the transaction goes on.
    constexpr int kTries = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            const auto code = kit::db::maxPlusOne(tr, QStringLiteral("HISTORICO"), QStringLiteral("HISCODIGO"));
            kit::db::execute(tr,
                             QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                                            "values (:c, :d, :l, :t, :u)"),
                             {{QStringLiteral("c"), qint64(code)},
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
