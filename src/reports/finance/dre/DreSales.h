// The sales side of the income statements: the orders and items sold in a
// period, the discount share of each item kind, and with "Cons. C.M.V." the
// cost of goods sold and the item taxes; the commissions and RT of the
// orders.
#pragma once

#include "reports/finance/dre/DreLines.h"

#include "kit/text/Money.h"

#include <QDate>

namespace kit::db {
class Transaction;
}

namespace reports::finance::dre {

struct DreOptions {
    QDate from, to;
    bool cmv = false;          // "Cons. C.M.V."
    bool commissions = false;  // "Comissões/Vendas"
    bool rt = false;           // "R. T. /Vendas"
    bool taxes = false;        // "Impostos S/Vendas"
    bool byCashBook = true;    // "Pelo Caixa", else "Pelo Lançamentos da Despesa"
};

// How a statement works its sales figures out.
struct SalesRules {
    // Where each running value is rounded after an addition (the grouped
    // statement keeps cents; the standard one the exact amount).
    kit::text::RoundingPoint running = kit::text::kMoneyPlaces;
    // Decimals kept of the discount rate (-1: all).
    int rateDecimals = -1;
    // Without "Cons. C.M.V." but with another option ticked: whether the
    // items still count as sales (the plain pass) or add nothing.
    bool plainUnlessCmv = true;
};

SalesFigures salesFigures(kit::db::Transaction& tr, const DreOptions& o, const SalesRules& rules);

}  // namespace reports::finance::dre
