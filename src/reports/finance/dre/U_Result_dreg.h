// "Demonstrativo de Resultado" of the firm "90.000.034/0001-34" (the first
// of the two menu items opens it there): the grouped income statement
// (GroupedIncomeStatement.h), printed by TF_Result_DREG1.
#pragma once

#include "reports/finance/dre/DreWindow.h"
#include "reports/finance/dre/GroupedIncomeStatement.h"

namespace reports::finance::dre {

class TF_Result_dreg : public DreWindow {
    Q_OBJECT
public:
    explicit TF_Result_dreg(ReportContext ctx, QWidget* parent = nullptr)
        : DreWindow(std::move(ctx), &groupedIncomeStatement, true, parent)
    {
        setObjectName(QStringLiteral("TF_Result_dreg"));
    }
};

}  // namespace reports::finance::dre
