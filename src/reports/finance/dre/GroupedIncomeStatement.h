// The grouped income statement (TF_Result_dreg, the firm
// "90.000.034/0001-34"): as the standard statement, but the deductions are
// the accounts of the groups marked CODEMP 1, group by group, every running
// value is kept to the cent, the account balances come from the cash book
// or the debit journal (LANDEB), and the indicators work from the net
// revenue after deductions (marking rate and markup included), with the
// fixed and variable costs less what the deductions already took.
#pragma once

#include "reports/finance/dre/DreLines.h"
#include "reports/finance/dre/DreSales.h"

namespace kit::db {
class Transaction;
}

namespace reports::dre {

QVector<DreLine> groupedIncomeStatement(kit::db::Transaction& tr, const DreOptions& o);

}  // namespace reports::dre
