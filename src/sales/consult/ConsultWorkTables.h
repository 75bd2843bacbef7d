// The per-user work tables the consultation's commands fill before opening
// their windows: X_MOVARQ for the spreadsheet of the list ("Imprimir" >
// "Excel"), and X_MOVENTREGA1, X_AMBIENTE2, X_MOVITEMP4 for the material
// delivered for an order ("Relação de Entrega"). Each fill replaces the
// user's rows in one transaction.
#pragma once

#include "kit/text/Money.h"

#include "sales/consult/ConsultFilter.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales::consult {

inline const QString kTodosEData =
    QStringLiteral("Para emissão deste relatório, é necessário que as opções TODOS e DATA, estejam marcadas");
inline const QString kSemRegistrosImpressos = QStringLiteral("Não possui registros a serem impressos");
inline const QString kCodificarItens =
    QStringLiteral("É necessário entrar em Utilitarios -> Codificar itens da O.S/Entrega para relacionar com Pedido");

// The statement of the period spreadsheet ("Não Imp. Marcados" with "Todos"
// and "Data"): the period, and either unmarked documents or, with
// "Prejuízo", documents of no value that are not lost.
FilterResult periodSpreadsheet(const FilterControls& c);

// The "OP" column of the spreadsheet: "X" for a lost document, otherwise
// "O" budget, "P" order, "C" cancelled.
QString spreadsheetKind(const QString& tipo, const QString& op);
// The discount as a percentage of the value before it; 0 without discount.
double discountPercent(kit::text::Money valor, kit::text::Money desconto);

// Fills the user's X_MOVARQ rows with the documents `list` selects, in its
// order; returns how many.
int fillSpreadsheet(kit::db::Database& db, int user, const FilterResult& list, bool prejuizo);

struct DeliveryOutcome {
    QString refusal;  // an O.S. item not linked to a sold item
    int soldItems = 0;
};

// Fills the delivered-material tables of order `codigo` for `user`.
DeliveryOutcome fillDelivery(kit::db::Database& db, int user, int codigo);

}  // namespace sales::consult
