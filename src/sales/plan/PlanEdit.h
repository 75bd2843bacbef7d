// A released instalment grid: the seller changes the due date or the value
// of one instalment of the user's X_PARCETEMP rows. The plan keeps the sum
// it was generated with ("Total das Parcelas:"): the difference an edit makes
// goes onto the instalment after the edited one (the one before it when the
// last was edited), unless "Manual" is on, when the values stand as typed
// and "Confirmar" weighs the new sum against the value sold.
//
//   PlanEditResult r = editInstalmentValue(scratch, cod1, 400, planned, false);
//   // r.sum == planned; r.adjusted: the instalment that took the difference
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace sales {

class ScratchTables;

inline const QString kParcelaNaoExiste = QStringLiteral("Esta parcela não existe mais: gere as parcelas novamente.");
inline const QString kParcelaNegativa = QStringLiteral("O valor da parcela não pode ser negativo.");
inline const QString kParcelaSeguinteNegativa =
    QStringLiteral("Este valor passa do total das parcelas: a parcela que recebe a diferença ficaria negativa.");
inline const QString kVencimentoVazio = QStringLiteral("Informe a data de vencimento da parcela.");

struct PlanEditResult {
    kit::text::Money sum;            // the instalments' sum after the edit
    std::optional<qint64> adjusted;  // COD1 of the instalment that took the difference
};

// Writes the new value of the instalment `cod1`, then keeps the plan at
// `planned` (not when `manual`, nor for a plan of no planned sum). Throws
// std::runtime_error with the message to show, nothing written; not
// committed: the caller commits the action.
PlanEditResult editInstalmentValue(ScratchTables& scratch, qint64 cod1, kit::text::Money value,
                                   kit::text::Money planned, bool manual);

// Writes the new due date of the instalment `cod1`; a plan whose sum was
// left off `planned` (a "Manual" edit before) is brought back to it as
// after a value.
PlanEditResult editInstalmentDue(ScratchTables& scratch, qint64 cod1, QDate due, kit::text::Money planned, bool manual);

}  // namespace sales
