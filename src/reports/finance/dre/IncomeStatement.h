// "Demonstrativo de Resultado" (TF_Result_dre): the managerial income
// statement of a period. The revenue of the orders sold by item kind with
// each kind's share of the discounts, the direct expenses of those sales,
// the tax accounts, the costs of sales and the administrative expenses group
// by group from the expense chart, and the indicators (break-even point,
// fixed and variable cost shares, gross profit, contribution margin, net
// profit). Accounts marked EADRE never enter it.
#pragma once

#include "reports/finance/dre/DreLines.h"
#include "reports/finance/dre/DreSales.h"

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::finance::dre {

// The lines of the statement, read in the given transaction.
QVector<DreLine> incomeStatement(kit::db::Transaction& tr, const DreOptions& o);

}  // namespace reports::finance::dre
