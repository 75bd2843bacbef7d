// "Demonstrativo de Resultado" (Financeiro > Relatórios do Financeiro >
// "Demonstrativo de Resultados do Exercício - D. R. E." and "D.R.E", right
// 156 or a master): the standard income statement (IncomeStatement.h),
// printed by TF_Result_DRE1.
#pragma once

#include "reports/finance/dre/DreWindow.h"
#include "reports/finance/dre/IncomeStatement.h"

namespace reports::finance::dre {

class TF_Result_dre : public DreWindow {
    Q_OBJECT
public:
    explicit TF_Result_dre(ReportContext ctx, QWidget* parent = nullptr)
        : DreWindow(std::move(ctx), &incomeStatement, false, parent)
    {
        setObjectName(QStringLiteral("TF_Result_dre"));
    }
};

}  // namespace reports::finance::dre
