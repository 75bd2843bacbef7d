#include "finance/accounts/AccountUse.h"

#include "kit/db/Query.h"

namespace finance::accounts {

bool accountHasPostings(kit::db::Transaction& tr, const QString& conta)
{
    // The tables are fixed names of ours; the code is bound.
    static const char* const tables[] = {"CAIXA", "LANCRE", "LANDEB", "PRED", "CONTASP", "CONTASR", "CONTASA"};
    for (const char* table : tables) {
        const QVariant found =
            kit::db::scalar(tr, QStringLiteral("select first 1 1 from %1 where CONTA = :c").arg(QLatin1String(table)),
                            {{QStringLiteral("c"), conta}});
        if (found.isValid() && !found.isNull())
            return true;
    }
    return false;
}

}  // namespace finance::accounts
