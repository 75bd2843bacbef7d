// "Relação de Orçamentos e Pedidos" printed from the consultation: every
// document its list shows, in the list's order, with its marks, discount,
// architect, RT and gross value, and the summary of counts, values and
// shares. The rows are the report's own, read again with the list's
// statement (never the consultation's cursor), the gross values in the same
// read.
#pragma once

#include "sales/consult/ConsultContext.h"

#include "kit/text/Money.h"

#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace sales::consult {

struct DocumentListSummary {
    int budgets = 0;          // TIPO "1", lost and discarded ones too
    int lostOrDiscarded = 0;  // OP "X" or "D"
    int orders = 0;
    int cancelled = 0;
    int rows = 0;
    kit::text::Money budgetValue, discardedValue, orderValue, cancelledValue;
    kit::text::Money withLabour;  // the rows' values + MAODEOBRA
    kit::text::Money listed;      // the "Valor" column
    kit::text::Money rt;          // COMISSAO_ARQ where IND_COMARQ > 0
    kit::text::Money gross;       // "Total Bruto"
    double discountShareSum = 0;
    int discountShareCount = 0;

    // A count's share of the four counts printed, a value's of the four
    // values (0 when they sum to 0).
    double countShare(int count) const;
    double valueShare(kit::text::Money value) const;
    // "Med.Desc.(%):"
    double meanDiscount() const;
};

// One map per document: its MOVIMENTO columns and TOTAL_BRUTO, and what the
// line prints: _STATUS ("O", "P", "C" or "X") with _STATUS_RED, _MARK (OP)
// with _MARK_RED, _DESC ("D.(%)", null without discount), _ARQ (the
// architect's first 25 characters and mobile, empty when not registered),
// _VALOR (the "Valor" column, a Money).
struct DocumentListing {
    QVector<QVariantMap> lines;
    DocumentListSummary summary;
};

DocumentListing documentListing(kit::db::Transaction& tr, const Consultation& c);

}  // namespace sales::consult
