// "Extrato de Conta Corrente" grouped by account ("Agrupado Por Conta"):
// every account with its opening balance, its movements of the period with
// the running balance and the chart name of their code, its balance at the
// end, and the sum of those balances.
#pragma once

#include "reports/finance/statement/AccountStatement.h"
#include "reports/finance/statement/MovementRows.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace reports::statement {

class TF_Extcon2 : public kit::report::Report {
public:
    TF_Extcon2(const QVector<AccountMovements>& accounts, const QString& company, const QString& fromText,
               const QString& toText, std::optional<int> preprintedHeader = std::nullopt);

private:
    const QVector<AccountMovements>& accounts_;
    kit::report::VariantRows rows_;
    MovementRows moves_;
};

}  // namespace reports::statement
