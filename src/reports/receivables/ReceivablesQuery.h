// The statements of the receivables report: the instalments of the normal
// print and of the salesperson report, built from fixed clauses with every
// value bound.
#pragma once

#include "reports/receivables/ReceivablesOptions.h"

#include <QString>
#include <QVariantMap>

namespace reports::receivables {

struct BoundStatement {
    QString sql;
    QVariantMap params;
};

// The instalments the normal print lists.
BoundStatement reportStatement(const ReceivablesOptions& o);
// The instalments of the salesperson's orders (TIPO "2", VENDEDOR exactly
// the salesperson's name).
BoundStatement sellerStatement(const ReceivablesOptions& o);

}  // namespace reports::receivables
