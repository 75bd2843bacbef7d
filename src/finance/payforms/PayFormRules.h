// The payment forms' register rules. A form may not be deleted while rows
// keep its code: they would name a form that no longer exists (an order's
// instalments and the collection list show its name, the cash flow reads
// its marks by code). Its name is its key to the sales form and the order's
// cheques, which look it up by DESCRI: two forms of one name would give an
// order the first one's code and marks whichever was chosen.
#pragma once

#include <QString>
#include <optional>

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

inline const QString kFormaRepetida = QStringLiteral("Já existe uma Forma de Pagamento com esta descrição");

// Another form (not `codigo`; none for a new one) already has `descri`.
bool payFormNameTaken(kit::db::Transaction& tr, const QString& descri, std::optional<int> codigo);

}  // namespace finance::payforms
