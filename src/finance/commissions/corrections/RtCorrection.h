// The RT rows of an order put right from its settled instalments: each
// settled instalment (CONTASR HIST_PGTO "1") gives its payment date, amount,
// state and due date to the order's RT rows of that instalment (COMIARQ
// TIPO "2" with SEQ = its SEQU), the rows the collection itself releases.
#pragma once

#include <QList>
#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::commissions {

inline const QString kConfirmaCorrecao = QStringLiteral("Confirma a correção deste lançamento");

// The sold orders with at least one settled instalment, by ascending code.
QList<int> ordersWithSettledInstalments(kit::db::Transaction& tr);
// Corrects the order's RT rows in `tr`; returns the rows written.
int correctRtRows(kit::db::Transaction& tr, int order);
// "Corrigir": the RT row the user picked takes the payment of the instalment
// the user picked beside it, whatever their numbers (a slice made by hand is
// put right too). Either row gone meanwhile refuses.
void correctPickedRtRow(kit::db::Transaction& tr, int instalment, int rtRow);

}  // namespace finance::commissions
