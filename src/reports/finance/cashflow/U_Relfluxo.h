// "Fluxo de Caixa": the accounts' balance, then per day its receivables and
// payables lines with the day's balance, and the period's summary with the
// titles overdue before it.
#pragma once

#include "reports/finance/cashflow/CashFlow.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace reports::cashflow {

class TF_Relfluxo : public kit::report::Report {
public:
    TF_Relfluxo(const CashFlowData& data, const QString& company, const QString& fromText, const QString& toText,
                std::optional<int> preprintedHeader = std::nullopt);

private:
    kit::report::VariantRows days_;
    kit::report::VariantRows lines_;
};

}  // namespace reports::cashflow
