// Whether a payment form (TABDESH) may still be deleted: the rows that keep
// its code would otherwise name a form that no longer exists (an order's
// instalments and the collection list show its name, the cash flow reads
// its marks by code).
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::payforms {

inline const QString kFormaComMovimento =
    QStringLiteral("Esta Forma de Pagamento Possui Movimento, Não Pode Ser Excluida");

// Receivables (an order's instalments among them; FPGTO holds the code as
// text), client advances (likewise) and payables (COD_FPGTO) that name the
// form `codigo`.
bool payFormInUse(kit::db::Transaction& tr, int codigo);

}  // namespace finance::payforms
