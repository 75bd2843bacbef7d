// The searches of "Consulta de cheques": by a period of entry or due dates,
// by a text (drawer, cheque number, bank, order, destination) or by a value,
// each restricted to the cheques written off, not written off, or all. Every
// value is bound; an order and a value are matched on a fixed text form (the
// order's digits, the value as "1500,00").
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace finance::cheques {

enum class ChequeCriterion { Periodo, Vencimento, Emitente, Cheque, Banco, Pedido, Destino, Valor };
enum class ChequeStatus { Baixados, NaoBaixados, Todos };

struct ChequeQuery {
    QString sql;
    QVariantMap params;
};

// The status buttons alone: every cheque of that status.
ChequeQuery chequesByStatus(ChequeStatus status);
// A period, both days included (the last one to its end).
ChequeQuery chequesByPeriod(ChequeCriterion criterion, ChequeStatus status, const QDate& from, const QDate& to);
// A typed text (or value) anywhere in the criterion's column.
ChequeQuery chequesByText(ChequeCriterion criterion, ChequeStatus status, const QString& text);

// The title of the printed list.
QString chequeListTitle(ChequeCriterion criterion, const QString& from, const QString& to);

}  // namespace finance::cheques
